#pragma once
// The skin a wagon view hosts: which model variant (cab look) is shown for a place in the train.
#include "platform/core/Component.h"
#include "train/skins/TrainSkinView.h"
#include "frame/types/TrainId.h"

#include <cstdint>

namespace Game::Runtime::Gameplay::Train {

using TrainId = Data::TrainId;

enum class TrainViewType : int32_t { DOUBLE_CAB = 0, FRONT_CAB = 1, BACK_CAB = 2, SIMPLE = 3 };

class BaseTrainSkin : public Engine::Component {
public:
    TrainSkinView* Active = nullptr;
    TrainId TrainSkinId = TrainId::L1;

    virtual void SetViewType(TrainViewType type, int32_t wagonIndex) {
        (void)type;
        (void)wagonIndex;
    }
    // Shows the view; an end cab is the head cab turned round with its points swapped.
    void SetActiveSkin(TrainSkinView* view, bool flipZ);
};

// A regular skin: a head cab (also used, turned, as the end cab) and a simple middle wagon.
class TrainSkin : public BaseTrainSkin {
public:
    bool BackCabIsSimple = false;
    TrainSkinView* _doubleCab = nullptr;
    TrainSkinView* _headCab = nullptr;
    TrainSkinView* _simple = nullptr;

    void SetViewType(TrainViewType type, int32_t wagonIndex) override;
    virtual void DeactivateAll();
};

// A regular skin with a tail piece behind the end cab.
class TailTrainSkin : public TrainSkin {
public:
    TrainSkinView* _tail = nullptr;

    void SetViewType(TrainViewType type, int32_t wagonIndex) override;
    void DeactivateAll() override;
    bool IsTailShown() const;
};

}  // namespace Game::Runtime::Gameplay::Train
