/*
 * Decides which way the train takes at a junction, as a coroutine that yields an offered bridge or
 * nullopt. ChooseAsync turns the bridges into view data, then follows one of two routes: in manual
 * mode with a panel the train is stopped and SelectBridge waits for the pick, otherwise
 * AutoSelectBridge decides at once. On both routes the ledger may recalculate passenger
 * destinations, so the view data is refreshed afterwards. Both work on the member _viewDataCached,
 * so one choice has to end before the next begins.
 */
#include "train/junction/TrainJunctionChoice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/Localization.h"
#include "stations/StationController.h"
#include "stations/StationTimeProvider.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/navigation/TrainNavigator.h"
#include "train/stats/TrainStatsService.h"
#include "train/wagons/HeadWagonController.h"
#include "train/junction/ISelectPathPanel.h"
#include "world/rail/PathManager.h"

#include <algorithm>
#include <cctype>

namespace Game::Runtime::Gameplay::Train {

using World::PathDirectionType;

// The pointers in Parts are tested where they are used. Without Paths or Train, for instance, the
// entries keep their bridges but no stations are looked up for them.
void TrainJunctionChoice::Init(const Parts& parts) { _parts = parts; }

bool TrainJunctionChoice::IsActiveNavigation() const { return _parts.Navigator && _parts.Navigator->IsActiveNavigation(); }

std::string TrainJunctionChoice::DirectionText(PathDirectionType direction) {
    switch (direction) {
        case PathDirectionType::East: return "east";
        case PathDirectionType::South: return "south";
        case PathDirectionType::West: return "west";
        case PathDirectionType::North: return "north";
        case PathDirectionType::NorthEast: return "north_east";
        case PathDirectionType::SouthEast: return "south_east";
        case PathDirectionType::SouthWest: return "south_west";
        case PathDirectionType::NorthWest: return "north_west";
    }
    return "north";
}

std::string TrainJunctionChoice::StationDisplayName(const Stations::StationController& station) {
    // The station's text key is its name in lower case with underscores between the words.
    const std::string name = station.Name();
    std::string key;
    // "GoldMine" becomes "gold_mine": the test for i > 0 keeps an underscore from the front. The
    // casts to unsigned char are needed because isupper and tolower are undefined for negative
    // values.
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) key += '_';
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string shown = ::Localization::Get(key);
    // An empty text or one starting with '#' counts as a missing translation, and the station's
    // raw name is shown instead.
    if (shown.empty() || shown.front() == '#') shown = name;
    if (!station.IsActive()) shown += " <sprite=3>";
    return shown;
}

// ---- Offered data ----

std::vector<World::PathViewData>& TrainJunctionChoice::GetPathViewData(const std::vector<Bridge>& bridges) {
    // The result is a reference to this cache, so the next call replaces the entries for whoever
    // still holds it. The station lookup has to come before UpdatePathViewData, which skips
    // entries without a station.
    _viewDataCached.clear();
    for (const auto& bridge : bridges) {
        PathViewData entry;
        entry.Bridge = bridge;
        _viewDataCached.push_back(entry);
    }
    if (_parts.Paths && _parts.Train)
        _parts.Paths->FindStationsOnJunction(_viewDataCached, _parts.Train->Head().FrontForward(), IsActiveNavigation());
    UpdatePathViewData(_viewDataCached);
    return _viewDataCached;
}

// Rereads the values that can change while a choice is open, so it is run again after destinations
// are recalculated. It leaves the bridge, the path node and the quest mark alone.
void TrainJunctionChoice::UpdatePathViewData(std::vector<PathViewData>& list) const {
    for (auto& entry : list) {
        if (!entry.Station) continue;
        entry.InStationCount = entry.Station->InCount();
        entry.NextStationName = StationDisplayName(*entry.Station);
        entry.NextStationResource = entry.Station->ResourcesProduce().Type;
        entry.TimeMultiplier = entry.Station->TimeProvider().CalculateMultiplicator();
    }
}

// ---- Automatic choice ----

World::PathViewData TrainJunctionChoice::AutoSelectBridge(std::vector<PathViewData>& list) {
    // Picked before the recalculation and held as a copy, so its passenger count may be older than
    // the one in the list. ChooseAsync uses just its bridge and station.
    PathViewData best = GetBestAutoPath(list);
    std::vector<int32_t> crossing;
    for (const auto& entry : list)
        if (entry.Station) crossing.push_back(entry.Station->ID());
    if (!crossing.empty() && _parts.Ledger) {
        _parts.Ledger->TryRecalculatePassengerDestinationOnCrossing(crossing);
        UpdatePathViewData(list);
    }
    return best;
}

