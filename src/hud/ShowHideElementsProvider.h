#pragma once
// The gameplay screen's named groups of HUD elements and the switches between the screen's modes
// (main, map overview, event quest, quest map overview, the three tutorial quest reveals). A group
// that is hidden stops taking touches at once; a group that shows fades in over 0.1 s.
#include "platform/tween/Tween.h"

#include <vector>

namespace Engine::Ui {
class CanvasGroup;
}

namespace Game::Runtime::UI {

class ShowHideElementsProvider final {
public:
    using Group = std::vector<Engine::Ui::CanvasGroup*>;
    static constexpr float FadeDuration = 0.1f;

    Group _mainElements;
    Group _eventQuestElements;
    Group _mapOverviewElements;
    Group _mapQuestOverviewElements;
    Group _showFirstQuestElements;
    Group _showSecondQuestElements;
    Group _showThirdQuestElements;

    void ShowMainUI() { SwitchViewUIElements(_mapOverviewElements, _mainElements, false); }
    void ShowOverviewMapUI() { SwitchViewUIElements(_mainElements, _mapOverviewElements, false); }
    void ShowEventQuestUI() { SwitchViewUIElements(_mainElements, _eventQuestElements, false); }
    void ShowQuestOverviewMapUI() { SwitchViewUIElements(_mainElements, _mapQuestOverviewElements, false); }
    void ShowFirstQuestUI() { SwitchViewUIElements(_mainElements, _showFirstQuestElements, false); }
    void ShowSecondQuestUI() { SwitchViewUIElements(_mainElements, _showSecondQuestElements, false); }
    void ShowThirdQuestUI() { SwitchViewUIElements(_mainElements, _showThirdQuestElements, true); }
    // Stops every fade (the gameplay screen is going).
    void Dispose();

private:
    void SwitchViewUIElements(const Group& hideElements, const Group& showElements, bool immediately);

    std::vector<Engine::TweenPtr> _tweens;
};

}  // namespace Game::Runtime::UI
