/*
 * Builds and runs the offer window with two options side by side, one for an ad and one for gems.
 * BuildTemplate makes the parts and stores their pointers, OnCreated writes the texts and prices
 * from TimeWarpConfig, and OnInit passes button presses on as the window's two events. The window
 * itself neither pays nor grants anything: that is up to whoever subscribes to the events.
 */
#include "economy/ui/shop/TimeWarpOfferWindow.h"

#include "economy/timewarp/TimeWarpConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

using Services::Economy::TimeWarpConfig;
using Util::Extensions::SumExtensions;

namespace {
// A text of the table with its "{0}"; a broken one shows as it stands.
std::string FormatText(const std::string& format, int32_t value) {
    // The format comes from the text table at run time, so fmt can't check it when compiling and
    // throws on a bad one instead. With the value 3, "for {0} min" gives "for 3 min", while "for
    // {1} min" throws, as there is one argument, and is returned unchanged after a warning.
    try {
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error& e) {
        Engine::Log::Warning("[TimeWarpOfferWindow] Bad format text '{}': {}", format, e.what());
        return format;
    }
}

// One option: a card with its pack title over a clock and the button that takes it.
UIButton& BuildOption(Engine::Ui::RectTransform& body, const char* name, float x, UIButton::ButtonStyle style,
                      Engine::Ui::Text*& title, Engine::GameObject*& panel) {
    // The cards are 380 wide and centred at plus and minus 205, which leaves a gap of 30 between
    // them.
    auto& card = UiLook::Rect(name, body, {0.5f, 0.0f}, {380.0f, 430.0f}, {x, 60.0f});
    UiLook::AddPanel(card, UiLook::PanelInset).RaycastTarget = false;
    title = &UiLook::AddLabel(card, "PackTitle", "", UiLook::TextWindowTitle, {340.0f, 80.0f}, {0.0f, -60.0f}, {0.5f, 1.0f});
    auto& clock = UiLook::Rect("Clock", card, {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 20.0f});
    UiLook::AddIcon(clock, 13).RaycastTarget = false;
    ButtonSpec spec;
    spec.Style = style;
    spec.Size = {320.0f, 116.0f};
    spec.Anchor = {0.5f, 0.0f};
    spec.Position = {0.0f, 30.0f};
    spec.Text = " ";
    // Hands back the whole card, so hiding the option takes its title, clock and button along.
    panel = &card.gameObject();
    return ButtonBuilder::Create(card, "Button", spec);
}
}  // namespace

void TimeWarpOfferWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 820.0f});
    auto& window = root.AddComponent<TimeWarpOfferWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._titleText = frame.Title;
    window._descriptionText = &UiLook::AddLabel(*frame.Body, "Description", "", UiLook::TextWindowBody,
                                                {800.0f, 110.0f}, {0.0f, -90.0f}, {0.5f, 1.0f});
    window._descriptionText->Settings.Bold = true;
    // Receives the gems card, which BuildOption always hands out, and is then dropped, because the
    // ad option is the one that can be hidden.
    Engine::GameObject* gemsPanel = nullptr;
    window._adsButton = &BuildOption(*frame.Body, "AdsPack", -205.0f, UIButton::ButtonStyle::Green,
                                     window._adsPackTitleText, window._adsPanel);
    window._gemsButton = &BuildOption(*frame.Body, "GemsPack", 205.0f, UIButton::ButtonStyle::Blue,
                                      window._gemsPackTitleText, gemsPanel);
}

void TimeWarpOfferWindow::OnCreated() {
    const int32_t minutes = TimeWarpConfig::Hud::Warp.Minutes;
    if (_titleText) _titleText->SetText(LocKeys::TimeWarp());
    if (_descriptionText)
        _descriptionText->SetText(FormatText(LocKeys::GetResourcesAndCoinsFor0(), minutes));
    if (_gemsButton) _gemsButton->SetText(SumExtensions::GetGemsPrice(TimeWarpConfig::Hud::GemsPrice));
    if (_adsButton) _adsButton->SetText("<sprite=5> " + LocKeys::Free());
    if (_gemsPackTitleText)
        _gemsPackTitleText->SetText(
            SumExtensions::GetWhiteGreenText(LocKeys::Pack(), fmt::format(" X{0}", TimeWarpConfig::Hud::GemsPackSize)));
    if (_adsPackTitleText)
        _adsPackTitleText->SetText(
            SumExtensions::GetWhiteGreenText(LocKeys::Get(), fmt::format(" X{0}", TimeWarpConfig::Hud::AdsPackSize)));
}

void TimeWarpOfferWindow::OnInit() {
    // The handlers capture this, so the subscriptions are kept in the window's own bag rather than
    // outliving the call unowned.
    if (_adsButton) _presses += _adsButton->PressButtonEvent.Subscribe([this] { OnAdsClicked(); });
    if (_gemsButton) _presses += _gemsButton->PressButtonEvent.Subscribe([this] { OnGemsClicked(); });
}

void TimeWarpOfferWindow::SetAdsAvailable(bool available) {
    // Hides the card and leaves the gems card where it is; the layout is not centred again.
    if (_adsPanel) _adsPanel->SetActive(available);
}

// Reads the card's own switch, the one SetAdsAvailable sets, and gives false when there is no
// card.
bool TimeWarpOfferWindow::IsAdsOptionShown() const { return _adsPanel && _adsPanel->ActiveSelf(); }

}  // namespace Game::Runtime::UI
