#pragma once
// A skin with its own model for every place in the train; places past the last model repeat it.
#include "train/skins/BaseTrainSkin.h"

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class UniqueWagonsTrainSkin : public BaseTrainSkin {
public:
    std::vector<TrainSkinView*> _wagons;

    void SetViewType(TrainViewType type, int32_t wagonIndex) override;
};

}  // namespace Game::Runtime::Gameplay::Train
