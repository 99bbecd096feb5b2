/*
 * Shows a reached level, what it opened and the rewards for it, with one button to multiply the
 * rewards and one to decline. BuildTemplate makes the fixed layout with empty containers,
 * OnCreated sets the constant texts and subscribes the buttons, and PostInit fills in the data of
 * one level-up. PostInit may be called again: it replaces the callbacks and rebuilds the reward
 * tiles. The kind of data passed decides whether the station row or the location picture is
 * visible.
 */
#include "hud/windows/flow/LevelUpWindow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/LocalizationExtension.h"
#include "shared/texts/SumExtensions.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/elements/ResourceItems.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "hud/windows/flow/FlowTexts.h"
#include "flow/ui/LocationPreviews.h"

#include <algorithm>
#include <string>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;
using Util::Extensions::LocalizationExtension;
using Util::Extensions::SumExtensions;

namespace {
constexpr glm::vec2 PanelSize{900.0f, 1420.0f};
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
constexpr glm::vec4 Accent{0.16f, 0.42f, 0.78f, 1.0f};
constexpr float RewardWidth = 230.0f;
constexpr float StationWidth = 250.0f;

// The list of children is copied first, because destroying a child changes the list being walked.
// Destruction is immediate, so tiles built right afterwards don't share the container with the old
// ones and the count methods give the new number.
void DestroyChildren(RectTransform* container) {
    if (!container) return;
    const auto children = container->transform().Children();
    for (auto* child : children) Engine::GameObject::DestroyImmediate(&child->gameObject());
}

// One reward: its icon over its amount on a recessed tile.
ResourceRewardItem& BuildRewardItem(RectTransform& parent, size_t index, size_t count) {
    // Centres the tiles around x = 0 with a step of 250. Three rewards land at -250, 0 and 250,
    // and a single one at 0. The casts come before the subtraction because size_t is unsigned and
    // would wrap below zero.
    const float x = (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) * 0.5f) * (RewardWidth + 20.0f);
    auto& tile = UiLook::Rect("Reward" + std::to_string(index), parent, {0.5f, 0.5f}, {RewardWidth, 170.0f}, {x, 0.0f});
    UiLook::AddPanel(tile, UiLook::PanelInset).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", tile, {0.5f, 1.0f}, {84.0f, 84.0f}, {0.0f, -16.0f});
    auto& icon = UiLook::AddIcon(iconRect, 0);
    icon.RaycastTarget = false;
    auto& count_ = UiLook::AddLabel(tile, "Count", "", UiLook::TextWindowTitle, {RewardWidth - 20.0f, 60.0f},
                                    {0.0f, 16.0f}, {0.5f, 0.0f});
    count_.Color = Accent;
    count_.Settings.AutoSize = true;
    count_.Settings.MaxSize = 50.0f;
    // The component is added last, when both parts it is given already exist.
    auto& item = tile.gameObject().AddComponent<ResourceRewardItem>();
    item.SetParts(&icon, &count_);
    return item;
}

// One station of the new line: what it produces beside its name.
LevelUpStationResource& BuildStationRow(RectTransform& parent, size_t index, size_t count) {
    // A long line shares the row's width out.
    const float n = static_cast<float>(count);
    // The width is what remains of 800 after the gaps of 16, capped at StationWidth. Three
    // stations would get 256 and are held at 250; four get (800 - 48) / 4 = 188. The count must be
    // at least 1, which holds because the only caller is a loop over the stations.
    const float width = std::min(StationWidth, (800.0f - 16.0f * (n - 1.0f)) / n);
    // Four stations of width 188 step by 204 and sit at -306, -102, 102 and 306. The outer edges
    // then fall at -400 and 400, just filling the row.
    const float x = (static_cast<float>(index) - (n - 1.0f) * 0.5f) * (width + 16.0f);
    auto& tile = UiLook::Rect("Station" + std::to_string(index), parent, {0.5f, 0.5f}, {width, 210.0f}, {x, 0.0f});
    UiLook::AddPanel(tile, UiLook::PanelInset, {0.85f, 0.93f, 1.0f, 1.0f}).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Produce", tile, {0.5f, 1.0f}, {80.0f, 80.0f}, {0.0f, -14.0f});
    auto& icon = UiLook::AddIcon(iconRect, 0);
    icon.RaycastTarget = false;
    // The name's box follows the tile's width, and the automatic size shrinks longer names, so a
    // crowded row stays inside its tiles.
    auto& name = UiLook::AddLabel(tile, "Name", "", UiLook::TextWindowBody, {width - 16.0f, 100.0f}, {0.0f, 12.0f},
                                  {0.5f, 0.0f});
    name.Color = Ink;
    name.Settings.AutoSize = true;
    name.Settings.MaxSize = 34.0f;
    auto& row = tile.gameObject().AddComponent<LevelUpStationResource>();
    row.SetParts(&icon, &name);
    return row;
}

