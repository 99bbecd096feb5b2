/*
 * Shows the player where something is: it turns a resource, a station or an upgrade stat into a
 * place in the world, flies the camera there and brings it back. The public methods first call
 * Setup, then choose the place and a blend time and hand both to ShowPoint, which starts the
 * flight coroutine. During a flight the train, the input and the player's clock are held, and the
 * callback at its end clears _isShowPointOnLocation. An upgrade stat whose buttons are already on
 * screen takes a shorter path without a flight.
 */
#include "quests/navigation/QuestShowInfoProvider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/input/InputHandler.h"
#include "shared/time/PlayerTimeService.h"
#include "stations/StationController.h"
#include "train/TrainController.h"
#include "train/navigation/TrainNavigator.h"
#include "train/stats/GameStatsCalculator.h"
#include "quests/ui/IQuestScreen.h"
#include "quests/ui/IUpgradeRowGuide.h"
#include "train/upgrades/IUpgradePanel.h"
#include "world/camera/VirtualCameraController.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/map/MapController.h"
#include "world/rail/PathManager.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests {

using CameraController = World::VirtualCameraController;

// Borrowed pointers, null until Setup finds them. Map, Train and Camera are required for a flight;
// the others are optional and tested where they are used.
struct QuestShowInfoProvider::Parts {
    World::MapController* Map = nullptr;
    Train::TrainController* Train = nullptr;
    CameraController* Camera = nullptr;
    ::Game::Inputs::InputHandler* Input = nullptr;
    Services::Calculations::GameStatsCalculator* Calculator = nullptr;
    IQuestScreen* Screen = nullptr;
    Services::PlayerTime::PlayerTimeService* PlayerTime = nullptr;
    Train::TrainNavigator* Navigator = nullptr;
};

QuestShowInfoProvider::QuestShowInfoProvider(Engine::Di::Container& container)
    : _diContainer(container), _parts(std::make_unique<Parts>()) {}

// Defined here, where Parts is a complete type, because the unique_ptr needs that to delete it.
QuestShowInfoProvider::~QuestShowInfoProvider() {
    if (_cts) _cts->Cancel();
}

void QuestShowInfoProvider::Dispose() {
    if (_cts) _cts->Cancel();
}

// The collaborators are looked up on first use: the world and the train exist only once the
// start sequence has built them.
bool QuestShowInfoProvider::Setup() {
    // A pointer that was found is kept and not looked up again, while a missing one is tried anew
    // at every call.
    Parts& p = *_parts;
    if (!p.Map) p.Map = _diContainer.TryResolve<World::MapController>();
    if (!p.Train) p.Train = _diContainer.TryResolve<Train::TrainController>();
    if (!p.Camera) p.Camera = _diContainer.TryResolve<CameraController>();
    if (!p.Input) p.Input = _diContainer.TryResolve<::Game::Inputs::InputHandler>();
    if (!p.Calculator) p.Calculator = _diContainer.TryResolve<Services::Calculations::GameStatsCalculator>();
    if (!p.Screen) p.Screen = _diContainer.TryResolve<IQuestScreen>();
    if (!p.PlayerTime) p.PlayerTime = _diContainer.TryResolve<Services::PlayerTime::PlayerTimeService>();
    if (!p.Navigator) p.Navigator = _diContainer.TryResolve<Train::TrainNavigator>();
    // The table is filled once, by the first call that finds the map, and later calls reuse it.
    if (p.Map && !_resourceTableBuilt) {
        // A later station producing the same resource takes the place of an earlier one.
        for (auto* station : p.Map->GetAllStations())
            if (station) _resourceToStation[station->ResourcesProduce().Type] = Engine::Handle<Engine::GameObject>(station->gameObject());
        _resourceTableBuilt = true;
    }
    // Callers may use these three without a null test only after a true result.
    return p.Map && p.Train && p.Camera;
}

Engine::CancellationToken QuestShowInfoProvider::Token() {
    // A cancelled source cannot be used again, so it is replaced; until then flights share one
    // source. Linking it to the camera's lifetime ends a waiting flight when the camera goes.
    if (!_cts || _cts->IsCancellationRequested()) {
        std::vector<Engine::CancellationToken> links;
        if (_parts->Camera) links.push_back(Engine::Async::LifetimeToken(*_parts->Camera));
        _cts = std::make_unique<Engine::CancellationTokenSource>(Engine::CancellationTokenSource::CreateLinked(links));
    }
    return _cts->Token();
}

bool QuestShowInfoProvider::IsInputEnabled() const { return _parts->Input && _parts->Input->Enabled(); }

