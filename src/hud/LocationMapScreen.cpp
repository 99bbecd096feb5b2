/*
 * Builds the locations map screen and lays its entries out in a zigzag that climbs from the bottom
 * of a scrolling list. Build makes the tree, InjectDependencies supplies the generator of entries,
 * and Init connects the close button and the location window; BuildList needs the generator to
 * make any entry. BuildList keeps the entries it has made and binds them again on each call. A
 * press on a card travels from its widget through OnMapItemClick.
 */
#include "hud/LocationMapScreen.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "hud/LocationMapItemView.h"
#include "hud/LocationMapItemWidget.h"
#include "ui/look/UiLook.h"
#include "hud/windows/flow/LocationMapItemWindow.h"

#include <algorithm>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {
// Used both as the bar's height and as the gap above the list's viewport, so the two always meet.
constexpr float TopBarHeight = 280.0f;
}  // namespace

LocationMapScreen& LocationMapScreen::Build(RectTransform& parent) {
    UiLook::Install();
    auto& rect = UiLook::Fill("LocationMapScreen", parent);
    auto& sky = rect.gameObject().AddComponent<Engine::Ui::Image>();
    sky.SetSprite(UiLook::Sprite("white"));
    sky.Color = {0.36f, 0.62f, 0.86f, 1.0f};

    // The list scrolls under a top bar that holds the level star and the close button, so no card
    // ever sits behind them.
    auto& viewport = UiLook::Fill("Viewport", rect);
    viewport.SetOffsets({0.0f, 0.0f}, {0.0f, -TopBarHeight});
    viewport.gameObject().AddComponent<Engine::Ui::RectMask>();
    // Anchored and pivoted at the bottom, so the content grows upward when BuildList changes its
    // height and the first entry keeps its place.
    auto& content = UiLook::Rect("Content", viewport, {0.5f, 0.0f}, {0.5f, 0.0f}, {1080.0f, 2000.0f}, {0.0f, 0.0f});
    auto& items = UiLook::Fill("Items", content);
    auto& scroll = viewport.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.Content = &content;
    scroll.Horizontal = false;
    scroll.Vertical = true;

    auto& topBar = UiLook::Rect("TopBar", rect, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, TopBarHeight}, {0.0f, 0.0f});
    // The anchors are spread over the parent's width after creation; the width of 0 then means
    // exactly as wide as the parent, while the height stays fixed.
    topBar.SetAnchorMin({0.0f, 1.0f});
    topBar.SetAnchorMax({1.0f, 1.0f});
    auto& barTint = topBar.gameObject().AddComponent<Engine::Ui::Image>();
    barTint.SetSprite(UiLook::Sprite("white"));
    barTint.Color = {0.27f, 0.5f, 0.74f, 1.0f};
    barTint.RaycastTarget = false;
    // Pivoted at its top and anchored to the bar's bottom, so the 8 unit strip hangs just below
    // the bar.
    auto& barEdge = UiLook::Rect("Edge", topBar, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 8.0f}, {0.0f, 0.0f});
    barEdge.SetAnchorMin({0.0f, 0.0f});
    barEdge.SetAnchorMax({1.0f, 0.0f});
    auto& edgeTint = barEdge.gameObject().AddComponent<Engine::Ui::Image>();
    edgeTint.SetSprite(UiLook::Sprite("white"));
    edgeTint.Color = {0.2f, 0.38f, 0.58f, 1.0f};
    edgeTint.RaycastTarget = false;

    // The player's overall level on a star, top left; the close button top right.
    auto& header = UiLook::Rect("Header", rect, {0.0f, 1.0f}, {0.0f, 1.0f}, {300.0f, 150.0f}, {30.0f, -60.0f});
    auto& star = UiLook::Rect("LevelStar", header, {0.0f, 0.5f}, {0.0f, 0.5f}, {140.0f, 140.0f}, {0.0f, 0.0f});
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    auto& level = UiLook::AddLabel(star, "Level", "1", UiLook::TextHudValue, {110.0f, 70.0f}, {0.0f, -6.0f});
    auto& caption = UiLook::AddLabel(header, "LevelText", "", UiLook::TextHudLabel, {140.0f, 44.0f}, {70.0f, -62.0f}, {0.0f, 0.5f});
    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Red;
    close.Size = {130.0f, 130.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-100.0f, -130.0f};
    close.Icon = "ui/icon_close";
    close.IconSize = 80.0f;
    auto& closeButton = ButtonBuilder::Create(rect, "CloseButton", close);

    auto& screen = rect.gameObject().AddComponent<LocationMapScreen>();
    screen._closeButton = &closeButton;
    screen._levelStarText = &level;
    screen._levelText = &caption;
    screen._scrollRect = &scroll;
    screen._content = &content;
    screen._itemsContainer = &items;
    screen._locationMapItemWindow = &LocationMapItemWindow::Build(rect);
    caption.SetText(LocKeys::Lvl());
    return screen;
}

