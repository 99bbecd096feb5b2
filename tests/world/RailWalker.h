/*
 * Moves a spline, a percent and a direction over the track network and collects the stations met.
 * Step looks for the nearest node ahead, has NoteStations record the stretch up to it, then
 * changes to the connected spline, stays on its own, or sets HitEnd. Spline must be set before the
 * first Step, Stations before it if passes are to be recorded, and Interactor before a junction is
 * reached.
 */
#pragma once
// Drives along the rails node by node as the train does: at a junction it takes the way the switch
// sets, at a plain joint the other rail; notes every station it passes.
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "stations/StationController.h"
#include "train/junction/TrainJunctionInteractor.h"
#include "world/rail/JunctionSwitchPath.h"
#include "world/rail/OnSplinePositioner.h"

#include <vector>

namespace WorldTesting {

struct RailWalker {
    Engine::SplineComputer* Spline = nullptr;
    double Percent = 0.0;
    // Either 1 towards higher percents or -1 towards lower ones.
    double Direction = 1.0;
    Game::Runtime::Gameplay::Train::TrainJunctionInteractor* Interactor = nullptr;
    std::vector<Game::Runtime::Gameplay::Stations::StationController*> Stations;  // every station of the world
    std::vector<Game::Runtime::Data::StationID> Passed;
    bool HitEnd = false;

    glm::vec3 Heading() const { return Spline->Evaluate(Percent).forward * static_cast<float>(Direction); }

    // Drives to the next node; false at the end of a track.
    bool Step() {
        int next = -1;
        double nextPercent = 0.0;
        for (int k : Spline->GetNodePoints()) {
            const double p = Spline->GetPointPercent(k);
            // The small margin keeps the node the walker already stands on from being chosen
            // again.
            const bool ahead = Direction > 0 ? p > Percent + 1e-9 : p < Percent - 1e-9;
            if (!ahead) continue;
            // From 0.5 with nodes at 0.2, 0.7 and 0.9, driving forward picks 0.7 and driving back
            // picks 0.2.
            if (next < 0 || (Direction > 0 ? p < nextPercent : p > nextPercent)) {
                next = k;
                nextPercent = p;
            }
        }
        const double target = next < 0 ? (Direction > 0 ? 1.0 : 0.0) : nextPercent;
        // Must run before Percent and Spline change, as it compares markers with the current
        // spline.
        NoteStations(Percent, target);
        Percent = target;
        if (next < 0) {
            HitEnd = true;
            return false;
        }
        auto* node = Spline->GetNode(next);
        Engine::Node::Connection to;
        if (auto* junction = node->GetComponent<Game::Runtime::Gameplay::World::JunctionSwitchPath>()) {
            Interactor->ForwardDirection = Heading();
            Interactor->CurrentSpline = Spline;
            // The result isn't awaited and the connections are read right after, so the switch
            // must be set by the time this call returns.
            junction->OnTrainEnter(*Interactor).Forget();
            to = junction->GetConnections().second;
        } else {
            for (auto& c : node->GetConnections())
                if (c.Spline() != Spline) to = c;
        }
        // With no other rail to take, a node inside the spline is simply passed, while one at
        // either end stops the walk.
        if (!to.Spline() || to.Spline() == Spline) {
            if (Percent <= 0.0 || Percent >= 1.0) {
                HitEnd = true;
                return false;
            }
            return true;
        }
        // Taken before Spline changes, since it is needed to choose the direction on the new rail.
        const glm::vec3 heading = Heading();
        Spline = to.Spline();
        Percent = Spline->GetPointPercent(to.pointIndex);
        Direction = glm::dot(Spline->Evaluate(Percent).forward, heading) >= 0.0f ? 1.0 : -1.0;
        // Joining a rail at its end while facing outwards leaves no track to drive.
        if ((Direction > 0 && Percent >= 1.0) || (Direction < 0 && Percent <= 0.0)) {
            HitEnd = true;
            return false;
        }
        return true;
    }

    void NoteStations(double from, double to) {
        const double lo = std::min(from, to), hi = std::max(from, to);
        std::vector<std::pair<double, Game::Runtime::Data::StationID>> hits;
        for (auto* station : Stations) {
            auto* marker = station->GetComponent<Game::Runtime::Util::OnSplinePositioner>();
            if (!marker || marker->Spline() != Spline) continue;
            const double p = marker->Percent();
            // The start is left out and the target included, so a station at 0.5 counts once when
            // driving 0.2 to 0.5 and on to 0.8.
            const bool inside = Direction > 0 ? (p > lo && p <= hi) : (p >= lo && p < hi);
            // Negated percents sort in travel order when driving back: 0.8 comes before 0.3.
            if (inside) hits.push_back({Direction > 0 ? p : -p, station->StationID()});
        }
        std::sort(hits.begin(), hits.end());
        for (auto& h : hits) Passed.push_back(h.second);
    }
};

}  // namespace WorldTesting
