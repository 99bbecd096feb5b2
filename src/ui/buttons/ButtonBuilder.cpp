/*
 * Assembles a button in two halves around the component that owns it. Face creates the rect with
 * its panel, canvas group, engine button and press pulse. Create then adds the UIButton or a
 * subclass, whose creation hook looks those parts up. Finish lays out the icon and label and hands
 * the label over, which applies the style.
 */
#include "ui/buttons/ButtonBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/buttons/PressEffect.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

Engine::Ui::RectTransform& ButtonBuilder::Face(Engine::Ui::RectTransform& parent, std::string name,
                                               const ButtonSpec& spec) {
    auto& rect = UiLook::Rect(std::move(name), parent, spec.Anchor, spec.Size, spec.Position);
    // Simple buttons keep this face; the styled ones take their own at once.
    UiLook::AddPanel(rect, UiLook::ButtonSpriteName(3));
    rect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    rect.gameObject().AddComponent<Engine::Ui::Button>();
    // UIButton starts the pulse from its own click handler, so the effect's click handler has to
    // stay quiet or one click would start the pulse twice.
    rect.gameObject().AddComponent<PressEffect>().IsIgnorePressButton = true;
    return rect;
}

void ButtonBuilder::Finish(Engine::Ui::RectTransform& rect, UIButton& button, const ButtonSpec& spec) {
    const float lip = 8.0f;  // the face's lip: contents sit a little above the centre
    float left = 0.0f;
    if (!spec.Icon.empty()) {
        // With the default 360 by 130 size and no IconSize, the icon is 130 * 0.62 = 80.6 units.
        // Beside a label its centre sits at -180 + 40.3 + 26 = -113.7, which leaves 26 units
        // between it and the left edge.
        const float size = spec.IconSize > 0.0f ? spec.IconSize : spec.Size.y * 0.62f;
        const bool alone = spec.Text.empty();
        const glm::vec2 at = alone ? glm::vec2(0.0f, lip * 0.5f)
                                   : glm::vec2(-spec.Size.x * 0.5f + size * 0.5f + 26.0f, lip * 0.5f);
        auto& icon = UiLook::Rect("Icon", rect, {0.5f, 0.5f}, {size, size}, at);
        UiLook::AddIcon(icon, spec.Icon);
        if (!alone) left = size + 20.0f;
    }
    Engine::Ui::Text* label = nullptr;
    if (!spec.Text.empty()) {
        // The label gives up the icon's share plus 40 units of margin. In the same example left is
        // 100.6, so the label is 219.4 wide and centred at 50.3: it ends 20 units short of the
        // right edge and starts 14 units after the icon.
        const glm::vec2 size(spec.Size.x - left - 40.0f, spec.Size.y - 24.0f);
        label = &UiLook::AddLabel(rect, "Label", spec.Text, UiLook::ButtonTextLookName(static_cast<int>(spec.Style)),
                                  size, {left * 0.5f, lip * 0.5f});
        label->Settings.AutoSize = true;
        label->Settings.MaxSize = UiLook::Look(UiLook::ButtonTextLookName(static_cast<int>(spec.Style))).Size;
        label->Settings.MinSize = 22.0f;
    }
    // Goes last because SetParts applies the style, and the font preset can reach the label once
    // it exists. The null config selects the shared look record.
    button.SetParts(label, nullptr, spec.Style);
}

}  // namespace Game::Runtime::UI
