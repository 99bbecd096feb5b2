/*
 * Builds the depot's widget tree in code and hands the parts to the views that drive them.
 * RegisterTemplates stores builder functions in the template library under names; they later
 * assemble a grid slot or a bonus row on a given root object. Build creates the window itself,
 * with its title, close button, preview stage, action button and a scrolling grid that starts
 * without slots, and wires these into the views' pointer fields. Whatever depends on a particular
 * skin is left blank for those views to fill. Build and the slot builder install the depot's
 * sprites before naming them.
 */
#include "customization/ui/CustomizationWindowBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "customization/ui/CustomizationSprites.h"
#include "customization/ui/CustomizationWindow.h"
#include "customization/ui/SkinBonusView.h"
#include "customization/ui/SkinInteractButton.h"
#include "customization/ui/SkinPreviewPanel.h"
#include "customization/ui/TrainDepotView.h"
#include "customization/ui/TrainSlotView.h"

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {

// Shared by the slot's own rectangle and the grid's cell size, which must agree for the parts
// inside a slot to line up.
constexpr float SlotWidth = 300.0f;
constexpr float SlotHeight = 330.0f;

// The look's own size becomes the upper limit for auto-sizing, so a long translation can shrink to
// fit its box while a short one does not outgrow the style. Raycasts are off so that a label does
// not take presses meant for what is beneath it.
Engine::Ui::Text& Label(RectTransform& parent, std::string name, std::string text, std::string_view look, glm::vec2 size,
                        glm::vec2 position, glm::vec2 anchor, glm::vec4 color) {
    auto& label = UiLook::AddLabel(parent, std::move(name), std::move(text), look, size, position, anchor);
    label.Color = color;
    label.Settings.AutoSize = true;
    label.Settings.MaxSize = UiLook::Look(look).Size;
    label.RaycastTarget = false;
    return label;
}

// Returns the object rather than the image because the owning view switches the whole shade on and
// off with SetActive.
Engine::GameObject& Shade(RectTransform& parent, const char* name, glm::vec4 color) {
    auto& rect = UiLook::Fill(name, parent);
    auto& image = UiLook::AddPanel(rect, UiLook::PanelDark, color);
    image.RaycastTarget = false;
    return rect.gameObject();
}

// A bonus chip: icon and percentage; the preview's rows have the label after them.
void BuildBonus(Engine::GameObject& root, bool preview) {
    // The rectangle is added first, since the panel, icon and labels below are all attached to it.
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(preview ? glm::vec2(440.0f, 72.0f) : glm::vec2(132.0f, 52.0f));
    UiLook::AddPanel(rect, UiLook::PanelDark, preview ? glm::vec4(0.1f, 0.15f, 0.3f, 0.85f) : glm::vec4(1.0f)).RaycastTarget = false;
    const float iconSize = preview ? 60.0f : 44.0f;
    // The icon's centre is placed so that a gap of 6 stays at the left edge: 6 + 60 / 2 = 36 for a
    // preview row, 6 + 44 / 2 = 28 for a chip.
    auto& iconRect = UiLook::Rect("Icon", rect, {0.0f, 0.5f}, {iconSize, iconSize}, {6.0f + iconSize / 2.0f, 0.0f});
    iconRect.SetAnchor({0.0f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetAnchoredPosition({6.0f + iconSize / 2.0f, 0.0f});
    auto& icon = iconRect.gameObject().AddComponent<Engine::Ui::Image>();
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    SkinBonusView* view = nullptr;
    if (preview) {
        auto& row = root.AddComponent<PreviewBonusView>();
        row._bonusPercentage = &Label(rect, "Percent", "", UiLook::TextHudValue, {110.0f, 60.0f}, {75.0f, 0.0f},
                                      {0.0f, 0.5f}, {0.55f, 1.0f, 0.45f, 1.0f});
        // Anchor and pivot move to the left edge, and the position set next replaces the one given
        // to Label. The row then reads from the left: icon 6 to 66, percentage 72 to 182,
        // description 185 to 435, inside a width of 440. Widening one part means shifting those
        // after it.
        row._bonusPercentage->gameObject().GetComponent<RectTransform>()->SetAnchor({0.0f, 0.5f}, {0.0f, 0.5f});
        row._bonusPercentage->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({72.0f, 0.0f});
        row._description = &Label(rect, "Description", "", UiLook::TextHudLabel, {250.0f, 56.0f}, {0.0f, 0.0f},
                                  {0.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f});
        row._description->gameObject().GetComponent<RectTransform>()->SetAnchor({0.0f, 0.5f}, {0.0f, 0.5f});
        row._description->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({185.0f, 0.0f});
        row._description->Settings.AlignX = Engine::TextAlignX::Left;
        view = &row;
    } else {
        // The chip gets the base view, which has no description field; its percentage is shifted
        // right of the middle to leave the left side to the icon.
        view = &root.AddComponent<SkinBonusView>();
        view->_bonusPercentage = &Label(rect, "Percent", "", UiLook::TextHudLabel, {80.0f, 46.0f}, {22.0f, 0.0f},
                                        {0.5f, 0.5f}, {0.55f, 1.0f, 0.45f, 1.0f});
    }
    // Both kinds of view share the base class's icon field, so it is set once here through the
    // base pointer.
    view->_icon = &icon;
}

void BuildSlot(Engine::GameObject& root) {
    // Repeated here as well as in Build, so the skins/ sprites used below do not depend on the
    // window having been built first.
    CustomizationSprites::Install();
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({SlotWidth, SlotHeight});
    auto& plate = UiLook::AddPanel(rect, "skins/plate_Basic");
    // The button sits on the slot's root. The images and labels added below turn RaycastTarget off
    // so that a press anywhere on the slot reaches this button; a new decoration should do the
    // same.
    auto& button = root.AddComponent<Engine::Ui::Button>();
    auto& slot = root.AddComponent<TrainSlotView>();
    slot._button = &button;
    slot._categoryPlate = &plate;
    auto& iconRect = UiLook::Rect("Icon", rect, {0.5f, 1.0f}, {250.0f, 156.0f}, {0.0f, -100.0f});
    auto& icon = iconRect.gameObject().AddComponent<Engine::Ui::Image>();
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    slot._icon = &icon;
    slot._fade = &Shade(rect, "Fade", {0.05f, 0.07f, 0.14f, 0.55f});
    auto& lock = UiLook::Rect("Lock", rect, {0.5f, 1.0f}, {84.0f, 84.0f}, {0.0f, -100.0f});
    UiLook::AddIcon(lock, "ui/icon_lock").RaycastTarget = false;
    slot._lockIcon = &lock.gameObject();
    auto& kind = UiLook::Rect("UnlockKind", rect, {1.0f, 1.0f}, {64.0f, 64.0f}, {-40.0f, -40.0f});
    auto& kindImage = kind.gameObject().AddComponent<Engine::Ui::Image>();
    kindImage.RaycastTarget = false;
    slot._unlockKindIcon = &kindImage;
    auto& obtain = UiLook::Rect("Obtain", rect, {0.5f, 0.0f}, {280.0f, 52.0f}, {0.0f, 120.0f});
    UiLook::AddPanel(obtain, UiLook::PanelDark).RaycastTarget = false;
    slot._obtainDescription = &Label(obtain, "Text", "", UiLook::TextHudLabel, {266.0f, 46.0f}, {0.0f, 0.0f}, {0.5f, 0.5f},
                                     {1.0f, 1.0f, 1.0f, 1.0f});
    auto& bonuses = UiLook::Rect("Bonuses", rect, {0.5f, 0.0f}, {284.0f, 56.0f}, {0.0f, 44.0f});
    // Chips keep their own size because expansion is off. Two of them take 132 + 8 + 132 = 272 of
    // the 284 available, so a third would not fit in the row.
    auto& row = bonuses.gameObject().AddComponent<Engine::Ui::HorizontalLayoutGroup>();
    row.Spacing = 8.0f;
    row.ChildAlignment = Engine::Ui::Alignment::MiddleCenter;
    row.ForceExpandWidth = false;
    row.ForceExpandHeight = false;
    slot._bonusesContainer = &bonuses;
    // Shares the anchor and height of the chip row, so its dash stands exactly where the chips
    // would be.
    auto& overlay = UiLook::Rect("NoBonuses", rect, {0.5f, 0.0f}, {200.0f, 48.0f}, {0.0f, 44.0f});
    UiLook::AddPanel(overlay, UiLook::PanelDark, {1.0f, 1.0f, 1.0f, 0.6f}).RaycastTarget = false;
    Label(overlay, "Text", "-", UiLook::TextHudLabel, {190.0f, 44.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f});
    slot._bonusesOverlay = &overlay.gameObject();
    auto& check = UiLook::Rect("Equipped", rect, {0.0f, 1.0f}, {64.0f, 64.0f}, {40.0f, -40.0f});
    UiLook::AddIcon(check, "skins/check").RaycastTarget = false;
    slot._equippedCheckmark = &check.gameObject();
    // The negative margin lets the frame reach 6 units past every side, 312 by 342 around a slot
    // of 300 by 330. With a grid spacing of 18, it still stays clear of the neighbouring slots.
    auto& outline = UiLook::Fill("Selection", rect, -6.0f);
    UiLook::AddPanel(outline, "skins/outline").RaycastTarget = false;
    slot._selectionOutline = &outline.gameObject();
    auto& badge = UiLook::Rect("Notification", rect, {1.0f, 1.0f}, {48.0f, 48.0f}, {-4.0f, -4.0f});
    UiLook::AddIcon(badge, UiLook::Badge).RaycastTarget = false;
    slot._notificationBadge = &badge.gameObject();
    // The badge and the tick start hidden; the fade, lock, selection frame and dash are left
    // active here, so the slot view has to set their state.
    badge.gameObject().SetActive(false);
    check.gameObject().SetActive(false);
}

}  // namespace

void CustomizationWindowBuilder::RegisterTemplates(Engine::TemplateLibrary& library, std::string_view slot,
                                                   std::string_view bonus, std::string_view previewBonus) {
    // An empty name selects the default. The result is used both as the library key and as the
    // template's own name, so the two cannot differ.
    auto name = [](std::string_view given, std::string_view fallback) { return std::string(given.empty() ? fallback : given); };
    library.Add(name(slot, SlotTemplate), Engine::ObjectTemplate(name(slot, SlotTemplate), &BuildSlot));
    library.Add(name(bonus, BonusTemplate),
                Engine::ObjectTemplate(name(bonus, BonusTemplate), [](Engine::GameObject& root) { BuildBonus(root, false); }));
    // One function builds both bonus templates; the lambdas fix its flag, because a template's
    // builder takes just the root object.
    library.Add(name(previewBonus, PreviewBonusTemplate),
                Engine::ObjectTemplate(name(previewBonus, PreviewBonusTemplate),
                                       [](Engine::GameObject& root) { BuildBonus(root, true); }));
}

CustomizationWindow& CustomizationWindowBuilder::Build(RectTransform& container) {
    CustomizationSprites::Install();
    auto& root = UiLook::Fill("CustomizationWindow", container);
    auto& dim = root.gameObject().AddComponent<Engine::Ui::Image>();
    dim.Color = {0.02f, 0.04f, 0.1f, 0.75f};
    auto& window = root.gameObject().AddComponent<CustomizationWindow>();

    auto& panel = UiLook::Fill("Panel", root, 24.0f);
    // Replaces the even margin of 24 with 24 at the sides, 40 below and 150 above. The top strip
    // leaves room for the ribbon and the close button, which stick out over the panel's upper
    // edge.
    panel.SetOffsets({24.0f, 40.0f}, {-24.0f, -150.0f});
    UiLook::AddPanel(panel, UiLook::PanelWindow);
    auto& ribbon = UiLook::Rect("TitleRibbon", panel, {0.5f, 1.0f}, {620.0f, 130.0f}, {0.0f, 40.0f});
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(3)).RaycastTarget = false;
    // The depot view lives on the panel, not on the window's root; its title is set here and its
    // slot container at the end of Build.
    auto& depot = panel.gameObject().AddComponent<TrainDepotView>();
    depot._depotText = &UiLook::AddLabel(ribbon, "Title", LocKeys::TrainDepot(), UiLook::TextWindowTitle, {580.0f, 110.0f});
    depot._depotText->Settings.AutoSize = true;
    depot._depotText->Settings.MaxSize = 72.0f;
    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Red;
    close.Size = {110.0f, 110.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-20.0f, 20.0f};
    close.Icon = "ui/icon_close";
    close.IconSize = 64.0f;
    window._closeButton = &ButtonBuilder::Create(panel, "CloseButton", close);

    // The live picture of the selected skin.
    auto& stage = UiLook::Rect("Preview", panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {980.0f, 640.0f}, {0.0f, -100.0f});
    UiLook::AddPanel(stage, UiLook::PanelInset).RaycastTarget = false;
    auto& pictureRect = UiLook::Fill("Picture", stage, 8.0f);
    // Has no texture yet: CustomizationWindow::SetRT supplies it through the panel's Image
    // pointer.
    auto& picture = pictureRect.gameObject().AddComponent<Engine::Ui::RawImage>();
    picture.RaycastTarget = false;
    auto& preview = stage.gameObject().AddComponent<SkinPreviewPanel>();
    preview.Image = &picture;
    // Lighter than the slots' fade, 0.35 against 0.55 alpha, so the picture of a locked skin stays
    // easier to see.
    preview._fade = &Shade(stage, "Fade", {0.05f, 0.07f, 0.14f, 0.35f});
    auto& lock = UiLook::Rect("Lock", stage, {1.0f, 1.0f}, {100.0f, 100.0f}, {-70.0f, -70.0f});
    UiLook::AddIcon(lock, "ui/icon_lock").RaycastTarget = false;
    preview._lockIcon = &lock.gameObject();
    auto& bonuses = UiLook::Rect("Bonuses", stage, {0.0f, 1.0f}, {0.0f, 1.0f}, {460.0f, 250.0f}, {20.0f, -20.0f});
    // Three preview rows fit the column: 3 * 72 + 2 * 10 = 236 of 250.
    auto& column = bonuses.gameObject().AddComponent<Engine::Ui::VerticalLayoutGroup>();
    column.Spacing = 10.0f;
    column.ForceExpandWidth = false;
    column.ForceExpandHeight = false;
    preview._bonusesContainer = &bonuses;
    auto& explanation = UiLook::Rect("LockExplanation", stage, {0.5f, 0.0f}, {900.0f, 150.0f}, {0.0f, 95.0f});
    UiLook::AddPanel(explanation, UiLook::PanelDark).RaycastTarget = false;
    preview._lockExplanation = &explanation.gameObject();
    preview._lockExplanationTitleText = &Label(explanation, "Title", "", UiLook::TextHudValue, {860.0f, 70.0f}, {0.0f, 30.0f},
                                               {0.5f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f});
    preview._lockExplanationProgressText = &Label(explanation, "Progress", "", UiLook::TextHudLabel, {400.0f, 50.0f},
                                                  {0.0f, -38.0f}, {0.5f, 0.5f}, {1.0f, 0.92f, 0.45f, 1.0f});
    // Stays hidden until SkinPreviewPanel::Show has an unlock title to put in it.
    explanation.gameObject().SetActive(false);

    // The action under the picture.
    auto& action = UiLook::Rect("Action", panel, {0.5f, 1.0f}, {520.0f, 140.0f}, {0.0f, -830.0f});
    auto& interact = action.gameObject().AddComponent<SkinInteractButton>();
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Green;
    spec.Size = {480.0f, 130.0f};
    // A blank caption to begin with; the real one arrives through SkinInteractButton::SetText.
    spec.Text = " ";
    interact._button = &ButtonBuilder::Create(action, "Button", spec);
    if (auto* text = interact._button->Label()) {
        text->Settings.AutoSize = true;
        text->Settings.MaxSize = 60.0f;
    }
    // Occupies the same spot as the button. SetState shows one and hides the other, so they are
    // not seen together.
    interact._selectedText = &Label(action, "Selected", LocKeys::Selected(), UiLook::TextWindowTitle, {480.0f, 120.0f},
                                    {0.0f, 0.0f}, {0.5f, 0.5f}, {0.25f, 0.62f, 0.25f, 1.0f});
    // SetState falls back to the first entry for a state without one, so the order matters at the
    // front. Equipped is left out because the button is hidden in that state and its style does
    // not show.
    interact._states = {{SkinButtonState::PurchaseIap, UIButton::ButtonStyle::Yellow},
                        {SkinButtonState::PurchaseGems, UIButton::ButtonStyle::Blue},
                        {SkinButtonState::GetNoAdsPass, UIButton::ButtonStyle::Purple},
                        {SkinButtonState::Locked, UIButton::ButtonStyle::Gray},
                        {SkinButtonState::WatchAds, UIButton::ButtonStyle::Green},
                        {SkinButtonState::Free, UIButton::ButtonStyle::Green},
                        {SkinButtonState::Owned, UIButton::ButtonStyle::Green}};
    preview.InteractButton = &interact;

    // The grid of every skin, scrolled under the action.
    auto& viewport = UiLook::Fill("Viewport", panel, 0.0f);
    // The top offset follows from what is stacked above, measured down from the panel's top: the
    // stage from 100 to 740, then the action row from 760 to 900 (centre 830, height 140), then
    // the grid at 920. Changing one height means moving everything below it.
    viewport.SetOffsets({20.0f, 20.0f}, {-20.0f, -920.0f});
    UiLook::AddPanel(viewport, UiLook::PanelInset);
    viewport.gameObject().AddComponent<Engine::Ui::RectMask>();
    auto& content = UiLook::Rect("Slots", viewport, {0.5f, 1.0f}, {0.5f, 1.0f}, {980.0f, 4000.0f}, {0.0f, 0.0f});
    // Stretches the content to the viewport's width and hangs it from the top edge, replacing the
    // fixed width of 980. The offsets make it 4000 tall, enough for eleven full rows: 11 * 330 +
    // 10 * 18 = 3810 plus padding.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetOffsets({0.0f, -4000.0f}, {0.0f, 0.0f});
    auto& grid = content.gameObject().AddComponent<Engine::Ui::GridLayoutGroup>();
    // Three columns need 3 * 300 + 2 * 18 + 2 * 22 = 980 units across; a narrower viewport has no
    // room for the third.
    grid.CellSize = {SlotWidth, SlotHeight};
    grid.Spacing = {18.0f, 18.0f};
    grid.Pad = {22.0f, 22.0f, 20.0f, 20.0f};
    grid.ChildAlignment = Engine::Ui::Alignment::UpperCenter;
    auto& scroll = viewport.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.Content = &content;
    scroll.Viewport = &viewport;
    scroll.Horizontal = false;
    scroll.Vertical = true;
    depot._slotsRoot = &content;

    window.Depot = &depot;
    window.Preview = &preview;
    // Matches the window's initial closed flag. Were the root left active, the window would be
    // visible while IsOpen returned false, and Hide would return without closing it.
    root.gameObject().SetActive(false);
    return window;
}

}  // namespace Game::Runtime::UI
