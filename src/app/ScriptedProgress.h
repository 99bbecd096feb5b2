#pragma once
// What the scripted player does for the location's progress, through the HUD as a person would:
// at a station it pays the build of a station not bought yet when the build button lights up,
// and opens a bought station's menu when its alert shows and starts the upgrade; at a depot whose
// label shows the alert it stops in the shed and buys the cheapest upgrade it can afford. Every
// press is a tap at the button's rectangle on screen.
#include "platform/core/Object.h"
#include "world/depot/TrainUpgradeStation.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Train {
class TrainUpgradeStation;
class TrainWorldInteractor;
}
namespace Game::Runtime::UI {
class ProgressHud;
class UIButton;
}  // namespace Game::Runtime::UI

namespace Game::App {

class ScriptedProgress {
public:
    // At a stop whose boarding is done: true while the player still has something to press there.
    bool AtStation(Runtime::Gameplay::Stations::StationController& station, float deltaTime);
    // Every frame while driving: true when the player lets go to stop (or stay) in a depot.
    bool AtDepot(Runtime::Gameplay::Train::TrainWorldInteractor& train, float deltaTime);
    // A station menu that opened by itself while driving (the idle autopilot's offer): the player
    // pays the upgrade when its button is lit and paying keeps what the quest's build needs, else
    // closes the menu. True while it is open.
    bool AnswerOffer(float deltaTime);
    // A station menu that stands open over the screen while the player drives (tapped open just
    // as a level-up took the screen, say): answered as an offer. True while it is open.
    bool AnswerOpenMenu(float deltaTime);
    // The game drives in idle mode now.
    static bool IsIdleDriving();
    // The tap the player makes this frame, if any (a screen point).
    std::optional<glm::vec2> TakeTap();
    void Reset();

    int32_t UpgradesPressed() const { return _upgradesPressed; }
    int32_t BuildsPressed() const { return _buildsPressed; }

private:
    enum class Step { None, MenuOpening, MenuPay, MenuClosing, Done };
    static Runtime::UI::ProgressHud* Hud();
    bool Tap(Runtime::UI::UIButton* button);

    Runtime::Gameplay::Stations::StationController* _station = nullptr;
    Step _step = Step::None;
    float _wait = 0.0f;
    std::optional<glm::vec2> _tap;
    // Depot visit.
    Engine::Handle<Runtime::Gameplay::Train::TrainUpgradeStation> _depot;
    bool _inDepot = false;
    bool _depotDone = false;
    float _depotTime = 0.0f;
    bool _offerPaid = false;
    int32_t _depotBuys = 0;
    int32_t _upgradesPressed = 0;
    int32_t _buildsPressed = 0;
};

}  // namespace Game::App
