/*
 * Opens and closes one rail line along with its stations, depots and crossings. Init gathers these
 * from the network's children and must run before the line is opened or closed, or those lists are
 * empty. Activate opens at once, while ActivateAsync also makes the rails rise into place. Both
 * set IsActive, which CheckDecorationsView compares with the state of the neighbouring lines to
 * show or hide dead ends.
 */
#include "world/rail/RailwayBranch.h"

#include "platform/async/Awaitables.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/crossings/RailwayCrossingController.h"
#include "stations/StationController.h"
#include "world/depot/TrainUpgradeStation.h"
#include "world/rail/OnSplinePositioner.h"
#include "world/rail/PathManager.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::World {

bool RailwayBranch::HasPath(const Engine::SplineComputer* spline) const {
    return spline && std::find(paths.begin(), paths.end(), spline) != paths.end();
}

// The lists are cleared first, so a repeated call does not double them. A station joins through
// the spline under its marker, whereas depots and crossings state their branch themselves.
void RailwayBranch::Init(PathManager& network, int32_t levelsStart) {
    _pathManager = &network;
    auto& root = network.gameObject();
    _stations.clear();
    for (auto* station : root.GetComponentsInChildren<Stations::StationController>(false)) {
        auto* marker = station->GetComponent<Util::OnSplinePositioner>();
        if (marker && HasPath(marker->Spline())) _stations.push_back(station);
    }
    _upgradeStations.clear();
    for (auto* depot : root.GetComponentsInChildren<Train::TrainUpgradeStation>(true))
        if (depot->Branch() == Type) _upgradeStations.push_back(depot);
    _railwayCrossings.clear();
    for (auto* crossing : root.GetComponentsInChildren<RailwayCrossingController>(true))
        if (crossing->Branch() == Type) _railwayCrossings.push_back(crossing);

    const auto lineCount = static_cast<int32_t>(network.Branches().size());
    for (auto& view : _decorations) {
        // Exit counts as the line after the last. With levelsStart 4 and three lines, a dead end
        // towards branch value 2 gets level 4 + 2 + 1 = 7, and one towards Exit gets 4 + 3 + 1 =
        // 8.
        const int32_t k = view.ActiveBranch == Data::BranchType::Exit ? lineCount : static_cast<int32_t>(view.ActiveBranch);
        for (auto* deadEnd : view.CloseBranchDecorations)
            if (deadEnd) deadEnd->Level = levelsStart + k + 1;
    }
}

void RailwayBranch::Activate() {
    for (auto* spline : paths)
        if (spline) spline->gameObject().SetActive(true);
    for (auto* station : _stations) station->ShowOnBranch();
    for (auto* depot : _upgradeStations) depot->Show(false);
    for (auto* crossing : _railwayCrossings) crossing->Activate();
    IsActive = true;
}

Engine::Task<void> RailwayBranch::ActivateAsync(std::function<void()> beforeRise, Engine::CancellationToken token) {
    // Set before the callback, which may refresh the dead ends and must see this line as open.
    IsActive = true;
    if (beforeRise) beforeRise();
    for (auto* spline : paths) {
        if (!spline) continue;
        auto& t = spline->transform();
        const glm::vec3 place = t.Position();
        const glm::vec3 lowered = place - glm::vec3(0.0f, RiseDepth, 0.0f);
        // Lowered while still hidden, so the rail does not flash at its final height.
        t.SetPosition(lowered);
        spline->gameObject().SetActive(true);
        auto rise = Engine::Tween::NewSequence();
        // The first move overshoots to RiseDepth above the place and the second settles it: with a
        // depth of 3 and a place at height 0, the rail goes from -3 to 3, then to 0.
        rise->Append(Engine::TweenShortcuts::Move(t, lowered + glm::vec3(0.0f, 2.0f * RiseDepth, 0.0f), 0.25f)
                         ->SetEase(Engine::Ease::OutBack));
        rise->Append(Engine::TweenShortcuts::Move(t, place, 0.25f));
        rise->SetLink(spline->gameObject());
    }
    for (auto* station : _stations) station->ShowOnBranch();
    for (auto* depot : _upgradeStations) depot->Show(true);
    for (auto* crossing : _railwayCrossings) crossing->Activate();
    // The line is fully open by now and the moves do not use the token, so cancelling affects just
    // this wait, which is longer than the two 0.25 moves together.
    co_await Engine::Async::Delay(1.0f, token);
}

void RailwayBranch::Deactivate() {
    for (auto* spline : paths)
        if (spline) spline->gameObject().SetActive(false);
    for (auto* station : _stations) station->Deactivate();
    for (auto* depot : _upgradeStations) depot->Hide();
    IsActive = false;
}

void RailwayBranch::CheckDecorationsView() {
    for (auto& view : _decorations) {
        // A dead end stands while its own line is open and the line it leads to is not. If this
        // line is closed, its dead ends are hidden whatever the other line does.
        const bool stand = IsActive && !(_pathManager && _pathManager->IsActiveBranchByType(view.ActiveBranch));
        for (auto* deadEnd : view.CloseBranchDecorations)
            if (deadEnd) deadEnd->gameObject().SetActive(stand);
    }
}

}  // namespace Game::Runtime::Gameplay::World
