/*
 * Answers the interactor by asking the train controller at each call and caches nothing, so the
 * answers follow the train as it changes. The position and direction queries read the head wagon.
 * Of the two wagon lists, one returns a new vector of game objects and the other appends
 * controllers to the caller's vector; both skip null wagons.
 */
#pragma once
// The spawned train as its world interactor sees it.
#include "platform/core/GameObject.h"
#include "train/TrainController.h"
#include "train/interactor/ITrainBody.h"
#include "train/wagons/BaseWagonController.h"
#include "train/wagons/HeadWagonController.h"

#include <algorithm>
#include <vector>

namespace Game::Runtime::Boot {

class TrainBodyAdapter final : public Gameplay::Train::ITrainBody {
public:
    explicit TrainBodyAdapter(Gameplay::Train::TrainController& train) : _train(train) {}

    bool IsMoving() const override { return _train.IsMoving(); }
    glm::vec3 FrontPosition() const override { return _train.Head().FrontPoint(); }
    glm::vec3 FrontForward() const override { return _train.Head().FrontForward(); }
    glm::vec3 LocomotivePosition() const override { return _train.Head().transform().Position(); }
    std::vector<Engine::GameObject*> PassengerWagons() const override {
        std::vector<Engine::GameObject*> out;
        for (auto* wagon : _train.PassengerWagons())
            if (wagon) out.push_back(&wagon->gameObject());
        return out;
    }
    bool AppendPassengerWagonControllers(std::vector<Gameplay::Train::BaseWagonController*>& out) const override {
        const size_t from = out.size();
        _train.AppendPassengerWagons(out);
        // Only the part appended by this call is cleaned: with 3 entries already in the vector and
        // 4 added, one of them null, the pass starts at index 3 and leaves 6.
        out.erase(std::remove(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), nullptr), out.end());
        return true;
    }

    int32_t WagonsForStopLineCount() const override { return _train.WagonsForStopLineCount(); }
    std::vector<glm::vec3> GetOppositeSidePoints(const Gameplay::Stations::StationController& station) const override {
        return _train.GetOppositeSidePoints(station);
    }

private:
    Gameplay::Train::TrainController& _train;
};

}  // namespace Game::Runtime::Boot
