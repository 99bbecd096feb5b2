/*
 * Builds and runs the consent notice: a dimmed layer with a card, a sentence with two links and a
 * confirm button. Awake registers the notice with the consent flow and fills the texts; Show
 * stores the caller's action and reveals the layer; the button leads to Hide, which runs that
 * action. Taps on the sentence are matched to a link id and open the matching page. One static
 * pointer, shared by Awake, OnDestroy and Instance, holds the current notice.
 */
#include "hud/windows/online/GdprWindow.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/consent/ConsentService.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"

#include <fmt/format.h>

namespace Game::Runtime::Gameplay::UI {

using Runtime::UI::ButtonBuilder;
using Runtime::UI::ButtonSpec;

using Runtime::UI::UIButton;
using Runtime::UI::UiLook;

namespace {
// Returns a reference to the pointer itself, so callers can also assign through it; it starts as
// null.
GdprWindow*& Registered() {
    static GdprWindow* instance = nullptr;
    return instance;
}

// Closes the tags of LinkOpen in reverse order, so the two must be changed together.
constexpr const char* LinkClose = "</u></color></link>";

// The id written here is what FindLink is expected to hand back on a tap, so it must be one of the
// two that OnPointerClick compares with.
std::string LinkOpen(const char* id) { return fmt::format("<link=\"{}\"><color=#FFFD00><u>", id); }

std::string LinksSentence() {
    const std::string text = ::LocKeys::IHaveReadThe0PrivacyPolicy();
    try {
        // Arguments 0 and 1 wrap the privacy link, 2 and 3 the terms link, so a translation can
        // swap the links by numbering its places. The text is known only at run time, so a
        // malformed one throws here instead of failing to compile.
        return fmt::format(fmt::runtime(text), LinkOpen(GdprWindow::PrivacyLinkId), LinkClose,
                           LinkOpen(GdprWindow::TermsLinkId), LinkClose);
    } catch (const fmt::format_error&) {
        Engine::Log::Warning("[GdprWindow] The consent sentence has no place for its links; shown without them");
        return text;
    }
}
}  // namespace

GdprWindow& GdprWindow::Build(Engine::Ui::RectTransform& parent) {
    UiLook::Install();
    auto& root = UiLook::Fill("GdprWindow", parent);
    auto& notice = root.gameObject().AddComponent<GdprWindow>();
    auto& window = UiLook::Fill("Window", root);
    auto& dim = window.gameObject().AddComponent<Engine::Ui::Image>();
    dim.Color = {0.02f, 0.04f, 0.09f, 0.7f};
    // Only this child is switched on and off. The component sits on the root above it, so hiding
    // the layer does not deactivate the notice itself.
    notice._window = &window.gameObject();

    auto& card = UiLook::Rect("Card", window, {0.5f, 0.5f}, {880.0f, 760.0f});
    UiLook::AddPanel(card, UiLook::PanelDark, {0.12f, 0.2f, 0.36f, 1.0f}).RaycastTarget = false;
    auto& shield = UiLook::Rect("Icon", card, {0.5f, 1.0f}, {130.0f, 130.0f}, {0.0f, -40.0f});
    UiLook::AddIcon(shield, "ui/icon_shield").RaycastTarget = false;
    notice._titleText = &UiLook::AddLabel(card, "Title", "", UiLook::TextHudValue, {800.0f, 90.0f}, {0.0f, -190.0f},
                                          {0.5f, 1.0f});
    notice._titleText->RaycastTarget = false;
    // The sentence takes the taps: the links in it open the maker's pages.
    notice._linksText = &UiLook::AddLabel(card, "Links", "", UiLook::TextHudLabel, {780.0f, 230.0f}, {0.0f, -290.0f},
                                          {0.5f, 1.0f});
    notice._linksText->Settings.Wrap = true;
    notice._linksText->Settings.AutoSize = true;
    notice._linksText->Settings.MaxSize = 46.0f;
    ButtonSpec confirm;
    confirm.Style = UIButton::ButtonStyle::Green;
    confirm.Size = {520.0f, 130.0f};
    confirm.Anchor = {0.5f, 0.0f};
    confirm.Position = {0.0f, 60.0f};
    confirm.Text = "Confirm";
    notice._confirmButton = &ButtonBuilder::Create(card, "ConfirmButton", confirm);
    notice._confirmButtonText = notice._confirmButton->Label();
    window.gameObject().SetActive(false);
    return notice;
}

GdprWindow* GdprWindow::Instance() {
    // A find is stored, so the search is repeated only while nothing is registered.
    if (!Registered()) Registered() = Engine::SceneManager::FindObjectOfType<GdprWindow>(true);
    return Registered();
}

void GdprWindow::Awake() {
    Registered() = this;
    Services::Consent::ConsentService::RegisterNotice(this);
    if (_confirmButton) _confirmSubscription = _confirmButton->PressButtonEvent.Subscribe([this] { Hide(); });
    if (_titleText) _titleText->SetText(::LocKeys::TermsOfService());
    if (_linksText) _linksText->SetText(LinksSentence());
    if (_confirmButtonText) _confirmButtonText->SetText(::LocKeys::Confirm());
}

void GdprWindow::OnDestroy() {
    // A newer notice may have taken the place in its own Awake; an older one going away must not
    // clear it.
    if (Registered() == this) Registered() = nullptr;
    Services::Consent::ConsentService::UnregisterNotice(this);
}

// A later Show replaces the action of an earlier one.
void GdprWindow::Show(std::function<void()> confirm) {
    _confirmAction = std::move(confirm);
    if (_window) _window->SetActive(true);
}

void GdprWindow::Hide() {
    // The action runs while the notice is still up; with an empty one the notice just hides.
    if (_confirmAction) _confirmAction();
    if (_window) _window->SetActive(false);
}

bool GdprWindow::IsShown() const { return _window && _window->ActiveSelf(); }

std::string GdprWindow::TermsLink() { return Engine::ServiceSettings::GetString({"Consent", "TermsLink"}); }
std::string GdprWindow::PrivacyLink() { return Engine::ServiceSettings::GetString({"Consent", "PrivacyLink"}); }

void GdprWindow::OnPointerClick(Engine::Ui::PointerEventData& data) {
    if (!_linksText) return;
    const auto link = _linksText->FindLink(data.Position);
    if (!link) return;
    if (*link == TermsLinkId) Engine::Application::OpenURL(TermsLink());
    else if (*link == PrivacyLinkId) Engine::Application::OpenURL(PrivacyLink());
}

}  // namespace Game::Runtime::Gameplay::UI
