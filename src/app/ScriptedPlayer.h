#pragma once
// Drives the game like a person in every mode (headless, with --screenshot, in a window) and in
// scenario tests: holds the screen, lets go when a station reports the train centred at it, waits
// until that stop's boarding is done, and holds again. At a junction it taps a way on the panel:
// the way whose first station has passengers on board for it, else the way it has taken least. Its finger is added to the frame's touches
// in the input phase after the window's own, so a window never wipes it out. When the no-connection
// overlay blocks the game it plays offline: it taps "Play offline" and buys the ad-free offer that
// opens (the store of these runs is the test store), as a player who wants to go on would. While
// the tutorial overlay is up it follows it: it taps the element the overlay raises or the middle
// of its cut-out zone, holds where a hold message asks for it, and otherwise lifts and presses
// again now and then, since some steps wait for a fresh touch.
#include "app/ScriptedEventPlayer.h"
#include "platform/core/Event.h"
#include "app/ScriptedProgress.h"
#include "app/ScriptedQuests.h"
#include "app/ScriptedWindows.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::Train {
class TrainWorldInteractor;
}

namespace Game::Runtime::UI {
class AdsButtonHolder;
class AdsButtonWindow;
class GameQuestPanel;
class NoConnectionOverlay;
class SelectPathViewPanel;
class SelectPathButton;
class TutorialScreen;
class UIButton;
}  // namespace Game::Runtime::UI

namespace Game::App {

class ScriptedPlayer {
public:
    ScriptedPlayer() = default;
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    enum class Phase { Holding, Stopping, Boarding };
    // What the tutorial overlay offers is read this long (game seconds) before it is tapped.
    static constexpr float ReadingSeconds = 1.5f;

    // The touch goes to the screen point; a stop lasts at most maxStopSeconds of game time.
    void Install(Runtime::Gameplay::Train::TrainWorldInteractor& train, glm::vec2 touchPoint, float maxStopSeconds = 30.0f);
    void Uninstall();
    // Once per frame, before the frame runs: decides this frame's touch.
    void Tick(float deltaTime);

    Phase CurrentPhase() const { return _phase; }
    int32_t StopsMade() const { return _stops; }
    const ScriptedProgress& Progress() const { return _progress; }
    const ScriptedQuests& Quests() const { return _quests; }
    Runtime::Gameplay::Stations::StationController* LastStation() const { return _station; }
    int32_t WaysChosen() const { return _waysChosen; }
    int EventTaps() const { return _events.Taps(); }
    // Free rewards taken from the HUD's ad buttons (the ad watched to its end).
    int32_t AdsTaken() const { return _adsTaken; }
    int TutorialTaps() const { return _tutorialTaps; }
    int32_t MiniGameTaps() const { return _miniGameTaps; }
    // The way it would take now among the panel's buttons (null without any).
    Runtime::UI::SelectPathButton* PickWay() const;

private:
    bool IsBoardingDone() const;
    void AddTouches();
    bool TickJunction();
    bool TickOffline(float deltaTime);
    // One tap on a button over two frames (down, then up over it); true once the finger is up.
    bool TapButton(Runtime::UI::UIButton& button);
    bool TickEvents(float deltaTime);
    // The tutorial overlay's finger; true when it decided this frame's touch.
    bool TickTutorial(float deltaTime);
    // An incident's mini-game: the driving finger comes up and a tap lands whenever the
    // roulette's pointer stands in the green zone, as a person watching the bar would tap.
    bool TickMiniGame();
    // This frame's second-finger tap and the hand-over of the frame's touches.
    void FlushTaps();
    // Takes a free reward from the HUD's ad column while the train stands at a station: taps the
    // button, then the window's ad button, and waits until the ad has paid and the window closed.
    bool TickAds(float deltaTime);
    static std::string WayKey(const Runtime::UI::SelectPathButton& button);

    Runtime::Gameplay::Train::TrainWorldInteractor* _train = nullptr;
    Runtime::Gameplay::Stations::StationController* _station = nullptr;
    Engine::SubscriptionBag _subscriptions;
    glm::vec2 _touchPoint{0.0f};
    Phase _phase = Phase::Holding;
    bool _touchDown = false;
    float _heldStanding = 0.0f;  // game seconds the finger has held a train that does not move
    static constexpr float RepressSeconds = 2.0f;
    std::vector<Engine::Touch> _frame;  // this frame's finger, added in the input phase
    int _inputHook = 0;
    bool _stopReported = false;
    float _stopTime = 0.0f;
    float _maxStopSeconds = 30.0f;
    int32_t _stops = 0;
    ScriptedProgress _progress;
    ScriptedQuests _quests;
    std::optional<glm::vec2> _tapUp;
    Engine::Handle<Runtime::UI::SelectPathViewPanel> _panel;
    ScriptedEventPlayer _events;
    int _eventTapStep = 0;  // 2: about to go down on one of the event's buttons, 1: down on it
    glm::vec2 _eventTapPoint{0.0f};
    int _tapStep = 0;  // 1: the finger is down on a way
    glm::vec2 _tapPoint{0.0f};
    std::string _tapWay;
    std::map<std::string, int32_t> _waysTaken;
    int32_t _waysChosen = 0;
    Engine::Handle<Runtime::UI::NoConnectionOverlay> _overlay;
    bool _awaitingOffer = false;  // "Play offline" tapped, the offer window not answered yet
    double _offerAskedAt = 0.0;  // unscaled seconds
    bool _buyTapped = false;
    float _buyWait = 0.0f;  // game seconds until the buy button is tapped again
    Engine::Handle<Runtime::UI::TutorialScreen> _tutorial;
    int _tutorialTapStep = 0;  // 1: the finger is down on what the overlay offers
    glm::vec2 _tutorialTapPoint{0.0f};
    float _tutorialWait = 0.0f;  // game seconds until the next tap on the overlay
    float _tutorialHeld = 0.0f;  // game seconds the finger has been down under the overlay
    int _tutorialTaps = 0;
    int _buttonTapStep = 0;
    Engine::Handle<Runtime::UI::AdsButtonHolder> _adsHolder;
    KeptWindow<Runtime::UI::AdsButtonWindow> _adsWindow;
    int _adsStep = 0;       // 1: the offer window is opening, 2: the ad plays
    float _adsWait = 15.0f; // game seconds until the next free reward is looked for
    double _adsAskedAt = 0.0;  // unscaled seconds
    float _adsOpenWait = 0.0f;  // game seconds the tapped button's window has been awaited
    int32_t _adsTaken = 0;
    glm::vec2 _buttonTapPoint{0.0f};
    Engine::Handle<Runtime::UI::GameQuestPanel> _questPanel;
    int _miniGameTapStep = 0;  // 1: the tapping finger is down, 2: it has just come up
    int32_t _miniGameTaps = 0;
    bool _fingerUpFrame = false;  // this frame has none of our touches, not the last frame's
};

}  // namespace Game::App
