#pragma once
// An on/off switch: a tap flips it and raises OnValueChanged with the new state. `Graphic`, when
// set, is shown only while on (a tick, a filled knob); `Knob` slides between `OffPosition` and
// `OnPosition` (anchored positions) when set. Presses reach it only while it is interactable.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace Engine::Ui {

class Graphic;
class RectTransform;

class Toggle final : public Component, public PointerHandler {
public:
    bool Interactable = true;
    Event<bool> OnValueChanged;
    Ui::Graphic* Graphic = nullptr;
    RectTransform* Knob = nullptr;
    glm::vec2 OffPosition{0.0f};
    glm::vec2 OnPosition{0.0f};

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool IsInteractable() const;

    bool WantsPress() const override { return true; }
    void OnPointerClick(PointerEventData&) override;

protected:
    void Awake() override { Show(); }

private:
    void Show();
    bool _isOn = false;
};

}  // namespace Engine::Ui
