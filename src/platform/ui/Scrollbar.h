#pragma once
// A scroll view's bar: the handle's length shows how much of the content is in view (`Size`,
// 0..1) and its place how far it is scrolled (`Value`, 0..1 from the bottom or left). Dragging
// the handle or pressing the track scrolls; a scroll view that owns the bar keeps both in step.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::Ui {

class RectTransform;

enum class ScrollbarDirection { BottomToTop, LeftToRight };

class Scrollbar final : public Component, public PointerHandler {
public:
    ScrollbarDirection Direction = ScrollbarDirection::BottomToTop;
    RectTransform* HandleRect = nullptr;  // inside this element, placed by its anchors
    bool Interactable = true;
    Event<float> OnValueChanged;  // the player moved it

    float Value() const { return _value; }
    float Size() const { return _size; }
    void SetValue(float value);  // raises OnValueChanged when it changes
    void SetValueWithoutNotify(float value);
    void SetSize(float size);
    int Axis() const { return Direction == ScrollbarDirection::LeftToRight ? 0 : 1; }

    bool WantsPress() const override { return true; }
    bool WantsDrag() const override { return true; }
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Awake() override { Show(); }

private:
    float Along(glm::vec2 screenPoint) const;  // 0..1 along the track
    void Show();
    float _value = 0.0f;
    float _size = 0.2f;
    float _grab = 0.0f;  // where in the handle the drag took hold, 0..1 of the free track
};

}  // namespace Engine::Ui
