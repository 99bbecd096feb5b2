/*
 * Picks the model that fits a wagon's place in the train. SetViewType hides all variants, then
 * SetActiveSkin shows one, turns it if needed and records it in Active, which the tail variant
 * reads to place its extra piece.
 */
#include "train/skins/BaseTrainSkin.h"

#include "platform/core/GameObject.h"

#include <glm/geometric.hpp>

namespace Game::Runtime::Gameplay::Train {

void BaseTrainSkin::SetActiveSkin(TrainSkinView* view, bool flipZ) {
    if (!view) return;
    view->gameObject().SetActive(true);
    // The current facing is read from the transforms, so asking for the same direction twice does
    // not swap the points back. Only a real change swaps them and sets the yaw to 0 or 180
    // degrees.
    const bool flipped = glm::dot(view->transform().Forward(), transform().Forward()) < 0.0f;
    if (flipped != flipZ) {
        view->FlipPoints();
        view->transform().SetLocalEulerAngles({0.0f, flipZ ? 180.0f : 0.0f, 0.0f});
    }
    Active = view;
}

void TrainSkin::DeactivateAll() {
    for (TrainSkinView* view : {_doubleCab, _headCab, _simple})
        if (view) view->gameObject().SetActive(false);
}

void TrainSkin::SetViewType(TrainViewType type, int32_t) {
    DeactivateAll();
    switch (type) {
        case TrainViewType::DOUBLE_CAB:
        case TrainViewType::FRONT_CAB:
            SetActiveSkin(_headCab, false);
            break;
        case TrainViewType::BACK_CAB:
            if (BackCabIsSimple)
                SetActiveSkin(_simple, false);
            else
                SetActiveSkin(_headCab, true);
            break;
        case TrainViewType::SIMPLE:
            SetActiveSkin(_simple, false);
            break;
    }
}

void TailTrainSkin::DeactivateAll() {
    TrainSkin::DeactivateAll();
    if (_tail) _tail->gameObject().SetActive(false);
}

void TailTrainSkin::SetViewType(TrainViewType type, int32_t wagonIndex) {
    TrainSkin::SetViewType(type, wagonIndex);
    // The base call has to run first: it hides the tail through the virtual DeactivateAll and sets
    // Active, whose Back point is already swapped for a turned cab.
    if ((type == TrainViewType::DOUBLE_CAB || type == TrainViewType::BACK_CAB) && _tail && Active && Active->Back) {
        _tail->gameObject().SetActive(true);
        _tail->transform().SetPosition(Active->Back->Position());
    }
}

bool TailTrainSkin::IsTailShown() const { return _tail && _tail->gameObject().ActiveSelf(); }

}  // namespace Game::Runtime::Gameplay::Train