// Both headings come from here, so they share one size and differ only in position. They start
// empty and get their words in OnCreated.
Engine::Ui::Text& Caption(RectTransform& body, const char* name, float y, glm::vec4 color) {
    auto& text = UiLook::AddLabel(body, name, "", UiLook::TextWindowTitle, {780.0f, 70.0f}, {0.0f, y}, {0.5f, 1.0f});
    text.Color = color;
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = 52.0f;
    return text;
}

}  // namespace

void LevelUpWindow::BuildTemplate(Engine::GameObject& root) {
    // No close button: the window answers through its two buttons (a tap outside counts as "no thanks").
    const WindowFrame frame = WindowLayout::Build(root, "", PanelSize, /*withClose=*/false);
    auto& window = root.AddComponent<LevelUpWindow>();
    // The frame was built without a close button, so null is passed in its place.
    window.SetParts(*frame.Container, nullptr);
    window._levelUpText = frame.Title;
    auto& body = *frame.Body;

    // The new level on a big star.
    auto& star = UiLook::Rect("LevelStar", body, {0.5f, 1.0f}, {170.0f, 170.0f}, {0.0f, -10.0f});
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    // The "1" is replaced by the real level in PostInit.
    window._levelText = &UiLook::AddLabel(star, "Level", "1", UiLook::TextHudValue, {150.0f, 90.0f}, {0.0f, -8.0f});
    window._levelText->Settings.AutoSize = true;
    window._levelText->Settings.MaxSize = 72.0f;

    window._nowAvailableText = &Caption(body, "NowAvailable", -190.0f, Ink);

    // What opened: the stations of the new line, or the next location's picture.
    window._stationsContainer = &UiLook::Rect("Stations", body, {0.5f, 1.0f}, {800.0f, 210.0f}, {0.0f, -275.0f});
    // It covers nearly the same place as the station row, which works because PostInit shows one
    // of the two and hides the other.
    auto& location = UiLook::Rect("Location", body, {0.5f, 1.0f}, {560.0f, 380.0f}, {0.0f, -270.0f});
    window._locationContainer = &location.gameObject();
    auto& preview = UiLook::Rect("Preview", location, {0.5f, 1.0f}, {480.0f, 270.0f}, {0.0f, 0.0f});
    window._locationPreview = &preview.gameObject().AddComponent<Engine::Ui::Image>();
    window._locationPreview->RaycastTarget = false;
    window._locationNameText = &UiLook::AddLabel(location, "Name", "", UiLook::TextWindowTitle, {540.0f, 120.0f},
                                                 {0.0f, 0.0f}, {0.5f, 0.0f});
    window._locationNameText->Color = Accent;
    window._locationNameText->Settings.AutoSize = true;
    window._locationNameText->Settings.MaxSize = 48.0f;
    auto& sticker = UiLook::Rect("New", location, {1.0f, 1.0f}, {150.0f, 60.0f}, {-10.0f, 14.0f});
    // The sticker borrows the red button's background; the style is cast because the sprite lookup
    // takes a number.
    UiLook::AddPanel(sticker, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Red))).RaycastTarget = false;
    window._newText = &UiLook::AddLabel(sticker, "Text", "", UiLook::TextBadge, {140.0f, 54.0f});

    window._rewardsText = &Caption(body, "Rewards", -665.0f, Ink);
    // Left empty here: PostInit builds one tile per reward inside it.
    window._resourceRewardsContainer = &UiLook::Rect("RewardItems", body, {0.5f, 1.0f}, {800.0f, 170.0f}, {0.0f, -745.0f});

    // From here on the parts are anchored to the bottom edge, so y counts upward: the reward line
    // at 275, the multiply button at 115 and the refusal at 15.
    window._rewardXText = &UiLook::AddLabel(body, "RewardX", "", UiLook::TextWindowTitle, {600.0f, 60.0f},
                                            {0.0f, 275.0f}, {0.5f, 0.0f});
    window._rewardXText->Color = Ink;
    ButtonSpec multiply;
    multiply.Style = UIButton::ButtonStyle::Green;
    multiply.Size = {480.0f, 150.0f};
    multiply.Anchor = {0.5f, 0.0f};
    multiply.Position = {0.0f, 115.0f};
    multiply.Text = " ";
    window._multiplyRewardButton = &ButtonBuilder::Create(body, "MultiplyButton", multiply);

    auto& noThanks = UiLook::Rect("NoThanksButton", body, {0.5f, 0.0f}, {380.0f, 90.0f}, {0.0f, 15.0f});
    auto& hit = noThanks.gameObject().AddComponent<Engine::Ui::Image>();
    // Fully transparent: the image draws nothing but gives the button an area that can be tapped.
    hit.Color = {1.0f, 1.0f, 1.0f, 0.0f};
    window._noThanksButton = &noThanks.gameObject().AddComponent<Engine::Ui::Button>();
    window._noThanksText = &UiLook::AddLabel(noThanks, "Text", "", UiLook::TextWindowBody, {380.0f, 90.0f});
    window._noThanksText->Color = {0.45f, 0.42f, 0.38f, 1.0f};
    // The label lies over that area and must not catch the tap meant for the button.
    window._noThanksText->RaycastTarget = false;
}

