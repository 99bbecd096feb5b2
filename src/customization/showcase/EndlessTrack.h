#pragma once
// The showcase's endless straight track: a few tiles laid end to end and recycled from back to
// front. The train's head runs along them; each time it passes the shift point the whole world
// jumps back one tile, so coordinates stay small.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace Game::Runtime::Gameplay::Customization {

// One tile: a straight piece of track running along +z from its origin.
class TrackTile : public Engine::Component {
public:
    float _length = 70.0f;

    glm::vec3 Position() const;
    float Length() const { return _length; }
    void Move(const glm::vec3& position);
    void Translate(const glm::vec3& offset);
    // The point at that share of the tile, and the up direction there.
    glm::vec3 Evaluate(float percent) const;
};

struct TrackSample {
    TrackTile* Tile = nullptr;
    float Percent = 0.0f;

    glm::vec3 Position() const { return Tile ? Tile->Evaluate(Percent) : glm::vec3(0.0f); }
    glm::vec3 Up() const { return {0.0f, 1.0f, 0.0f}; }
};

class EndlessTrack : public Engine::Component {
public:
    // Makes one tile under the track; the scene gives it its rails.
    std::function<TrackTile&(Engine::Transform& parent, int index)> _tileFactory;
    float _tileSize = 70.0f;
    int _tileCount = 4;

    void Initialize();
    void ResetHead(int slot, float percent);
    void Move(float speed, float dt, int shiftSlot, float shiftPercent);
    TrackSample Sample(float offset) const;
    TrackTile* TileAt(int slot) const;
    int HeadSlot() const { return _headSlot; }
    float HeadDistance() const { return _headDistance; }

    Engine::Event<glm::vec3> OnShifted;

private:
    void ShiftForward();

    std::vector<TrackTile*> _tiles;
    std::vector<int> _order;
    int _headSlot = 0;
    float _headDistance = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::Customization
