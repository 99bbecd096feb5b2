/*
 * Creates the shared visual pieces of the idle driving controls: the placed root, its button, a
 * spark effect and a locked overlay. The functions keep no state; they add objects under the given
 * parent and return them or, for the overlay, hand the pointers to the view. Showing the overlay
 * and starting the sparks is left to the code that uses them.
 */
#include "hud/idle/IdleHudLook.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticles.h"
#include "ui/buttons/ButtonBuilder.h"
#include "hud/idle/NitroViewBase.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::UI::Nitro {

using Engine::Ui::RectTransform;
using Runtime::UI::UiLook;

RectTransform& IdleHudLook::ToggleRoot(Engine::GameObject& root) {
    auto* rect = root.GetComponent<RectTransform>();
    // The object may come without a RectTransform, so one is added when needed.
    if (!rect) rect = &root.AddComponent<RectTransform>();
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(0.0f));
    // Anchors and pivot all sit at the lower left corner, so the position below is the distance of
    // the root's own corner from the parent's corner.
    rect->SetPivot(glm::vec2(0.0f));
    rect->SetSizeDelta(ToggleSize);
    // Above the upgrade row's lowered place in idle driving.
    rect->SetAnchoredPosition({48.0f, 424.0f});
    return *rect;
}

Runtime::UI::UIButton& IdleHudLook::ToggleButton(RectTransform& root, Runtime::UI::UIButton::ButtonStyle style) {
    Runtime::UI::ButtonSpec spec;
    spec.Style = style;
    // The same size as the root and centred in it, so the button covers the root exactly.
    spec.Size = ToggleSize;
    spec.Anchor = {0.5f, 0.5f};
    return Runtime::UI::ButtonBuilder::Create(root, "Button", spec);
}

RectTransform& IdleHudLook::Sparks(RectTransform& parent) {
    auto& rect = UiLook::Rect("Particles", parent, {0.5f, 0.5f}, {10.0f, 10.0f});
    auto& sparks = rect.gameObject().AddComponent<Engine::ParticleSystem>();
    // The sparks stay off until they are played explicitly.
    sparks.PlayOnAwake = false;
    sparks.DrawInWorld = false;
    sparks.Additive = true;
    sparks.StartLifetime = {0.5f, 0.9f};
    sparks.StartSpeed = {60.0f, 120.0f};
    sparks.StartSize = {10.0f, 18.0f};
    sparks.StartColorMin = {1.0f, 0.55f, 0.1f, 0.9f};
    sparks.StartColorMax = {1.0f, 0.95f, 0.5f, 1.0f};
    // With lifetimes of 0.5 to 0.9 seconds, 18 sparks a second keep roughly 9 to 16 alive at a
    // time.
    sparks.RateOverTime = 18.0f;
    sparks.Shape = Engine::EmitShape::Sphere;
    sparks.ShapeRadius = 30.0f;
    rect.gameObject().AddComponent<Engine::Ui::UiParticles>();
    return rect;
}

void IdleHudLook::LockState(RectTransform& face, NitroViewBase& view) {
    auto& locked = UiLook::Fill("LockState", face);
    UiLook::AddPanel(locked, UiLook::PanelDark).RaycastTarget = false;
    auto& lockIcon = UiLook::Rect("Lock", locked, {0.0f, 0.5f}, {70.0f, 70.0f}, {56.0f, 4.0f});
    UiLook::AddIcon(lockIcon, LockIcon);
    auto& reason = UiLook::AddLabel(locked, "Explanation", "", UiLook::TextHudLabel, {230.0f, 120.0f}, {210.0f, 4.0f},
                                    {0.0f, 0.5f});
    // The text starts empty and its length is not known here, so the font may shrink from 26 to 16
    // to fit the box.
    reason.Settings.AutoSize = true;
    reason.Settings.MinSize = 16.0f;
    reason.Settings.MaxSize = 26.0f;
    // The view receives plain pointers to objects that live under the face, so they are valid only
    // as long as those objects are.
    view._lockStateRoot = &locked.gameObject();
    view._lockExplanationText = &reason;
    // Hidden at first, so the control looks unlocked until the overlay is switched on.
    locked.gameObject().SetActive(false);
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
