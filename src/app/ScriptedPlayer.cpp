#include "app/ScriptedPlayer.h"

#include "app/ScriptedWindows.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "stations/BoardingPassengersProvider.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "hud/TutorialScreen.h"
#include "hud/path/SelectPathButton.h"
#include "hud/path/SelectPathViewPanel.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/ads/AdsButtonHolder.h"
#include "economy/ui/ads/AdsButtonSlot.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "economy/ui/ads/AdsButtonWindow.h"
#include "economy/ui/offers/NoAdsPopup.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"
#include "hud/windows/online/NoConnectionOverlay.h"
#include "quests/ui/GameQuestPanel.h"

namespace Game::App {

using Runtime::Gameplay::Stations::StationController;

namespace {
// After the window's events (order 0), before the UI routes the touches (order 100).
constexpr int kInputOrder = 50;
}  // namespace

ScriptedPlayer::~ScriptedPlayer() { Uninstall(); }

void ScriptedPlayer::AddTouches() {
    // A frame with no touch of ours must say so: otherwise the lifted finger's last touch stays.
    if (_frame.empty() && !_fingerUpFrame) return;
    _fingerUpFrame = false;
    std::vector<Engine::Touch> touches;
    // Fingers 0 (the hold) and 1 (taps) are ours: this frame's say where they are.
    for (const auto& touch : Engine::Input::Touches())
        if (touch.FingerId != 0 && touch.FingerId != 1) touches.push_back(touch);
    touches.insert(touches.end(), _frame.begin(), _frame.end());
    Engine::Input::SetFrame(std::move(touches), Engine::Input::PinchDelta());
    _frame.clear();
}

void ScriptedPlayer::Install(Runtime::Gameplay::Train::TrainWorldInteractor& train, glm::vec2 touchPoint,
                             float maxStopSeconds) {
    Uninstall();
    _inputHook = Engine::FrameLoop::AddHook(Engine::FramePhase::Input, [this] { AddTouches(); }, kInputOrder);
    _train = &train;
    _touchPoint = touchPoint;
    _maxStopSeconds = maxStopSeconds;
    _phase = Phase::Holding;
    // Hidden until the train comes to a junction.
    _panel = Engine::Handle<Runtime::UI::SelectPathViewPanel>(
        Engine::SceneManager::FindObjectOfType<Runtime::UI::SelectPathViewPanel>(true));
    _tapStep = 0;
    _overlay = Engine::Handle<Runtime::UI::NoConnectionOverlay>(
        Engine::SceneManager::FindObjectOfType<Runtime::UI::NoConnectionOverlay>(true));
    _awaitingOffer = false;
    _buttonTapStep = 0;
    _adsHolder = Engine::Handle<Runtime::UI::AdsButtonHolder>(
        Engine::SceneManager::FindObjectOfType<Runtime::UI::AdsButtonHolder>(true));
    _adsStep = 0;
    _tutorial = Engine::Handle<Runtime::UI::TutorialScreen>(
        Engine::SceneManager::FindObjectOfType<Runtime::UI::TutorialScreen>(true));
    _tutorialTapStep = 0;
    _tutorialWait = 0.0f;
    _tutorialHeld = 0.0f;
    _subscriptions += train.TrainCenteredAtStationEvent.Subscribe([this](StationController* station) {
        if (_phase != Phase::Holding || !station || !station->IsActive()) return;
        _station = station;
        _phase = Phase::Stopping;
        _stopReported = false;
        _stopTime = 0.0f;
    });
    _subscriptions += train.TrainStopAtStationEvent.Subscribe([this](StationController* station) {
        if (station == _station) _stopReported = true;
    });
}

void ScriptedPlayer::Uninstall() {
    _subscriptions.Clear();
    _train = nullptr;
    _panel = {};
    _overlay = {};
    _adsHolder = {};
    _tutorial = {};
    if (_inputHook) Engine::FrameLoop::RemoveHook(_inputHook);
    _inputHook = 0;
    _frame.clear();
}

bool ScriptedPlayer::IsBoardingDone() const {
    if (!_station || !_train) return true;
    if (_station->IsBoardingLocked() || _train->IsTrainFull()) return true;
    // Done when nobody is left waiting, or nobody left is queued for a door any more.
    return _station->OutCount() == 0;
}

std::string ScriptedPlayer::WayKey(const Runtime::UI::SelectPathButton& button) {
    const auto& bridge = button.Data().Bridge;
    return (bridge.path ? bridge.path->CrossroadsName() : std::string()) + "/" + std::to_string(bridge.to);
}

Runtime::UI::SelectPathButton* ScriptedPlayer::PickWay() const {
    auto* panel = _panel.Get();
    if (!panel) return nullptr;
    // The way toward the running quest's target comes first.
    if (auto* way = _quests.PreferredWay(panel->Buttons())) return way;
    Runtime::UI::SelectPathButton* best = nullptr;
    for (auto* button : panel->Buttons())
        if (button->Data().Station && button->Data().InStationCount > 0 &&
            (!best || button->Data().InStationCount > best->Data().InStationCount))
            best = button;
    if (best) return best;
    int32_t fewest = 0;
    for (auto* button : panel->Buttons()) {
        auto it = _waysTaken.find(WayKey(*button));
        const int32_t taken = it == _waysTaken.end() ? 0 : it->second;
        if (!best || taken < fewest) {
            best = button;
            fewest = taken;
        }
    }
    return best;
}

// A way is tapped like a person would: the held finger comes up, goes down on the way's button
// and comes up over it.
bool ScriptedPlayer::TickJunction() {
    auto* panel = _panel.Get();
    if (!panel || !panel->IsShowing() || panel->Buttons().empty()) {
        _tapStep = 0;
        return false;
    }
    _frame.clear();
    if (_touchDown && _tapStep == 0) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _touchDown = false;
        return true;
    }
    if (_tapStep == 0) {
        auto* way = PickWay();
        auto* rect = way ? way->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
        if (!rect) return true;
        const glm::vec4 r = rect->ScreenRect();
        _tapPoint = {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
        _tapWay = WayKey(*way);
        _frame.push_back({0, _tapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _tapStep = 1;
        return true;
    }
    _frame.push_back({0, _tapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
    _tapStep = 0;
    ++_waysTaken[_tapWay];
    ++_waysChosen;
    return true;
}

bool ScriptedPlayer::TapButton(Runtime::UI::UIButton& button) {
    _frame.clear();
    if (_touchDown && _buttonTapStep == 0) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _touchDown = false;
        return false;
    }
    if (_buttonTapStep == 0) {
        auto* rect = button.gameObject().GetComponent<Engine::Ui::RectTransform>();
        if (!rect) return true;
        const glm::vec4 r = rect->ScreenRect();
        const glm::vec2 centre{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
        // A person taps once the button can be hit: not while its window still slides in.
        Engine::GameObject* hit = Engine::Ui::UiSystem::Raycast(centre);
        if (!hit || !hit->transform().IsChildOf(button.transform())) return false;
        _buttonTapPoint = centre;
        _frame.push_back({0, _buttonTapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _buttonTapStep = 1;
        return false;
    }
    _frame.push_back({0, _buttonTapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
    _buttonTapStep = 0;
    return true;
}

bool ScriptedPlayer::TickOffline(float deltaTime) {
    auto* overlay = _overlay.Get();
    // Only an overlay that can be seen is answered: the tutorial may hide the screen it is on.
    const bool overlayUp = overlay && overlay->IsShown() && overlay->BuyNoAdsButton() &&
                           overlay->BuyNoAdsButton()->gameObject().ActiveInHierarchy();
    const double now = Engine::Time::UnscaledTimeSinceStart();
    if (_awaitingOffer && !overlayUp) {
        // The offer window may take a while to open and the store to answer, both on the
        // unscaled clock (a headless run's simulated one, so a run plays the same at any speed).
        auto* window = Engine::SceneManager::FindObjectOfType<Runtime::UI::NoAdsPopupWindow>();
        if (window && window->IsOpened()) {
            auto* popup = window->ShownPopup();
            auto* buy = popup && popup->GetParts().IsBuy ? popup->GetParts().ActionButton : nullptr;
            // Tapped again while the window stays: the store may not have been ready for the first.
            _buyWait -= deltaTime;
            if (buy && (!_buyTapped || _buyWait <= 0.0f) && TapButton(*buy)) {
                _buyTapped = true;
                _buyWait = 1.0f;
            }
            return true;
        }
        if (_buyTapped || now - _offerAskedAt > 20.0) _awaitingOffer = false;  // bought, or no offer came
        return _awaitingOffer;
    }
    if (!overlayUp) return false;
    if (TapButton(*overlay->BuyNoAdsButton())) {
        _awaitingOffer = true;
        _buyTapped = false;
        _offerAskedAt = now;
    }
    return true;
}

// The event's buttons are tapped the same way: the held finger comes up first, then goes down
// on the button and comes up over it.
bool ScriptedPlayer::TickEvents(float deltaTime) {
    _frame.clear();
    if (_eventTapStep == 0) {
        const auto tap = _events.NextTap(deltaTime, _phase == Phase::Boarding);
        if (!tap) {
            if (!_events.Blocking()) return false;
            if (_touchDown) _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
            _touchDown = false;
            return true;
        }
        _eventTapPoint = *tap;
        _eventTapStep = 2;
        if (_touchDown) {
            _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
            _touchDown = false;
            return true;
        }
    }
    if (_eventTapStep == 2) {
        _frame.push_back({0, _eventTapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _eventTapStep = 1;
        return true;
    }
    _frame.push_back({0, _eventTapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
    _eventTapStep = 0;
    return true;
}

bool ScriptedPlayer::TickAds(float deltaTime) {
    auto* holder = _adsHolder.Get();
    if (!holder) return false;
    if (_adsStep == 0) {
        // Most frames wait for the next look: nothing else is asked then.
        _adsWait -= deltaTime;
        if (_adsWait > 0.0f) return false;
    }
    auto* window = _adsWindow.Shown();
    const bool windowOpen = window && window->IsOpened();
    const double now = Engine::Time::UnscaledTimeSinceStart();
    if (_adsStep == 0) {
        const bool standing = _phase == Phase::Boarding || _progress.IsIdleDriving();
        if (!standing || windowOpen) return false;
        // A coin bonus, or a booster that does not run yet.
        Runtime::UI::AdsButtonView* pick = nullptr;
        for (auto* slot : holder->Slots()) {
            auto* view = slot->CurrentItem();
            if (view && view->IsCanPress() && !view->IsRunningLook() && view->PressButton() &&
                view->gameObject().ActiveInHierarchy()) {
                pick = view;
                break;
            }
        }
        if (!pick) {
            _adsWait = 5.0f;
            return false;
        }
        const bool wasDown = _touchDown;
        if (TapButton(*pick->PressButton())) {
            _adsStep = 1;
            _adsAskedAt = now;
            _adsOpenWait = 0.0f;
        } else if (!wasDown && _buttonTapStep == 0) {
            // Something lies over the button (a station's menu, say): see to that first, look later.
            _adsWait = 5.0f;
            return false;
        }
        return true;
    }
    if (_adsStep == 1) {
        if (windowOpen) {
            auto* ads = window->AdsButton();
            if (ads && ads->gameObject().ActiveInHierarchy() && ads->IsInteractable() && TapButton(*ads)) {
                _adsStep = 2;
                _adsAskedAt = now;
            }
            return true;
        }
        // A window that does not open within a couple of game seconds is not coming: the player
        // drives on and looks again later.
        _adsOpenWait += deltaTime;
        if (_adsOpenWait > 2.0f) {
            _adsStep = 0;
            _adsWait = 30.0f;
        }
        return _adsStep == 1;
    }
    // The ad plays; the window closes once it has paid. An ad that never came: close the offer.
    if (!windowOpen) {
        ++_adsTaken;
        _adsStep = 0;
        _adsWait = 60.0f;
        return false;
    }
    if (now - _adsAskedAt > 20.0) {
        if (auto* close = window->CloseButton(); close && TapButton(*close)) {
            _adsStep = 0;
            _adsWait = 60.0f;
        }
    }
    return true;
}

// What the overlay offers is pressed like a person would: the held finger comes up, goes down on
// the raised button or in the cut-out, and comes up there.
bool ScriptedPlayer::TickTutorial(float deltaTime) {
    auto* screen = _tutorial.Get();
    if (!screen || !screen->IsActive()) {
        _tutorialTapStep = 0;
        _tutorialHeld = 0.0f;
        _tutorialWait = ReadingSeconds;
        return false;
    }
    _frame.clear();
    if (_tutorialTapStep == 1) {
        _frame.push_back({0, _tutorialTapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _tutorialTapStep = 0;
        _tutorialWait = 0.5f;
        ++_tutorialTaps;
        return true;
    }
    std::optional<glm::vec2> target;
    if (auto* raised = screen->RaisedElement()) {
        auto* button = raised->gameObject().GetComponentInChildren<Runtime::UI::UIButton>();
        auto* rect = button ? button->gameObject().GetComponent<Engine::Ui::RectTransform>()
                            : raised->gameObject().GetComponent<Engine::Ui::RectTransform>();
        if (rect) {
            const glm::vec4 r = rect->ScreenRect();
            target = glm::vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
        }
    } else if (auto zone = screen->ClickZoneScreenRect()) {
        target = glm::vec2(zone->x + zone->z * 0.5f, zone->y + zone->w * 0.5f);
    }
    if (!target) _tutorialWait = ReadingSeconds;
    if (target) {
        if (_touchDown) {
            _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
            _touchDown = false;
            return true;
        }
        _tutorialWait -= deltaTime;
        if (_tutorialWait > 0.0f) return true;
        _tutorialTapPoint = *target;
        _frame.push_back({0, _tutorialTapPoint, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _tutorialTapStep = 1;
        return true;
    }
    // A hold message: one unbroken hold, whatever of the overlay lies under the finger.
    if (!screen->HoldMessage().empty()) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, _touchDown ? Engine::TouchPhase::Stationary : Engine::TouchPhase::Began});
        _touchDown = true;
        return true;
    }
    // Otherwise the ordinary play goes on, lifting the finger now and then for the steps that wait
    // for a new touch.
    _tutorialHeld = _touchDown ? _tutorialHeld + deltaTime : 0.0f;
    if (_touchDown && _tutorialHeld > 1.5f) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _touchDown = false;
        _tutorialHeld = 0.0f;
        return true;
    }
    return false;
}

bool ScriptedPlayer::TickMiniGame() {
    if (!_questPanel) _questPanel = Engine::Handle<Runtime::UI::GameQuestPanel>(
        Engine::SceneManager::FindObjectOfType<Runtime::UI::GameQuestPanel>(true));
    auto* hud = _questPanel.Get();
    const bool playing = hud && hud->IsRouletteShown();
    if (!playing && _miniGameTapStep == 0) return false;
    _frame.clear();
    // A lifted finger needs a frame with no touch before the next press counts as a new one.
    if (_touchDown) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _touchDown = false;
        _miniGameTapStep = 2;
        return true;
    }
    if (_miniGameTapStep == 1) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _miniGameTapStep = 2;
        return true;
    }
    if (_miniGameTapStep == 2) {
        _miniGameTapStep = 0;
        _fingerUpFrame = true;
        return true;
    }
    if (playing && hud->IsRouletteOnHit()) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _miniGameTapStep = 1;
        ++_miniGameTaps;
    }
    return true;
}

void ScriptedPlayer::Tick(float deltaTime) {
    if (!_train) return;
    _quests.Tick(deltaTime);
    if (TickOffline(deltaTime)) return;
    if (TickJunction()) return;
    if (TickTutorial(deltaTime)) return;
    if (TickEvents(deltaTime)) return;
    if (TickAds(deltaTime)) return;
    if (TickMiniGame()) return;
    // Idle driving drives itself: the player's finger stays up and only answers the station menus
    // the autopilot offers and buys at the depots it stops at.
    if (_progress.IsIdleDriving()) {
        _frame.clear();
        if (_touchDown) _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _touchDown = false;
        _phase = Phase::Holding;
        // The autopilot also parks at a depot for a train upgrade a quest asks for: buy there as by hand.
        if (!_tapUp && !_progress.AnswerOffer(deltaTime)) _progress.AtDepot(*_train, deltaTime);
        FlushTaps();
        return;
    }
    switch (_phase) {
        case Phase::Holding: break;
        case Phase::Stopping:
            _stopTime += deltaTime;
            if (_stopReported) _phase = Phase::Boarding;
            break;
        case Phase::Boarding:
            _stopTime += deltaTime;
            if (IsBoardingDone() || _stopTime > _maxStopSeconds) {
                // Before driving on: the station's build or upgrade, if one can be paid.
                // A finger still on a button must be lifted before the hold comes down again.
                if (_tapUp || (_station && _progress.AtStation(*_station, deltaTime))) break;
                ++_stops;
                _phase = Phase::Holding;
            }
            break;
    }
    // Also give up a stop that never came (no door over the platform).
    if (_phase == Phase::Stopping && _stopTime > _maxStopSeconds) _phase = Phase::Holding;

    // A station menu still open while driving covers the screen, and a hold on it drives nothing:
    // like a person, pay it or close it first. (Tapped open in the frame before a level-up took
    // the screen, it shows again once the level-up is answered, and nobody else closes it.)
    if (_phase == Phase::Holding && !_tapUp && _progress.AnswerOpenMenu(deltaTime)) {
        _frame.clear();
        if (_touchDown) _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _touchDown = false;
        FlushTaps();
        return;
    }

    // A depot whose label shows an affordable upgrade: stop in the shed and buy.
    const bool atDepot = _phase == Phase::Holding && (_progress.AtDepot(*_train, deltaTime) || _tapUp);
    // A press that lands on a window or button does not drive: like a person, it waits until
    // nothing of the UI is under the finger (a window that is closing, say) before it presses.
    // A train that stands under a held finger (a camera show or a stop took the drive away while
    // it was down) goes on only with a new press: like a person, lift the finger and press again.
    auto* trainController = _train->GetComponent<Runtime::Gameplay::Train::TrainController>();
    const bool standing = trainController && !trainController->IsBlockedMoving() && !trainController->IsMovementLocked() &&
                          trainController->CurrentSpeed() <= 0.0f;
    _heldStanding = _phase == Phase::Holding && _touchDown && standing ? _heldStanding + deltaTime : 0.0f;
    const bool pressAgain = _heldStanding > RepressSeconds;
    if (pressAgain) _heldStanding = 0.0f;
    const bool wantDown = _phase == Phase::Holding && !atDepot && !pressAgain &&
                          (_touchDown || Engine::Ui::UiSystem::Raycast(_touchPoint) == nullptr);
    _frame.clear();
    if (wantDown) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, _touchDown ? Engine::TouchPhase::Stationary : Engine::TouchPhase::Began});
    } else if (_touchDown) {
        _frame.push_back({0, _touchPoint, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
    }
    _touchDown = wantDown;
    FlushTaps();
}

void ScriptedPlayer::FlushTaps() {
    // A tap with a second finger: down this frame, up the next.
    if (_tapUp) {
        _frame.push_back({1, *_tapUp, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        _tapUp.reset();
    } else if (auto tap = _progress.TakeTap()) {
        _frame.push_back({1, *tap, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _tapUp = tap;
    } else if (auto questTap = _quests.TakeTap()) {
        _frame.push_back({1, *questTap, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _tapUp = questTap;
    }
    // Headless runs have no backend to clear the last frame's touches: a lifted finger is gone.
    if (_frame.empty()) {
        std::vector<Engine::Touch> others;
        for (const auto& touch : Engine::Input::Touches())
            if (touch.FingerId != 0 && touch.FingerId != 1) others.push_back(touch);
        Engine::Input::SetFrame(std::move(others), Engine::Input::PinchDelta());
    }
}

}  // namespace Game::App
