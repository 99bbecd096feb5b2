/*
 * Builds the fail window and connects its buttons to callbacks that can be replaced for each
 * showing. BuildTemplate creates the widgets, OnInit writes the fixed button texts and subscribes
 * to the presses, and PostInit then supplies the texts, banner and callbacks of one failure.
 * Whether the ad button shows is decided in one place, RefreshAdsButton, which runs on PostInit,
 * on enabling and on a change of the player's features.
 */
#include "hud/windows/quests/EventQuestFailWindow.h"

#include "economy/features/PlayerFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "hud/windows/quests/EventQuestBanner.h"

namespace Game::Runtime::UI {

using Util::Extensions::LocalizationExtension;
using Util::Extensions::SumExtensions;

void EventQuestFailWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {900.0f, 980.0f});
    auto& window = root.AddComponent<EventQuestFailWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._titleText = frame.Title;
    const EventQuestBanner banner = EventQuestBanner::Build(*frame.Body, {0.0f, -20.0f});
    window._banner = banner.Picture;
    window._bannerIcon = banner.Icon;
    window._descriptionText = &UiLook::AddLabel(*frame.Body, "Description", "", UiLook::TextWindowBody,
                                                {800.0f, 160.0f}, {0.0f, -400.0f}, {0.5f, 1.0f});
    ButtonSpec gems;
    gems.Style = UIButton::ButtonStyle::Green;
    gems.Size = {370.0f, 130.0f};
    gems.Anchor = {0.5f, 0.0f};
    // The two buttons are 370 wide and their positions lie 390 apart, which leaves a gap of 20
    // between them.
    gems.Position = {-195.0f, 60.0f};
    gems.Text = " ";
    window._gemsButton = &ButtonBuilder::Create(*frame.Body, "GemsButton", gems);
    // The copy keeps the size, the anchor and the blank text; only style and position differ.
    ButtonSpec ads = gems;
    ads.Style = UIButton::ButtonStyle::Purple;
    ads.Position = {195.0f, 60.0f};
    window._adsButton = &ButtonBuilder::Create(*frame.Body, "AdsButton", ads);
    window._eventQuestBannerProvider = Gameplay::UI::Util::EventQuestBannerProvider::Default();
}

void EventQuestFailWindow::OnInit() {
    // Both the container and the service may be missing. The pointer is then null and the ad
    // button stays visible.
    _playerFeatures = _diContainer ? _diContainer->TryResolve<Services::Economy::PlayerFeatures>() : nullptr;
    if (_gemsButton) {
        _gemsButton->SetText(SumExtensions::GetGemsPrice(GemsPrice));
        // The press looks up the stored callback when it happens, so one subscription serves
        // whatever PostInit sets later.
        _presses += _gemsButton->PressButtonEvent.Subscribe([this] { GemsClick(); });
    }
    if (_adsButton) {
        _adsButton->SetText(LocalizationExtension::AdsButtonText());
        _presses += _adsButton->PressButtonEvent.Subscribe([this] { AdsClick(); });
    }
    // A close that raises this event counts as declining, just like a direct CloseClick.
    _presses += OnCloseEvent.Subscribe([this](BaseUIWindow&) { CloseClick(); });
}

void EventQuestFailWindow::PostInit(const std::string& title, const std::string& description,
                                    const Data::Configs::EventPlace& place, Click gemsClick, Click adsClick,
                                    Click closeClick) {
    if (_titleText) _titleText->SetText(title);
    if (_descriptionText) _descriptionText->SetText(description);
    _gemsClick = std::move(gemsClick);
    _adsClick = std::move(adsClick);
    _closeClick = std::move(closeClick);
    EventQuestBanner::Apply(_eventQuestBannerProvider.GetSprite(place), _banner, _bannerIcon);
    RefreshAdsButton();
}

std::string EventQuestFailWindow::Description() const {
    return _descriptionText ? _descriptionText->GetText() : std::string();
}

void EventQuestFailWindow::RefreshAdsButton() {
    // Hidden only when the features are known and say that ads are skipped.
    if (_adsButton) _adsButton->gameObject().SetActive(!(_playerFeatures && _playerFeatures->SkipAds()));
}

void EventQuestFailWindow::OnEnable() {
    // Assigning replaces the former subscription. The refresh after it picks up changes made while
    // the window was disabled and not listening.
    if (_playerFeatures) _featuresSubscription = _playerFeatures->OnStateChanged.Subscribe([this] { RefreshAdsButton(); });
    RefreshAdsButton();
}

void EventQuestFailWindow::OnDisable() { _featuresSubscription.Reset(); }

}  // namespace Game::Runtime::UI