void QuestShowInfoProvider::AddObjectPositionProvider(Data::ResourceType type, PositionProvider provider) {
    // One provider is kept per resource type, so a later one replaces the earlier.
    _mapPositionsObjectProviders[type] = std::move(provider);
}

void QuestShowInfoProvider::RemoveObjectPositionProvider(Data::ResourceType type) { _mapPositionsObjectProviders.erase(type); }

float QuestShowInfoProvider::GetBlendTime(const glm::vec3& a, const glm::vec3& b) const {
    // Works even before Setup has cached the calculator. With no calculator at all the blend time
    // is 0.
    auto* calculator = _parts->Calculator ? _parts->Calculator : _diContainer.TryResolve<Services::Calculations::GameStatsCalculator>();
    return calculator ? calculator->GetCameraBlendTimeFromPoint(a, b) : 0.0f;
}

void QuestShowInfoProvider::ShowObjectOrigin(std::optional<Data::ResourceType> key) {
    if (!key) return;
    // The result can be ignored here, because ShowMapPoint checks it again before it flies.
    Setup();
    Engine::Transform* place = nullptr;
    // A registered provider takes precedence over the producing station, even when it finds
    // nothing: the camera then stays where it is, and the station is not tried instead. The click
    // is still reported to analytics. A resource known to neither table returns early and is not
    // reported.
    if (auto it = _mapPositionsObjectProviders.find(*key); it != _mapPositionsObjectProviders.end()) {
        place = it->second ? it->second(*key) : nullptr;
    } else if (auto station = _resourceToStation.find(*key); station != _resourceToStation.end()) {
        place = station->second ? &station->second->transform() : nullptr;
    } else {
        return;
    }
    if (place) ShowMapPoint(*place, nullptr);
    Services::Analytics::GameAnalyticsService::Instance().OnResourceInfoClick(Engine::EnumName(*key));
}

void QuestShowInfoProvider::ShowMapPoint(Engine::Transform& target, const Engine::Component* navigationPoint) {
    if (!Setup()) return;
    _isShowPointOnLocation = true;
    if (_parts->Navigator) _parts->Navigator->HideLastNavigation();
    const float blend = GetBlendTime(target.Position(), _parts->Train->transform().Position());
    // A handle is kept rather than a pointer, since the object may be destroyed while the camera
    // is flying. The navigation leads to navigationPoint's object if one is given, otherwise to
    // the target itself.
    Engine::Handle<Engine::GameObject> goal(navigationPoint ? navigationPoint->gameObject() : target.gameObject());
    ShowPoint(target, blend, [this, goal] {
        if (auto* object = goal.Get(); object && _parts->Navigator) _parts->Navigator->ShowNavigationToObject(*object, false);
        _isShowPointOnLocation = false;
    });
}

void QuestShowInfoProvider::ShowStationOnMap(Data::StationID id) {
    // Input is off during a flight, so a request made in the middle of one is dropped here. Having
    // no input handler counts as disabled too.
    if (!Setup() || !IsInputEnabled()) return;
    Stations::StationController* station = nullptr;
    for (auto* candidate : _parts->Map->GetAllStations())
        if (candidate && candidate->StationID() == id) {
            station = candidate;
            break;
        }
    if (!station) return;
    _isShowPointOnLocation = true;
    const float blend = GetBlendTime(station->transform().Position(), _parts->Train->transform().Position());
    ShowPoint(station->transform(), blend, [this] { _isShowPointOnLocation = false; });
}

void QuestShowInfoProvider::ShowUpgradeStatsMenuItem(Data::UpgradeStatsType stat) {
    if (!Setup() || !IsInputEnabled()) return;
    auto* upgrades = _diContainer.TryResolve<UpgradeSystem::IUpgradePanel>();
    // With the buttons in view there is no need to fly; the wanted one is selected in the panel.
    if (upgrades && upgrades->IsButtonsShown()) {
        ShowUpgradeButtonAsync(this, stat, Token()).Forget();
        return;
    }
    // The buttons are not on screen: fly to the nearest depot that is open.
    const glm::vec3 from = _parts->Train->transform().Position();
    Gameplay::Train::TrainUpgradeStation* nearest = nullptr;
    float best = 0.0f;
    for (auto* depot : _parts->Map->UpgradeStations()) {
        if (!depot || !depot->gameObject().ActiveInHierarchy()) continue;
        const float distance = glm::distance(depot->transform().Position(), from);
        // The test for a missing nearest lets the first depot in, as no distance is below the
        // initial best of 0. With depots at 30, 12 and 20, the first sets best to 30, the second
        // lowers it to 12 and the third is passed over. On a tie the earlier depot stays.
        if (!nearest || distance < best) {
            nearest = depot;
            best = distance;
        }
    }
    if (!nearest) return;
    _isShowPointOnLocation = true;
    ShowPoint(nearest->transform(), GetBlendTime(nearest->transform().Position(), from), [this] { _isShowPointOnLocation = false; });
}

