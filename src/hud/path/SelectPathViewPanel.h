#pragma once
// The junction panel: while the player drives by hand and the train stands at a junction with
// several open ways, one button per way asks which to take. The caller awaits the way picked; a
// switch to idle driving or HideIfShowing (the train reversing) ends the choice with the way kept
// from the last one.
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "train/junction/ISelectPathPanel.h"
#include "train/mode/GameMode.h"
#include "world/graph/PathViewData.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Gameplay::GameMode {
class IGameModeSwitcher;
}

namespace Game::Runtime::UI {

class SelectPathButton;

class SelectPathViewPanel final : public Engine::Component, public Gameplay::Train::ISelectPathPanel {
public:
    using PathViewData = Gameplay::World::PathViewData;

    using PathViewChangeCallback = Gameplay::Train::ISelectPathPanel::PathViewChangeCallback;

    Engine::GameObject* _viewPanel = nullptr;
    Engine::Ui::RectTransform* _contentButtonsSelectPathView = nullptr;

    void Construct(Gameplay::GameMode::IGameModeSwitcher& gameModeSwitcher) override;

    Engine::Task<PathViewData> GetSelectedPathAsync(std::vector<PathViewData> data, PathViewChangeCallback* callback,
                                                    Engine::CancellationToken token = {}) override;
    void HideIfShowing() override;

    bool IsShowing() const;
    glm::vec3 UIPosition() const;  // the middle of the panel in canvas space
    const std::vector<SelectPathButton*>& Buttons() const { return _buttons; }

    // Lays the panel out under the HUD's main elements, hidden.
    static SelectPathViewPanel& Build(Engine::Ui::RectTransform& parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPanel();
    void HidePanel();
    void GenerateDetailButtons(const std::vector<PathViewData>& data);
    void UpdateDetailButtons(const std::vector<PathViewData>& data);
    void ResetButtons();
    void OnPathSelect(const PathViewData& data);
    void OnModeChanged(Gameplay::GameMode::GameMode mode);

    std::vector<SelectPathButton*> _buttons;
    Engine::SubscriptionBag _buttonSubscriptions;
    Engine::Subscription _modeSubscription;
    PathViewData _selectedPath;
    bool _isSelected = true;
};

}  // namespace Game::Runtime::UI
