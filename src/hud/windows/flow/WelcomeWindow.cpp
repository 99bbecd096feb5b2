/*
 * Builds the welcome card in code, fills it and closes it. BuildTemplate lays out the parts with
 * empty texts and keeps pointers to them; OnInit puts in the fixed localized words and wires the
 * two buttons; PostInit then brings what differs per location: its name, its picture and whether
 * the skin offer is there. Both buttons end in Close(true), the skin button after running the
 * caller's action.
 */
#include "hud/windows/flow/WelcomeWindow.h"

#include "platform/core/GameObject.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "flow/ui/LocationPreviews.h"
#include "economy/ui/shop/StickerView.h"

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {
// The full card, with the skin block. PostInit starts from this size and takes 260 off the height
// when there is no skin to offer.
constexpr glm::vec2 PanelSize{880.0f, 1240.0f};
constexpr glm::vec4 Accent{0.16f, 0.42f, 0.78f, 1.0f};
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
}  // namespace

void WelcomeWindow::BuildTemplate(Engine::GameObject& root) {
    // Built without a close button, so SetParts gets null for it below.
    const WindowFrame frame = WindowLayout::Build(root, "", PanelSize, /*withClose=*/false);
    auto& window = root.AddComponent<WelcomeWindow>();
    window.SetParts(*frame.Container, nullptr);
    window._titleText = frame.Title;
    auto& body = *frame.Body;

    window._locationName = &UiLook::AddLabel(body, "LocationName", "", UiLook::TextWindowTitle, {760.0f, 90.0f},
                                             {0.0f, -20.0f}, {0.5f, 1.0f});
    window._locationName->Color = Accent;
    // The font size adapts so that a long name fits the 760 by 90 box, with 64 as the largest
    // size.
    window._locationName->Settings.AutoSize = true;
    window._locationName->Settings.MaxSize = 64.0f;

    auto& picture = UiLook::Rect("Preview", body, {0.5f, 1.0f}, {720.0f, 405.0f}, {0.0f, -120.0f});
    window._preview = &picture.gameObject().AddComponent<Engine::Ui::Image>();
    window._preview->RaycastTarget = false;
    // Hangs on the picture's top right corner and reaches past it, 10 to the right and 20 up.
    auto& sticker = UiLook::Rect("Sticker", picture, {1.0f, 1.0f}, {170.0f, 64.0f}, {10.0f, 20.0f});
    UiLook::AddPanel(sticker, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Red))).RaycastTarget = false;
    window._stickerView = &sticker.gameObject().AddComponent<StickerView>();
    window._stickerView->_stickerText = &UiLook::AddLabel(sticker, "Text", "", UiLook::TextBadge, {160.0f, 58.0f});

    window._description = &UiLook::AddLabel(body, "Description", "", UiLook::TextWindowBody, {740.0f, 80.0f},
                                            {0.0f, -540.0f}, {0.5f, 1.0f});
    window._description->Color = Ink;

    // The location's own train, when it was unlocked just now.
    auto& skin = UiLook::Rect("SkinBlock", body, {0.5f, 1.0f}, {760.0f, 230.0f}, {0.0f, -600.0f});
    UiLook::AddPanel(skin, UiLook::PanelInset, {0.85f, 0.93f, 1.0f, 1.0f}).RaycastTarget = false;
    window._skinBlock = &skin.gameObject();
    // Left to right, each clear of the next: the train (30..220), the words (236..500), the button (516..736).
    auto& skinPicture = UiLook::Rect("SkinPreview", skin, {0.0f, 0.5f}, {190.0f, 190.0f}, {30.0f, 0.0f});
    window._skinPreview = &skinPicture.gameObject().AddComponent<Engine::Ui::Image>();
    window._skinPreview->RaycastTarget = false;
    window._skinUnlockedText = &UiLook::AddLabel(skin, "SkinUnlocked", "", UiLook::TextWindowTitle, {264.0f, 150.0f},
                                                 {236.0f, 0.0f}, {0.0f, 0.5f});
    window._skinUnlockedText->Color = Ink;
    window._skinUnlockedText->Settings.AutoSize = true;
    window._skinUnlockedText->Settings.MaxSize = 44.0f;
    ButtonSpec use;
    use.Style = UIButton::ButtonStyle::Yellow;
    use.Size = {220.0f, 120.0f};
    use.Anchor = {1.0f, 0.5f};
    use.Position = {-24.0f, 0.0f};
    use.Text = " ";
    window._useSkinButton = &ButtonBuilder::Create(skin, "UseSkinButton", use);

    // The way on: a green button face.
    auto& next = UiLook::Rect("ContinueButton", body, {0.5f, 0.0f}, {480.0f, 150.0f}, {0.0f, 70.0f});
    UiLook::AddPanel(next, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Green)));
    window._continueButton = &next.gameObject().AddComponent<Engine::Ui::Button>();
    window._continueText = &UiLook::AddLabel(next, "Text", "", UiLook::ButtonTextLookName(static_cast<int>(UIButton::ButtonStyle::Green)),
                                             {440.0f, 110.0f}, {0.0f, 6.0f});
    // The label lies over the button, so it must let the press through to it.
    window._continueText->RaycastTarget = false;
}

// Each part is checked before use, so a window lacking one skips just that part. The handlers
// capture this, so the bag that holds them must not outlive the window.
void WelcomeWindow::OnInit() {
    if (_continueButton) _presses += _continueButton->OnClick.Subscribe([this] { Close(true); });
    if (_useSkinButton) _presses += _useSkinButton->PressButtonEvent.Subscribe([this] { SkinUseClick(); });
    if (_titleText) _titleText->SetText(LocKeys::NewLocation());
    if (_continueText) _continueText->SetText(LocKeys::Continue());
    if (_stickerView) _stickerView->Show(LocKeys::NewExcl());
    if (_useSkinButton) _useSkinButton->SetText(LocKeys::Use());
    if (_skinUnlockedText) _skinUnlockedText->SetText(LocKeys::SkinUnlocked());
}

// Needs the parts from BuildTemplate. A picture that cannot be found leaves its image as it was,
// and an empty useSkinClick makes the skin button just close the window.
void WelcomeWindow::PostInit(const WelcomeSettings& settings, std::function<void()> useSkinClick) {
    if (_locationName) _locationName->SetText(settings.LocationName);
    if (_preview)
        if (const auto* sprite = LocationPreviews::Find(settings.Preview)) _preview->SetSprite(sprite);
    // Goes together with the height below: 1240 with the skin, 1240 - 260 = 980 without, which
    // takes out the block's 230 and 30 of spacing.
    if (_skinBlock) _skinBlock->SetActive(settings.WithSkin);
    // Without the skin the card closes up under the picture.
    if (Container()) Container()->SetSize({PanelSize.x, settings.WithSkin ? PanelSize.y : PanelSize.y - 260.0f});
    if (settings.WithSkin && _skinPreview)
        if (const auto* sprite = Engine::SpriteAtlas::Default().Find(settings.SkinPreview)) _skinPreview->SetSprite(sprite);
    _skinUseClick = std::move(useSkinClick);
}

// The action runs before Close, while the window and the stored function are sure to be there.
void WelcomeWindow::SkinUseClick() {
    if (_skinUseClick) _skinUseClick();
    Close(true);
}

// Reads the flag that PostInit sets, so it says nothing about the offer before that call; false
// when there is no block.
bool WelcomeWindow::IsSkinBlockShown() const { return _skinBlock && _skinBlock->ActiveSelf(); }

}  // namespace Game::Runtime::UI
