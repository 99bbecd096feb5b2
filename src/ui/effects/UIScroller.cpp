/*
 * Drifts a tiled image by moving its UV rectangle, using unscaled time so that game time scaling
 * doesn't affect it. Each update derives the tile counts from the image and texture sizes,
 * advances the offset, then writes both.
 */
#include "ui/effects/UIScroller.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

#include <cmath>

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

void UIScroller::UpdateScroll(float deltaTime) {
    _offset += _speed * deltaTime;
    // The offset keeps its sign, so a negative speed wraps within -1 to 0: -1.25 becomes -0.25.
    _offset.x = std::fmod(_offset.x, 1.0f);
    _offset.y = std::fmod(_offset.y, 1.0f);
}

void UIScroller::Update() {
    if (!_image) return;
    const auto& rect = _image->Rect();
    if (const auto* texture = _image->TextureRef.get()) {
        const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        if (tw > 0.0f && th > 0.0f) {
            // A 512-wide rectangle over a 256-wide texture at scale 1 gives 2 tiles. Without a
            // usable texture the last counts stay.
            _tilesX = rect.Size().x / (_scale * tw);
            _tilesY = rect.Size().y / (_scale * th);
        }
    }
    UpdateScroll(Engine::Time::UnscaledDeltaTime());
    // Half the tiles are subtracted so that the offset marks the centre and resizing reveals
    // pattern evenly on both sides.
    _image->UvRect = {_offset.x - _tilesX * 0.5f, _offset.y - _tilesY * 0.5f, _tilesX, _tilesY};
}

}  // namespace Game::Runtime::UI
