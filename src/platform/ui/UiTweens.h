#pragma once
// Tweens of UI elements: anchored position and size, alpha of canvas groups and graphics,
// colours, fill amounts and scroll positions. Each targets its component and dies with its object.
#include "platform/tween/Tweener.h"

#include <glm/glm.hpp>

namespace Engine::Ui {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;

class UiTweens {
public:
    using FloatTween = std::shared_ptr<Tweener<float>>;
    using Vec2Tween = std::shared_ptr<Tweener<glm::vec2>>;
    using Vec4Tween = std::shared_ptr<Tweener<glm::vec4>>;

    static Vec2Tween AnchorPos(RectTransform& rt, glm::vec2 end, float duration);
    static FloatTween AnchorPosX(RectTransform& rt, float end, float duration);
    static FloatTween AnchorPosY(RectTransform& rt, float end, float duration);
    static Vec2Tween SizeDelta(RectTransform& rt, glm::vec2 end, float duration);
    static FloatTween Fade(CanvasGroup& group, float end, float duration);
    static FloatTween Fade(Graphic& graphic, float end, float duration);  // images and texts
    static Vec4Tween Color(Graphic& graphic, glm::vec4 end, float duration);
    static FloatTween FillAmount(Image& image, float end, float duration);
    static FloatTween VerticalNormalizedPos(ScrollRect& scroll, float end, float duration);
    static FloatTween HorizontalNormalizedPos(ScrollRect& scroll, float end, float duration);
};

}  // namespace Engine::Ui