Engine::Task<void> QuestShowInfoProvider::ShowUpgradeButtonAsync(QuestShowInfoProvider* self, Data::UpgradeStatsType stat,
                                                                 Engine::CancellationToken token) {
    // Speed, seats, income: the row's order.
    int index = -1;
    // Capacity and Fuel share the second button. A stat without a button keeps -1 and ends the
    // routine below, before input or train are touched.
    switch (stat) {
        case Data::UpgradeStatsType::Speed: index = 0; break;
        case Data::UpgradeStatsType::Capacity:
        case Data::UpgradeStatsType::Fuel: index = 1; break;
        case Data::UpgradeStatsType::Income: index = 2; break;
        default: break;
    }
    auto* upgrades = self->_diContainer.TryResolve<UpgradeSystem::IUpgradePanel>();
    auto* guide = self->_diContainer.TryResolve<IUpgradeRowGuide>();
    if (index < 0 || !upgrades || !guide) co_return;
    Parts& p = *self->_parts;
    if (p.Input) p.Input->Disable();
    // Train needs no test, because the caller got here through a successful Setup.
    p.Train->DisableMove();
    upgrades->TryShowPanel();
    // Input and train stay held for 0.3 s after the panel is asked to show, and the button is
    // selected only after that wait.
    co_await Engine::Async::Delay(0.3f, token);
    self->LetTrainMove();
    if (p.Input) p.Input->Enable();
    guide->SelectButton(static_cast<size_t>(index));
}

// Both coroutines release the train through here instead of calling EnableMove themselves, so
// neither can send it off from a junction where a route is still being chosen.
void QuestShowInfoProvider::LetTrainMove() {
    // A route choice holds the train at its junction until the player answers.
    const bool choosing = _parts->Map && _parts->Map->GetPathManager().IsTrainInSelectingPath();
    if (!choosing && _parts->Train) _parts->Train->EnableMove();
}

void QuestShowInfoProvider::ShowPoint(Engine::Transform& point, float blendTime, std::function<void()> onComplete) {
    ++_flights;
    // The position is copied now, so the flight does not depend on the transform staying alive;
    // nor does it follow a target that moves.
    ShowPointAsync(this, point.Position(), blendTime, std::move(onComplete), Token()).Forget();
}

// Ends with the scene (the camera rig's lifetime) or the scope's disposal; a flight cut short
// leaves nothing to restore, since everything it changed goes with the scene.
Engine::Task<void> QuestShowInfoProvider::ShowPointAsync(QuestShowInfoProvider* self, glm::vec3 point, float blendTime,
                                                         std::function<void()> onComplete, Engine::CancellationToken token) {
    Parts& p = *self->_parts;
    // Everything is held before the first wait, so the player cannot act and the train cannot
    // drive off while the camera is away.
    if (p.PlayerTime) p.PlayerTime->Pause();
    if (p.Screen) p.Screen->EnableGameplayScreenBlocker(true);
    if (p.Screen) p.Screen->ShowQuestOverviewMapUI();
    if (p.Input) p.Input->Disable();
    p.Train->DisableMove();

    co_await p.Camera->ShowLocationPointAsync(point, ZoomProgress, blendTime, ShowDelay,
                                              CameraController::LocationPointCameraType::Quest, token);
    // The follow camera takes over again, but the holds stay on for ReturnDelay, giving the view
    // time to come back before the player regains control.
    p.Camera->ActiveFollowCamera();
    co_await Engine::Async::Delay(ReturnDelay, token);

    self->LetTrainMove();
    if (p.Input) p.Input->Enable();
    if (p.Screen) p.Screen->EnableGameplayScreenBlocker(false);
    if (p.Screen) p.Screen->ShowMainUI();
    if (p.PlayerTime) p.PlayerTime->Resume();
    // Runs last, so _isShowPointOnLocation reads true until controls, screen and clock are
    // restored, and new navigation appears only then. The test matters because calling an empty
    // std::function throws.
    if (onComplete) onComplete();
}

}  // namespace Game::Runtime::Gameplay::Quests
