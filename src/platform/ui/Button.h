#pragma once
// A plain pressable element: raises OnClick when a press is released over it. Presses reach it
// only while it and every canvas group above it are interactable.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::Ui {

class Button final : public Component, public PointerHandler {
public:
    bool Interactable = true;
    Event<> OnClick;
    Event<> OnDown;
    Event<> OnUp;

    bool IsInteractable() const;
    // Presses it from code as a tap would.
    void Press();

    bool WantsPress() const override { return true; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerClick(PointerEventData&) override;
};

}  // namespace Engine::Ui
