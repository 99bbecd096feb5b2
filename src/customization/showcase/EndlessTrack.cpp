/*
 * Simulates an endless run over a fixed ring of tiles. _tiles keeps the tiles in creation order,
 * while _order maps a slot, counted from back to front, to a tile index. Initialize lays the
 * tiles, ResetHead places the head, Move advances it and recycles the rear tile, and Sample finds
 * points behind the head.
 */
#include "customization/showcase/EndlessTrack.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Customization {

glm::vec3 TrackTile::Position() const { return transform().Position(); }
void TrackTile::Move(const glm::vec3& position) { transform().SetPosition(position); }
void TrackTile::Translate(const glm::vec3& offset) { transform().SetPosition(transform().Position() + offset); }
glm::vec3 TrackTile::Evaluate(float percent) const {
    return Position() + glm::vec3(0.0f, 0.0f, std::clamp(percent, 0.0f, 1.0f) * _length);
}

void EndlessTrack::Initialize() {
    _tiles.clear();
    _order.clear();
    for (int i = 0; i < _tileCount; ++i) {
        TrackTile* tile = nullptr;
        if (_tileFactory) {
            tile = &_tileFactory(transform(), i);
        } else {
            tile = &Engine::GameObject::Create("Tile_" + std::to_string(i), &transform()).AddComponent<TrackTile>();
        }
        tile->_length = _tileSize;
        tile->Move(transform().Position() + glm::vec3(0.0f, 0.0f, _tileSize * static_cast<float>(i)));
        _tiles.push_back(tile);
        _order.push_back(i);
    }
}

// Slots out of range are clamped to the nearest end; null only when there are no tiles.
TrackTile* EndlessTrack::TileAt(int slot) const {
    if (_order.empty()) return nullptr;
    return _tiles[static_cast<size_t>(_order[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(_order.size()) - 1))])];
}

void EndlessTrack::ResetHead(int slot, float percent) {
    _headSlot = slot;
    const TrackTile* tile = TileAt(slot);
    _headDistance = tile ? tile->Length() * percent : 0.0f;
}

void EndlessTrack::Move(float speed, float dt, int shiftSlot, float shiftPercent) {
    if (_order.empty()) return;
    _headDistance += speed * dt;
    const int last = static_cast<int>(_order.size()) - 1;
    // At most one tile a frame.
    if (const float length = TileAt(_headSlot)->Length(); _headDistance >= length && _headSlot < last) {
        ++_headSlot;
        _headDistance -= length;
    }
    // The head's tile moves back with the others, so its slot drops by one and its distance stays.
    // Listeners are told last, when tiles and head already agree.
    if (_headSlot == shiftSlot && _headDistance >= TileAt(shiftSlot)->Length() * shiftPercent) {
        ShiftForward();
        --_headSlot;
        OnShifted(glm::vec3(0.0f, 0.0f, -_tileSize));
    }
}

// With four tiles of 70 at 0, 70, 140 and 210, all move to -70, 0, 70 and 140, then the rear one
// goes to 210. The order 0 1 2 3 becomes 1 2 3 0, and the slots are back at their old positions.
void EndlessTrack::ShiftForward() {
    for (auto* tile : _tiles) tile->Translate({0.0f, 0.0f, -_tileSize});
    TrackTile* first = TileAt(0);
    first->Move(TileAt(static_cast<int>(_order.size()) - 1)->Position() + glm::vec3(0.0f, 0.0f, _tileSize));
    std::rotate(_order.begin(), _order.begin() + 1, _order.end());
}

// With the head at slot 1, distance 10, an offset of 30 gives -20, which steps back to slot 0 at
// 50, about 0.71 of a 70 tile. Points beyond either end of the track stick to that end.
TrackSample EndlessTrack::Sample(float offset) const {
    if (_order.empty()) return {};
    int slot = _headSlot;
    float d = _headDistance - offset;
    while (d < 0.0f && slot > 0) {
        --slot;
        d += TileAt(slot)->Length();
    }
    const int last = static_cast<int>(_order.size()) - 1;
    while (slot < last && d > TileAt(slot)->Length()) {
        d -= TileAt(slot)->Length();
        ++slot;
    }
    TrackTile* tile = TileAt(slot);
    const float length = tile->Length();
    return {tile, length > 0.0f ? std::clamp(std::max(d, 0.0f) / length, 0.0f, 1.0f) : 0.0f};
}

}  // namespace Game::Runtime::Gameplay::Customization
