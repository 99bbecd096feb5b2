/*
 * Starts the order over as 0, 1, 2 and so on only when the number of boxes changes; otherwise the
 * last order stays.
 */
#include "platform/physics/BroadPhase.h"

namespace Engine {

void BroadPhase::Resize(size_t count) {
    if (_order.size() == count) return;
    _order.resize(count);
    for (uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
}

}  // namespace Engine
