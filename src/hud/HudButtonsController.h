#pragma once
// The gameplay screen's bar of mode and menu buttons. It shows the two gated buttons (open the map
// overview, select a location) once their tutorial step is done and no menu is open, swaps them
// for the close-overview button in map-overview mode, shows their shared background only while
// both show, and turns the presses into PressGameModeButtonEvent and PressSelectLocationButtonEvent.
#include "frame/types/HudButtonType.h"
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "train/input/IGameModeButtons.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace Di {
class Container;
}
}  // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Systems {
class TutorialService;
}

namespace Game::Runtime::UI {

class HudButton;
class HudEventMediator;
class TimeWarpButtonView;
class UIButton;


class HudButtonsController final : public Engine::Component, public Gameplay::Train::IGameModeButtons {
public:
    static constexpr const char* UnlockStep = "TakeMissionRewardStep";

    // Scene parts.
    UIButton* OpenOverviewModeButton = nullptr;
    UIButton* CloseOverviewModeButton = nullptr;
    UIButton* SelectLocationButton = nullptr;
    UIButton* LocationPreviewButton = nullptr;
    UIButton* Settings = nullptr;
    HudButton* SideQuestMenuButton = nullptr;
    TimeWarpButtonView* TimeWarpButton = nullptr;
    std::vector<Engine::GameObject*> _buttonsBG;
    Engine::GameObject* _locationButtonActive = nullptr;
    Engine::Ui::Image* _locationButtonActiveBG = nullptr;
    Engine::Ui::Text* _locationButtonTravelText = nullptr;

    Engine::Event<> PressGameModeButtonEvent;
    Engine::Event<> PressSelectLocationButtonEvent;

    // Injection: runs before the creation hook.
    void Init(Engine::Di::Container& container);
    void InjectDependencies(Engine::Di::Container& container) override { Init(container); }

    void SetMapGameModeView() override;
    void SetTrainGameModeView() override;
    Engine::Event<>& GameModePressEvent() override { return PressGameModeButtonEvent; }
    Engine::Event<>& SelectLocationPressEvent() override { return PressSelectLocationButtonEvent; }
    void ShowLocationButtonBig();
    void SetActiveAnyButton(UIButton& button, bool active);
    bool IsCanActiveButton(const std::string& stepType) const;
    // Reports a press of one of the bar's buttons by its analytics name.
    static void SendClickButtonAnalytics(HudButtonType button);
    bool IsTutorialCompleted() const;
    bool IsOverviewMode() const { return _isOverviewMode; }
    bool IsBackgroundShown() const;

    void HideAllButtons();
    void ShowAllButtons(float delayToShow = 0.0f);
    void TryUnlockButtons();
    bool IsMultipleButtonsActive() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task<void> ShowAllButtonsAsync(Engine::Handle<HudButtonsController> self, float delayToShow);
    void ShowGatedButtons();
    void SubscribeOnButtons();
    void OpenLocationMenu();
    void SetActiveButtonBg(bool active);
    void UpdateGameModeButtonView();
    void OnTutorCompleted();

    std::vector<std::pair<UIButton*, std::string>> _unlockAfterTutorialButtons;
    std::vector<UIButton*> _allButtons;
    Engine::Di::Container* _diContainer = nullptr;
    Systems::TutorialService* _tutorialService = nullptr;
    HudEventMediator* _hudMenuEventObserver = nullptr;
    bool _isOverviewMode = false;
    Engine::Subscription _tutorSubscription;
    Engine::SubscriptionBag _presses;
    Engine::TweenPtr _locationPulse, _locationGlow;
};

}  // namespace Game::Runtime::UI