// The presses are subscribed once, to methods that look up the stored callback when the press
// comes. That lets PostInit swap the callbacks without subscribing again.
void LevelUpWindow::OnCreated() {
    if (_levelUpText) _levelUpText->SetText(LocKeys::LevelUp());
    if (_nowAvailableText) _nowAvailableText->SetText(LocKeys::NowAvailable());
    if (_newText) _newText->SetText(LocKeys::NewExcl());
    if (_rewardsText) _rewardsText->SetText(LocKeys::RewardsExc());
    if (_noThanksText) _noThanksText->SetText(LocKeys::NoThanks());
    if (_multiplyRewardButton)
        _presses += _multiplyRewardButton->PressButtonEvent.Subscribe([this] { ClickMultiply(); });
    if (_noThanksButton) _presses += _noThanksButton->OnClick.Subscribe([this] { ClickNoThanks(); });
}

// Before PostInit the callback is empty, and calling an empty std::function throws, hence the
// test. The window doesn't close itself here; what follows is up to the callback.
void LevelUpWindow::ClickMultiply() {
    if (_multiplyClick) _multiplyClick();
}

void LevelUpWindow::ClickNoThanks() {
    if (_noThanksClick) _noThanksClick();
}

// The callbacks are stored before anything is drawn, so the buttons act for the new level-up from
// then on. An empty function is accepted and makes its button do nothing.
void LevelUpWindow::PostInit(const Data& data, std::function<void()> clickMultiply, std::function<void()> noThanks) {
    _multiplyClick = std::move(clickMultiply);
    _noThanksClick = std::move(noThanks);
    // A multiplier of 3 puts a green "X3" into the placeholder of the localized text. If that text
    // has a broken placeholder, Format returns it unchanged instead of throwing.
    if (_rewardXText)
        _rewardXText->SetText(FlowTexts::Format("LevelUpWindow", LocKeys::Reward0(),
                                                "<color=green>X" + std::to_string(data.Multiplier) + "</color>"));
    if (_multiplyRewardButton) {
        // A price of zero or less means that the multiplier is paid for with an ad: the green
        // button shows the free text with the ad sprite. A price of 30 gives the pink button with
        // the gem price. Text and style are both set on each path, so nothing remains from an
        // earlier call.
        if (data.GemsPrice <= 0) {
            _multiplyRewardButton->SetText(FlowTexts::Format("LevelUpWindow", LocKeys::FreeA(), SumExtensions::AdSprite));
            _multiplyRewardButton->SetStyle(UIButton::ButtonStyle::Green);
        } else {
            _multiplyRewardButton->SetText(SumExtensions::GetGemsPrice(data.GemsPrice));
            _multiplyRewardButton->SetStyle(UIButton::ButtonStyle::Pink);
        }
    }
    if (_levelText) _levelText->SetText(std::to_string(data.Level));

    // Old tiles go first: two rewards followed by a call with three leave three tiles, not five.
    // An empty reward list leaves the container empty.
    DestroyChildren(_resourceRewardsContainer);
    if (_resourceRewardsContainer)
        for (size_t i = 0; i < data.Rewards.size(); ++i)
            BuildRewardItem(*_resourceRewardsContainer, i, data.Rewards.size()).SetResource(data.Rewards[i]);

    // The actual type of data picks the section, so Data has to be polymorphic. Data that is
    // neither of the two kinds leaves both sections as they were.
    if (const auto* location = dynamic_cast<const LocationData*>(&data)) {
        if (_stationsContainer) _stationsContainer->gameObject().SetActive(false);
        if (_locationContainer) _locationContainer->SetActive(true);
        if (_locationPreview) _locationPreview->SetSprite(LocationPreviews::Get(location->LocationPreview, location->LocationID));
        // The location's name is localized from its id and then placed in the sentence, so both
        // the pattern and the name follow the language.
        if (_locationNameText)
            _locationNameText->SetText(FlowTexts::Format("LevelUpWindow", LocKeys::Nlocation(),
                                                         LocalizationExtension::Localize(location->LocationID)));
    } else if (const auto* stations = dynamic_cast<const StationsData*>(&data)) {
        // Switched on explicitly, because an earlier call with a location may have hidden it.
        if (_stationsContainer) _stationsContainer->gameObject().SetActive(true);
        if (_locationContainer) _locationContainer->SetActive(false);
        // Clears the rows of an earlier call before adding new ones, for the same reason as with
        // the rewards.
        DestroyChildren(_stationsContainer);
        if (_stationsContainer)
            for (size_t i = 0; i < stations->Stations.size(); ++i) {
                const auto& station = stations->Stations[i];
                // The total is passed along with the index because the width and position of each
                // tile depend on how many share the row. The station's name goes into the text as
                // given, without the localizing step used for locations.
                BuildStationRow(*_stationsContainer, i, stations->Stations.size())
                    .SetStation(static_cast<int32_t>(station.Produce),
                                FlowTexts::Format("LevelUpWindow", LocKeys::Nstation(), station.Name));
            }
    }
}

// Gives the position of the whole reward row, not of a single tile, and the zero vector if there
// is no row.
glm::vec3 LevelUpWindow::RewardPosition() const {
    return _resourceRewardsContainer ? _resourceRewardsContainer->transform().Position() : glm::vec3(0.0f);
}

// Counts the tiles actually present in the container, so it is 0 before PostInit has run.
int32_t LevelUpWindow::RewardItemsCount() const {
    return _resourceRewardsContainer ? static_cast<int32_t>(_resourceRewardsContainer->transform().Children().size()) : 0;
}

// Counts children directly, which works because each station adds exactly one tile to the
// container and its icon and name sit inside that tile.
int32_t LevelUpWindow::StationRowsCount() const {
    return _stationsContainer ? static_cast<int32_t>(_stationsContainer->transform().Children().size()) : 0;
}

}  // namespace Game::Runtime::UI
