/*
 * Hides every model, then shows the one chosen by the wagon's index; the view type plays no part.
 */
#include "train/skins/UniqueWagonsTrainSkin.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Train {

void UniqueWagonsTrainSkin::SetViewType(TrainViewType, int32_t wagonIndex) {
    for (TrainSkinView* view : _wagons)
        if (view) view->gameObject().SetActive(false);
    if (_wagons.empty()) return;
    // The locomotive (index -1 or 0) wears the first model.
    const int32_t last = static_cast<int32_t>(_wagons.size()) - 1;
    // With three models, index -1 gives 0 and index 5 gives 2.
    SetActiveSkin(_wagons[static_cast<size_t>(std::clamp(wagonIndex, 0, last))], false);
}

}  // namespace Game::Runtime::Gameplay::Train
