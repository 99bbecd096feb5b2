/*
 * Swaps an image between two sprites chosen by a flag. SetParts just stores the image and sprites,
 * so SetState must follow it before the picture matches a state.
 */
#include "ui/elements/StateImage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements {

using Game::Runtime::Util::Extensions::UIExtensions;

void StateImage::SetParts(Engine::Ui::Image* image, std::array<const Engine::Sprite*, 2> sprites) {
    _image = image;
    _sprites = sprites;
}

// The state isn't remembered: a call without an image is lost and must be repeated after SetParts.
void StateImage::SetState(bool active) {
    if (_image) _image->SetSprite(_sprites[active ? 0 : 1]);
}

}  // namespace Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements
