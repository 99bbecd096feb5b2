#pragma once
// Seat anchors of a wagon, laid out in rows and columns between the view's front and back points.
// Anchors are made once and reused; a smaller rebuild only deactivates the surplus.
#include "frame/config/TrainConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class WagonSeatLayout : public Engine::Component {
public:
    using SeatLayoutConfig = Data::Configs::TrainConfig::InteractorConfig::SeatLayoutConfig;

    void Rebuild(int32_t capacity, const glm::vec3& front, const glm::vec3& back, float wagonWidth,
                 const SeatLayoutConfig* layout);
    const std::vector<Engine::Transform*>& Seats() const { return _seats; }
    // The figure of a passenger sitting in that seat; made on first showing.
    void ShowSeated(size_t index, bool shown);
    bool IsSeatedShown(size_t index) const;

private:
    std::vector<Engine::Transform*> _seats;
    std::vector<Engine::GameObject*> _riders;
};

}  // namespace Game::Runtime::Gameplay::Train
