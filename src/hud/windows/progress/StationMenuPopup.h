#pragma once
// The station upgrade menu: the station's waiting places, coins per passenger and resource per
// passenger now and after the next upgrade, and that upgrade's build task (its cost and an upgrade
// button, or its countdown). One menu serves all stations and shows one at a time.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/tween/Tween.h"
#include "stations/IStationMenu.h"

#include <array>
#include <string>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class ProgressionView;
class UIButton;

class StationMenuPopup final : public Engine::Component, public Gameplay::Stations::IStationMenu {
public:
    using DiInterfaces = Engine::Di::Interfaces<Gameplay::Stations::IStationMenu>;

    // One figure now and next.
    struct Row {
        Engine::Ui::Text* Label = nullptr;
        Engine::Ui::Text* Current = nullptr;
        Engine::Ui::Text* Next = nullptr;
        Engine::GameObject* Root = nullptr;
    };

    static StationMenuPopup& Build(Engine::Ui::RectTransform& parent);

    // ---- IStationMenu ----
    void Show(Gameplay::Stations::StationController& station, bool showHint) override;
    void Hide() override;
    bool IsOpen() const override { return _station != nullptr; }
    Gameplay::Stations::StationController* CurrentStation() const override { return _station; }

    void UpdateView();
    // The hand over the task view's run button.
    void ShowHint();
    void HideHint();
    Engine::Ui::Text* Title() const { return _title; }
    const Row& Capacity() const { return _rows[0]; }
    const Row& IncomeCoins() const { return _rows[1]; }
    const Row& IncomeResource() const { return _rows[2]; }
    ProgressionView* TaskView() const { return _progressionView; }
    UIButton* CloseButton() const { return _closeButton; }

protected:
    void OnDestroy() override;

private:
    Engine::Ui::Text* _title = nullptr;
    std::array<Row, 3> _rows{};
    ProgressionView* _progressionView = nullptr;
    UIButton* _closeButton = nullptr;
    UIButton* _closeBgButton = nullptr;
    Engine::Ui::RectTransform* _panelBackground = nullptr;
    Gameplay::Stations::StationController* _station = nullptr;
    Engine::TweenPtr _tween;
    Engine::Subscription _providerSubscription;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