void LocationMapScreen::Awake() {
    if (_levelText) _levelText->SetText(LocKeys::Lvl());
}

void LocationMapScreen::InjectDependencies(Engine::Di::Container& container) {
    // The generator may be missing from the container; BuildList checks for it and then makes no
    // entries.
    Construct(container.TryResolve<Services::Items::ItemGenerator>());
}

void LocationMapScreen::Init() {
    if (_closeButton) _close = _closeButton->PressButtonEvent.Subscribe([this] { ClickCloseButton(); });
    if (_locationMapItemWindow)
        _move = _locationMapItemWindow->MoveToNextLocationEvent.Subscribe([this](int32_t index) { MoveToNextLocationEvent(index); });
}

// The location window is closed before the exit is announced, so it is not left open on a map that
// is being left.
void LocationMapScreen::ClickCloseButton() {
    if (_locationMapItemWindow) _locationMapItemWindow->Close(false);
    OnExitPress();
}

void LocationMapScreen::ShowMapItemWindow(const Game::Assets::App::Scripts::Runtime::Gameplay::Locations::LocationViewData& data,
                                          int32_t maxLevel, bool isNextComingLocation, int32_t coinsMultiplier) {
    if (!_locationMapItemWindow) return;
    _locationMapItemWindow->Show();
    _locationMapItemWindow->PostInit(data, maxLevel, isNextComingLocation, coinsMultiplier);
}

// The set of views only grows: with 8 made earlier and 5 entries now, the first 5 are bound again
// and the other 3 switched off for later use.
void LocationMapScreen::BuildList(const std::vector<LocationScrollItemData>& entries) {
    const size_t n = entries.size();
    while (_items.size() < n && _itemsContainer && _itemGenerator) {
        auto* view = _itemGenerator->CreateLocationMapItemWidget<LocationMapItemView>(_itemsContainer->transform());
        // Without this stop the loop would never end, because _items would not grow. The entries
        // that did get a view are still laid out.
        if (!view || !view->_widget) break;
        // Subscribed where the view is made, not where it is bound, so rebuilding the list does
        // not make one press count several times.
        _itemClicks += view->Widget().OnItemClick.Subscribe([this](int32_t index) { OnMapItemClick(index); });
        _items.push_back(view);
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        auto* view = _items[i];
        const bool active = i < n;
        view->gameObject().SetActive(active);
        if (!active) continue;
        view->Bind(entries[i]);
        // Odd entries take the positive horizontal offset and even ones the negative, each one
        // vertical spacing above the last. This has to agree with the flip below, or the lines
        // would point away from the entry before.
        if (auto* rect = view->gameObject().GetComponent<RectTransform>())
            rect->SetAnchoredPosition({i % 2 == 1 ? _horizontalOffset : -_horizontalOffset,
                                       _bottomPadding + _verticalSpacing * static_cast<float>(i)});
        // Reverses the drawing order: of 4 entries the first gets index 3 and the last 0. A lower
        // entry is thus drawn over the end of the line that comes down to it from the next one.
        view->transform().SetSiblingIndex(static_cast<int>(n - 1 - i));
        // Has to follow Bind, which brings the line back unmirrored. The first entry has none
        // before it and so no line.
        if (i == 0)
            view->HideStroke();
        else if (i % 2 == 0)
            view->FlipX();
        // The cards appear one after another from the bottom; the eleventh, at index 10, starts
        // after 0.3 s.
        view->Widget().ShowWithDelay(0.03f * static_cast<float>(i));
    }
    // One spacing is counted for each entry, though the last centre stands only n - 1 spacings
    // above the bottom padding; the extra one leaves room for the upper part of the last card. The
    // width is kept.
    if (_content)
        _content->SetSizeDelta(
            {_content->SizeDelta().x, _topPadding + _bottomPadding + _verticalSpacing * static_cast<float>(n)});
}

void LocationMapScreen::ScrollToCurrent(int32_t currentIndex, int32_t totalCount) {
    // A negative index means there is no entry to go to. With a single entry the division below
    // would be by zero, so the scroll is left alone.
    if (currentIndex < 0 || totalCount <= 1 || !_scrollRect) return;
    // The first entry gives 0 and the last 1; index 3 of 7 gives 3 / 6 = 0.5. The clamp below
    // catches an index beyond the end.
    const float t = static_cast<float>(currentIndex) / static_cast<float>(totalCount - 1);
    _scrollRect->SetVerticalNormalizedPosition(std::clamp(t, 0.0f, 1.0f));
}

void LocationMapScreen::SetGeneralLevel(int32_t level) {
    if (_levelStarText) _levelStarText->SetText(std::to_string(level));
}

}  // namespace Game::Runtime::UI
