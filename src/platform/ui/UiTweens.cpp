/*
 * Builds tweens that read and write live UI components. Each factory wraps a getter and a setter
 * for one property in lambdas, gives them to Tween::To with the end value and duration, and passes
 * the result through Bind. The lambdas hold a bare pointer to the component, so the link Bind
 * makes to its game object is what ties the tween's life to the thing it writes.
 */
#include "platform/ui/UiTweens.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Engine::Ui {
namespace {
// One helper serves the float, vec2 and vec4 handles because it returns the same type it takes.
// The target is the component, while the link is the game object that owns it.
template <class P>
P Bind(P tween, Component& c) {
    tween->SetTarget(&c);
    tween->SetLink(c.gameObject());
    return tween;
}
}  // namespace

UiTweens::Vec2Tween UiTweens::AnchorPos(RectTransform& rt, glm::vec2 end, float duration) {
    // The lambdas outlive this call, so they capture a pointer by value.
    RectTransform* p = &rt;
    return Bind(Tween::To<glm::vec2>([p] { return p->AnchoredPosition(); }, [p](glm::vec2 v) { p->SetAnchoredPosition(v); },
                                     end, duration),
                rt);
}
// Writes through SetAnchoredX rather than the whole position, so it can be paired with AnchorPosY;
// AnchorPos sets both axes at once.
UiTweens::FloatTween UiTweens::AnchorPosX(RectTransform& rt, float end, float duration) {
    RectTransform* p = &rt;
    return Bind(Tween::To<float>([p] { return p->AnchoredPosition().x; }, [p](float v) { p->SetAnchoredX(v); }, end, duration), rt);
}
UiTweens::FloatTween UiTweens::AnchorPosY(RectTransform& rt, float end, float duration) {
    RectTransform* p = &rt;
    return Bind(Tween::To<float>([p] { return p->AnchoredPosition().y; }, [p](float v) { p->SetAnchoredY(v); }, end, duration), rt);
}
UiTweens::Vec2Tween UiTweens::SizeDelta(RectTransform& rt, glm::vec2 end, float duration) {
    RectTransform* p = &rt;
    return Bind(
        Tween::To<glm::vec2>([p] { return p->SizeDelta(); }, [p](glm::vec2 v) { p->SetSizeDelta(v); }, end, duration),
        rt);
}
UiTweens::FloatTween UiTweens::Fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* p = &group;
    return Bind(Tween::To<float>([p] { return p->Alpha; }, [p](float v) { p->Alpha = v; }, end, duration), group);
}
// Changes alpha and leaves the rgb part as it is. Color below writes all four channels, so running
// both on one graphic makes them compete for alpha.
UiTweens::FloatTween UiTweens::Fade(Graphic& graphic, float end, float duration) {
    Graphic* p = &graphic;
    return Bind(Tween::To<float>([p] { return p->Color.a; }, [p](float v) { p->Color.a = v; }, end, duration), graphic);
}
UiTweens::Vec4Tween UiTweens::Color(Graphic& graphic, glm::vec4 end, float duration) {
    Graphic* p = &graphic;
    return Bind(Tween::To<glm::vec4>([p] { return p->Color; }, [p](glm::vec4 v) { p->Color = v; }, end, duration), graphic);
}
UiTweens::FloatTween UiTweens::FillAmount(Image& image, float end, float duration) {
    Image* p = &image;
    return Bind(Tween::To<float>([p] { return p->FillAmount; }, [p](float v) { p->FillAmount = v; }, end, duration), image);
}
// The end value is a normalized position, not a distance in pixels.
UiTweens::FloatTween UiTweens::VerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    ScrollRect* p = &scroll;
    return Bind(Tween::To<float>([p] { return p->VerticalNormalizedPosition(); },
                                 [p](float v) { p->SetVerticalNormalizedPosition(v); }, end, duration),
                scroll);
}
UiTweens::FloatTween UiTweens::HorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    ScrollRect* p = &scroll;
    return Bind(Tween::To<float>([p] { return p->HorizontalNormalizedPosition(); },
                                 [p](float v) { p->SetHorizontalNormalizedPosition(v); }, end, duration),
                scroll);
}

}  // namespace Engine::Ui
