/*
 * Scales the wagon's speed for the animator and does nothing until Init has supplied one.
 */
#include "train/skins/TrainSkinAnimator.h"

#include "platform/anim/Animator.h"

namespace Game::Runtime::Gameplay::Train {

void TrainSkinAnimator::SetSpeed(float wagonSpeed) {
    if (_animator) _animator->Speed = wagonSpeed * AnimationMultiplier;
}

}  // namespace Game::Runtime::Gameplay::Train
