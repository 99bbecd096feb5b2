#pragma once
// Fades and gates a whole subtree: alpha multiplies down the hierarchy; a group that is not
// interactable disables the buttons below it; one that does not block raycasts lets touches
// through everything below it.
#include "platform/core/Component.h"

namespace Engine::Ui {

class CanvasGroup final : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    float GetAlpha() const { return Alpha; }
    void SetAlpha(float alpha) { Alpha = alpha; }
};

}  // namespace Engine::Ui
