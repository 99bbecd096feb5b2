/*
 * Awaits a choice among the offered ways and turns its index into a bridge.
 */
#include "world/placeholders/TrainJunctionInteractor.h"

namespace Game::Runtime::Gameplay::Train {

Engine::Task<std::optional<TrainJunctionInteractor::Bridge>> TrainJunctionInteractor::OnSelectPathAsync(
    std::vector<Bridge> bridges) {
    _isSelecting = true;
    ++_selectCount;
    std::optional<size_t> chosen;
    if (ChooseWay) {
        chosen = co_await ChooseWay(bridges);
    } else if (!bridges.empty()) {
        chosen = 0;
    }
    _isSelecting = false;
    // No answer, an empty list or an index past the end gives none: with two ways, 2 is refused.
    if (!chosen || *chosen >= bridges.size()) co_return std::nullopt;
    co_return bridges[*chosen];
}

}  // namespace Game::Runtime::Gameplay::Train
