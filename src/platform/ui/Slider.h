#pragma once
// A value between Min and Max picked by pressing or dragging along the element: left to right
// (or bottom to top). `FillRect` is stretched from the start to the value and `HandleRect` placed
// at it, both through their anchors inside this element. OnValueChanged gets each new value.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::Ui {

class RectTransform;

enum class SliderDirection { LeftToRight, BottomToTop };

class Slider final : public Component, public PointerHandler {
public:
    float Min = 0.0f;
    float Max = 1.0f;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    bool Interactable = true;
    RectTransform* FillRect = nullptr;
    RectTransform* HandleRect = nullptr;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped (and rounded with WholeNumbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    bool IsInteractable() const;

    bool WantsPress() const override { return true; }
    bool WantsDrag() const override { return true; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Awake() override { Show(); }

private:
    float Clamp(float value) const;
    void FromScreen(glm::vec2 screenPoint);
    void Show();
    float _value = 0.0f;
};

}  // namespace Engine::Ui