// Tries three rules in order: the first entry marked as the quest direction, then the way toward
// the idle target, then a random one. An empty list gives an entry without a path, which
// ChooseAsync turns into nullopt.
World::PathViewData TrainJunctionChoice::GetBestAutoPath(const std::vector<PathViewData>& list) {
    for (const auto& entry : list)
        if (entry.IsQuestDirection) return entry;
    if (const Engine::Component* target = _idleNavTarget.Get()) {
        PathViewData toward = TrySelectTowardTarget(list, *target);
        if (toward.Bridge.path) return toward;
    }
    if (list.empty()) return {};
    // Range has to leave out its upper bound here, since list.size() is already one past the last
    // index.
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())))];
}

// Prefers an entry whose node lies on the route found to the target, taking the first match in
// list order. If there is no route or no match, the node closest to the target in a straight line
// wins.
World::PathViewData TrainJunctionChoice::TrySelectTowardTarget(const std::vector<PathViewData>& list,
                                                               const Engine::Component& target) {
    const std::vector<World::Node*>* path = nullptr;
    if (_parts.Paths && _parts.Train) path = _parts.Paths->FindPath(_parts.Train->RailPlace(), target);
    if (path) {
        for (const auto& entry : list)
            if (entry.PathNode && std::find(path->begin(), path->end(), entry.PathNode) != path->end()) return entry;
    }
    const glm::vec3 goal = target.transform().Position();
    const PathViewData* nearest = nullptr;
    float best = 0.0f;
    for (const auto& entry : list) {
        if (!entry.PathNode) continue;
        const glm::vec3 d = entry.PathNode->point - goal;
        // Squared distance is enough for comparing: 3 and 5 units become 9 and 25, in the same
        // order. On a tie the earlier entry stays.
        const float distance = glm::dot(d, d);
        if (!nearest || distance < best) {
            nearest = &entry;
            best = distance;
        }
    }
    return nearest ? *nearest : PathViewData{};
}

// ---- The choice ----

Engine::Task<std::optional<TrainJunctionChoice::Bridge>> TrainJunctionChoice::OnSelectPathAsync(std::vector<Bridge> bridges) {
    // ChooseAsync is static and gets a handle, because this component may be destroyed while the
    // coroutine is suspended. After a wait the handle must be tested before members are touched.
    return ChooseAsync(Engine::Handle<TrainJunctionChoice>(this), std::move(bridges), Engine::Async::LifetimeToken(*this));
}

Engine::Task<std::optional<TrainJunctionChoice::Bridge>> TrainJunctionChoice::ChooseAsync(Engine::Handle<TrainJunctionChoice> self,
                                                                                          std::vector<Bridge> bridges,
                                                                                          Engine::CancellationToken token) {
    if (!self) co_return std::nullopt;
    self->_selecting = true;
    // Clears _selecting on whichever way the coroutine ends, early returns and exceptions
    // included. The owner is tested because it may be gone by then.
    struct Done {
        Engine::Handle<TrainJunctionChoice> owner;
        ~Done() {
            if (owner) owner->_selecting = false;
        }
    } done{self};

    // Without a panel to ask on, the choice is the automatic one.
    const bool manualBefore = self->_isManualSelectPath && self->_parts.Panel;
    if (manualBefore) {
        co_await Engine::Async::NextFrame(token);
        if (!self) co_return std::nullopt;
        if (self->_parts.Interactor) self->_parts.Interactor->TrainStartSelectPathEvent();
        if (self->_parts.Train) self->_parts.Train->FastStopAndDisableMove();
    }
    std::vector<PathViewData>& list = self->GetPathViewData(bridges);
    PathViewData picked;
    if (manualBefore) {
        picked = co_await self->SelectBridge(list, token);
        if (!self) co_return std::nullopt;
        // Idle driving was switched on while the panel was open: the automatic rule decides.
        if (!self->_isManualSelectPath) picked = self->AutoSelectBridge(list);
    } else {
        picked = self->AutoSelectBridge(list);
    }
    // Read again because the mode can change while the panel is open. A choice begun by hand and
    // ended by idle driving has manualBefore true and manualNow false, and the analytics call gets
    // both.
    const bool manualNow = self->_isManualSelectPath;
    // Stands before the early return below, so in manual mode the train is set moving even when no
    // offered way was picked.
    if (manualNow && self->_parts.Train) self->_parts.Train->SetActiveMoving(true);
    // A panel closed without a press answers with the way kept from an earlier junction: that is
    // no way of this one, and the switch keeps its setting.
    const bool offered = std::any_of(bridges.begin(), bridges.end(), [&picked](const Bridge& b) {
        return b.path == picked.Bridge.path && b.to == picked.Bridge.to;
    });
    // This exit skips both the analytics call and the completed event, so listeners can see a
    // start with no completion. An automatic choice is the reverse: it completes without a start
    // event.
    if (!picked.Bridge.path || !offered) co_return std::nullopt;

    const std::string current = list.empty() || !list.front().Bridge.path ? std::string() : list.front().Bridge.path->CrossroadsName();
    Services::Analytics::GameAnalyticsService::Instance().OnPathSelected(
        picked.Bridge.path->CrossroadsName(), DirectionText(picked.Bridge.PathDirection), current, manualNow, manualBefore);
    // The station is null for a way that leads to none, so listeners have to accept null.
    if (self->_parts.Interactor) self->_parts.Interactor->TrainSelectPathCompletedEvent(picked.Station);
    co_return picked.Bridge;
}

