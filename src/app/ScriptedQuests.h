#pragma once
// What the scripted player does for the main quests, as a person would: it drives toward the
// running quest's target (at a junction it takes the way that leads there) and, when the quest's
// build (a line's at its dead ends, a station's over it) shows its lit build button on screen,
// taps it; it answers the rate-us request that follows a quest. The cards take their rewards by
// themselves. A train that drives against the end of its rail (a spur's buffer, the exit while it
// is closed) goes nowhere, by hand or in idle driving: the player turns it round with the
// direction switch.
#include "app/ScriptedWindows.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}
namespace Game::Runtime::UI {
class RateUsWindow;
class SelectPathButton;
class UIButton;
}  // namespace Game::Runtime::UI

namespace Game::App {

class ScriptedQuests {
public:
    void Tick(float deltaTime);
    // The tap the player makes this frame, if any (a screen point).
    std::optional<glm::vec2> TakeTap();
    // The way toward the running quest's target among the junction's buttons, or none.
    Runtime::UI::SelectPathButton* PreferredWay(const std::vector<Runtime::UI::SelectPathButton*>& buttons) const;
    int32_t BuildsPaid() const { return _buildsPaid; }
    // The running main quest's build while it waits for resources, or none.
    static const Runtime::Gameplay::Stations::ProgressionTask* BuildAwaitingResources();

private:
    // A press at the button's middle, when it is on screen and can be pressed.
    bool TapButton(Runtime::UI::UIButton* button);
    // True once the train has pushed against the end of its rail for a while.
    bool IsStuckAtRailEnd(float deltaTime);

    std::optional<glm::vec2> _tap;
    float _wait = 0.0f;
    int32_t _buildsPaid = 0;
    double _lastDistance = -1.0;
    float _pushingSeconds = 0.0f;
    KeptWindow<Runtime::UI::RateUsWindow> _rateUs;
};

}  // namespace Game::App
