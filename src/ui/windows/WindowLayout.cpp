/*
 * Assembles the common window frame from the back forwards: dimmed backdrop, panel, title ribbon,
 * body and, if wanted, the close button. The returned WindowFrame points at the parts a window
 * then fills in or hands to SetParts.
 */
#include "ui/windows/WindowLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

WindowFrame WindowLayout::Build(Engine::GameObject& root, const std::string& title, glm::vec2 panelSize,
                                bool withClose) {
    WindowFrame frame;
    // A rect or canvas group already on the root is reused, so no second one is added.
    auto* rootRect = root.GetComponent<Engine::Ui::RectTransform>();
    if (!rootRect) rootRect = &root.AddComponent<Engine::Ui::RectTransform>();
    rootRect->Stretch();
    frame.Root = rootRect;
    if (!root.GetComponent<Engine::Ui::CanvasGroup>()) root.AddComponent<Engine::Ui::CanvasGroup>();

    auto& dim = UiLook::Fill("Dim", *rootRect);
    auto& dimImage = dim.gameObject().AddComponent<Engine::Ui::Image>();
    dimImage.Color = {0.03f, 0.05f, 0.1f, 0.38f};
    dimImage.RaycastTarget = false;

    auto& panel = UiLook::Rect("Container", *rootRect, {0.5f, 0.5f}, panelSize, {0.0f, 0.0f});
    UiLook::AddPanel(panel, UiLook::PanelWindow);
    frame.Container = &panel;

    constexpr float ribbonHeight = 120.0f;
    // The ribbon is centred on the panel's top edge and lowered by 6, so of its 120 height 54
    // stands above the panel and 66 covers it.
    auto& ribbon = UiLook::Rect("TitleRibbon", panel, {0.5f, 1.0f}, {0.5f, 0.5f},
                                {panelSize.x * 0.78f, ribbonHeight}, {0.0f, -6.0f});
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(3)).RaycastTarget = false;
    frame.Title = &UiLook::AddLabel(ribbon, "Title", title, UiLook::TextWindowTitle,
                                    {panelSize.x * 0.78f - 60.0f, ribbonHeight - 24.0f}, {0.0f, 4.0f});
    frame.Title->Settings.AutoSize = true;
    // Auto-sizing is capped at the style's normal size, so a long title can shrink but a short one
    // does not grow.
    frame.Title->Settings.MaxSize = UiLook::Look(UiLook::TextWindowTitle).Size;

    auto& body = UiLook::Fill("Body", panel, 0.0f);
    // The top inset is 120 * 0.5 + 30 = 90, which clears the 66 covered by the ribbon and leaves
    // 24 free; the other sides get 40.
    body.SetOffsets({40.0f, 40.0f}, {-40.0f, -ribbonHeight * 0.5f - 30.0f});
    frame.Body = &body;

    // Without it CloseButton stays null, which BaseUIWindow accepts.
    if (withClose) {
        ButtonSpec close;
        close.Style = UIButton::ButtonStyle::Red;
        close.Size = {110.0f, 110.0f};
        close.Anchor = {1.0f, 1.0f};
        close.Position = {-20.0f, -16.0f};
        close.Icon = "ui/icon_close";
        close.IconSize = 64.0f;
        frame.CloseButton = &ButtonBuilder::Create(panel, "CloseButton", close);
    }
    return frame;
}

}  // namespace Game::Runtime::UI