// Needs _parts.Panel, which ChooseAsync checks before taking this route. The list is the caller's
// and must outlive the wait, since the handlers below change it in place.
Engine::Task<World::PathViewData> TrainJunctionChoice::SelectBridge(std::vector<PathViewData>& list, Engine::CancellationToken token) {
    Engine::Handle<TrainJunctionChoice> self(this);
    Stations::StationController* station = _parts.Paths ? _parts.Paths->GetCurrentStation() : nullptr;
    const bool canAdd = station && station->IsActive();
    if (canAdd && _parts.Train) {
        Engine::Handle<TrainController> train(_parts.Train);
        // A train destroyed during the wait counts as standing; otherwise the condition could
        // never come true.
        std::function<bool()> stands = [train] { return !train || !train->IsMoving(); };
        co_await Engine::Async::WaitUntil(std::move(stands), token);
        co_await Engine::Async::NextFrame(token);
        if (!self) co_return PathViewData{};
    }
    std::vector<int32_t> near;
    for (const auto& entry : list)
        if (entry.Station) near.push_back(entry.Station->ID());
    if (!near.empty() && _parts.Ledger && _parts.Ledger->TryRecalculatePassengerDestinationOnCrossing(near))
        UpdatePathViewData(list);

    // Declared before the subscription bag so that it is destroyed after it: the handlers hold
    // references to this object.
    ISelectPathPanel::PathViewChangeCallback callback;
    Engine::SubscriptionBag handlers;
    if (!near.empty() && canAdd && _parts.Ledger) {
        handlers += _parts.Ledger->OnAddUnitEvent.Subscribe([this, &list, &callback, near](const Stats::IUnit& unit) {
            // Quest passengers keep their destination. Others who board while the panel is open
            // get a random station of this junction: with ids 7 and 9 in near, one of the two. The
            // refresh precedes OnChange so that the panel receives the new counts.
            if (unit.TravelCard().IsQuestPassenger) return;
            const int32_t to = near[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(near.size())))];
            _parts.Ledger->TryRecalculatePassengerToNewDestination(unit, to);
            UpdatePathViewData(list);
            callback.OnChange(list);
        });
    }
    // Guidance that finds its way while the panel is open marks the guided way on it.
    if (_parts.Navigator)
        handlers += _parts.Navigator->OnShowNavigationPath.Subscribe([this, &list, &callback](const std::vector<World::Node*>& path) {
            // Sets the mark both ways, so an entry off the new route loses an old one. If idle
            // driving then ends the choice, GetBestAutoPath reads these marks from the same list.
            for (auto& entry : list)
                entry.IsQuestDirection = entry.PathNode && std::find(path.begin(), path.end(), entry.PathNode) != path.end();
            UpdatePathViewData(list);
            callback.OnChange(list);
        });
    // The panel gets its own copy, as the handlers still need the list; later changes reach it
    // through OnChange.
    std::vector<PathViewData> offered = list;
    auto answer = _parts.Panel->GetSelectedPathAsync(std::move(offered), &callback, token);
    PathViewData picked = co_await std::move(answer);
    co_return picked;
}

}  // namespace Game::Runtime::Gameplay::Train
