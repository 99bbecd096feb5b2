#include "hud/HudBuilder.h"
#include "quests/ui/sidequests/SideQuestViewController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectMask.h"
#include "ui/buttons/ButtonBuilder.h"
#include "economy/ui/offers/MainScreenOffersView.h"
#include "economy/ui/offers/ShopIconNotifier.h"
#include "shared/localization/LocKeys.h"
#include "economy/ui/ads/AdsButtonHolder.h"
#include "economy/ui/offers/TimeWarpButtonView.h"
#include "ui/windows/FullscreenWindowsContainer.h"
#include "customization/ui/CustomizationOpenButton.h"
#include "customization/ui/CustomizationSprites.h"
#include "customization/ui/CustomizationWindow.h"
#include "customization/ui/CustomizationWindowBuilder.h"
#include "economy/ui/shop/ShopWindow.h"
#include "economy/ui/shop/ShopWindowBuilder.h"
#include "ui/effects/Alert.h"
#include "ui/effects/ClickPointer.h"
#include "ui/effects/Glare.h"
#include "ui/effects/HandHint.h"
#include "ui/effects/LoadingAnimate.h"
#include "ui/effects/ShakeUIElement.h"
#include "ui/effects/UIScroller.h"
#include "ui/elements/LevelUpPanel.h"
#include "ui/elements/ResourcesUIItem.h"
#include "ui/elements/RoundedRadialProgress.h"
#include "ui/util/AlertAnim.h"
#include "ui/util/ImageAlphaPingPong.h"
#include "ui/util/RotateUIElement.h"
#include "ui/util/ShowableItem.h"
#include "ui/util/StaticVerticalLayout.h"
#include "ui/util/UITooltip.h"
#include "hud/GameplayScreen.h"
#include "hud/windows/online/NoConnectionOverlay.h"
#include "hud/HudButton.h"
#include "hud/HudButtonsController.h"
#include "hud/HudLayout.h"
#include "hud/HudManager.h"
#include "hud/LocationMapScreen.h"
#include "hud/QuestAreaWidget.h"
#include "quests/ui/GameQuestPanel.h"
#include "hud/StationInfoTextWidget.h"
#include "hud/TutorialScreen.h"
#include "hud/WinScreen.h"
#include "ui/look/UiLook.h"
#include "ui/windows/SafeAreaTopResizer.h"
#include "train/player/LocationStatsViewPanel.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "hud/TrainStatsViewPanel.h"
#include "train/navigation/TrainNavigationViewPanel.h"
#include "hud/UnitsCounter.h"
#include "hud/idle/TapFeverEnergyIndicatorView.h"
#include "hud/direction/DirectionControl.h"
#include "hud/path/SelectPathViewPanel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "hud/GemsAddView.h"
#include "hud/LocationProgressView.h"
#include "hud/ResourcesStatsViewPanel.h"
#include "hud/StationLevelUpPanelNew.h"
#include "hud/StationStatsPanelStar.h"
#include "hud/rewardfly/ProfitMultiplierCoinView.h"
#include "ui/rewardfly/RewardAnimationProvider.h"
#include "ui/rewardfly/UIRewardTarget.h"

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {

template <class T>
T& Screen(const char* name, RectTransform& parent) {
    auto& rect = UiLook::Fill(name, parent);
    return rect.gameObject().AddComponent<T>();
}

Engine::GameObject& Overlay(const char* name, RectTransform& parent, glm::vec4 color) {
    auto& rect = UiLook::Fill(name, parent);
    auto& image = rect.gameObject().AddComponent<Engine::Ui::Image>();
    image.Color = color;
    return rect.gameObject();
}

// Every placement of the gameplay screen comes from its layout table.
const HudLayout& Layout() { return HudLayout::GameplayScreen(); }

ButtonSpec Round(UIButton::ButtonStyle style, const char* icon, std::string_view path) {
    ButtonSpec spec;
    spec.Style = style;
    spec.Icon = icon;
    spec = Layout().Button(path, spec);
    spec.IconSize = spec.Size.x * 0.6f;
    return spec;
}

// The bar on the right edge: the gated pair on a shared background, the close-overview button
// where the open-overview one stands, and the big "Travel" call over the location button.
HudButtonsController& BuildButtonBar(RectTransform& parent) {
    auto& bar = Layout().Rect("HudButtons", parent);
    auto& controller = bar.gameObject().AddComponent<HudButtonsController>();

    auto& background = Layout().Rect("HudButtons/ButtonsBG", bar);
    UiLook::AddPanel(background, UiLook::PanelDark).RaycastTarget = false;
    controller._buttonsBG.push_back(&background.gameObject());

    controller.OpenOverviewModeButton = &ButtonBuilder::Create(
        bar, "OpenOverviewModeButton", Round(UIButton::ButtonStyle::Blue, "ui/icon_map", "HudButtons/OpenOverviewModeButton"));
    controller.CloseOverviewModeButton = &ButtonBuilder::Create(
        bar, "CloseOverviewModeButton", Round(UIButton::ButtonStyle::Red, "ui/icon_back", "HudButtons/CloseOverviewModeButton"));
    controller.SelectLocationButton = &ButtonBuilder::Create(
        bar, "SelectLocationButton", Round(UIButton::ButtonStyle::Green, "ui/icon_location", "HudButtons/SelectLocationButton"));

    auto& highlight = Layout().Rect("HudButtons/LocationButtonActive", bar);
    auto& glow = highlight.gameObject().AddComponent<Engine::Ui::Image>();
    glow.SetSprite(UiLook::Sprite(UiLook::PanelDark));
    glow.Type = Engine::Ui::ImageType::Sliced;
    glow.Color = {1.0f, 0.86f, 0.3f, 0.9f};
    glow.RaycastTarget = false;
    ButtonSpec travel;
    travel.Style = UIButton::ButtonStyle::Yellow;
    travel.Text = "Travel";
    travel = Layout().Button("HudButtons/LocationButtonActive/LocationPreviewButton", travel);
    controller.LocationPreviewButton = &ButtonBuilder::Create(highlight, "LocationPreviewButton", travel);
    {
        // A light sweep over the call to travel, clipped to the button.
        auto& travelRect = *controller.LocationPreviewButton->gameObject().GetComponent<RectTransform>();
        auto& clip = UiLook::Fill("GlareClip", travelRect, 8.0f);
        clip.gameObject().AddComponent<Engine::Ui::RectMask>();
        auto& sweep = Layout().Rect("HudButtons/LocationButtonActive/LocationPreviewButton/GlareClip/Glare", clip);
        UiLook::AddIcon(sweep, "ui/glare").PreserveAspect = false;
        auto& glare = clip.gameObject().AddComponent<Glare>();
        glare._glare = &sweep;
    }
    controller._locationButtonActive = &highlight.gameObject();
    controller._locationButtonActiveBG = &glow;
    controller._locationButtonTravelText = controller.LocationPreviewButton->Label();
    highlight.gameObject().SetActive(false);
    return controller;
}

HudButton& BuildSideQuestButton(RectTransform& parent) {
    ButtonSpec spec = Round(UIButton::ButtonStyle::Purple, "ui/icon_map", "SideQuestMenuButton");
    auto& button = ButtonBuilder::Create<HudButton>(parent, "SideQuestMenuButton", spec);
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& alert = Layout().Rect("SideQuestMenuButton/Alert", rect);
    UiLook::AddIcon(alert, UiLook::Badge);
    auto& count = Layout().Label("SideQuestMenuButton/Alert/Count", alert, "", UiLook::TextBadge);
    alert.gameObject().AddComponent<Alert>()._content = &alert;
    auto& timerBg = Layout().Rect("SideQuestMenuButton/TimerBG", rect);
    UiLook::AddPanel(timerBg, UiLook::PanelDark).RaycastTarget = false;
    auto& timer = Layout().Label("SideQuestMenuButton/TimerBG/Timer", timerBg, "", UiLook::TextHudLabel);
    button.SetHudParts(&alert.gameObject(), &count, &timer, &timerBg.gameObject());
    // The side-quest view shows it once side quests run.
    button.gameObject().SetActive(false);
    return button;
}

// The banner of a level-up: a glow, a ribbon, a star with the level and the title pop in one by
// one. It takes no touches, so the show's camera flight is not interrupted by it.
void BuildLevelUpPanel(RectTransform& parent) {
    namespace Elements = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements;
    const HudLayout& layout = HudLayout::HudRoot();
    auto& rect = layout.Rect("LevelUpPanel", parent);
    auto& ribbon = layout.Rect("LevelUpPanel/Ribbon", rect);
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(6)).RaycastTarget = false;
    auto& title = layout.Label("LevelUpPanel/Ribbon/Title", ribbon, "", UiLook::TextWindowTitle);
    auto& star = layout.Rect("LevelUpPanel/Star", rect);
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    auto& level = layout.Label("LevelUpPanel/Star/Level", star, "", UiLook::TextHudValue);
    auto& glow = layout.Rect("LevelUpPanel/Glow", rect);
    UiLook::AddIcon(glow, "circle", {1.0f, 0.9f, 0.4f, 0.35f}).RaycastTarget = false;
    glow.transform().SetAsFirstSibling();
    auto& panel = rect.gameObject().AddComponent<Elements::LevelUpPanel>();
    panel.SetParts({&glow.transform(), &ribbon.transform(), &star.transform(), &title.transform()}, &level, &title);
}

// One counter of the top bar: a dark pill with the currency's icon standing over its left end and
// the amount in outlined white.
Engine::Ui::Text& BuildCounter(RectTransform& parent, const std::string& path, int icon) {
    auto& pill = Layout().Rect(path, parent);
    UiLook::AddPanel(pill, UiLook::PanelDark).RaycastTarget = false;
    auto& iconRect = Layout().Rect(path + "/Icon", pill);
    UiLook::AddIcon(iconRect, icon).RaycastTarget = false;
    auto& text = Layout().Label(path + "/Text", pill, "0", UiLook::TextHudValue);
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    return text;
}

// The player's standing along the top: the general level on a star, the location's coins and the gems.
Game::Runtime::Gameplay::Player::View::PlayerStatsViewPanel& BuildPlayerStats(RectTransform& parent) {
    namespace View = Game::Runtime::Gameplay::Player::View;
    auto& rect = Layout().Rect("PlayerStatsViewPanel", parent);
    auto& panel = rect.gameObject().AddComponent<View::PlayerStatsViewPanel>();

    auto& star = Layout().Rect("PlayerStatsViewPanel/ProgressionLevel", rect);
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    panel._progressionLevel = &Layout().Label("PlayerStatsViewPanel/ProgressionLevel/Level", star, "1", UiLook::TextHudValue);
    panel._progressionLevel->Settings.AutoSize = true;
    panel._progressionLevel->Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    panel._lvlText = &Layout().Label("PlayerStatsViewPanel/ProgressionLevel/LvlText", star, "", UiLook::TextHudLabel);

    panel._moneyText = &BuildCounter(rect, "PlayerStatsViewPanel/Coins", 0);
    panel._gemsText = &BuildCounter(rect, "PlayerStatsViewPanel/Gems", 10);
    // Under the coin counter's icon: by how much coin income is multiplied while a booster runs.
    ProfitMultiplierCoinView::Build(rect, Layout().At("PlayerStatsViewPanel/ProfitMultiplierCoinView").Position);
    // Reward icons land on the counters' icons, which bounce as they arrive.
    for (auto [name, currency] : {std::pair{"Coins/Icon", Game::Runtime::Data::CurrencyType::Soft},
                                  std::pair{"Gems/Icon", Game::Runtime::Data::CurrencyType::Hard}}) {
        if (auto* icon = rect.transform().Find(name)) {
            auto& target = icon->gameObject().AddComponent<UIRewardTarget>();
            target.CurencyType = currency;
            target._root = icon->Parent();
        }
    }
    // The buy buttons open the shop at its coin or gem section; shown once the panel has the shop.
    for (auto [parentName, field] : {std::pair{"Coins", &panel._moneyBuyButton}, std::pair{"Gems", &panel._gemsBuyButton}}) {
        auto* pill = rect.transform().Find(parentName);
        if (!pill) continue;
        ButtonSpec plus;
        plus.Style = UIButton::ButtonStyle::Green;
        plus.Text = "+";
        plus = Layout().Button(std::string("PlayerStatsViewPanel/") + parentName + "/BuyButton", plus);
        auto& button = ButtonBuilder::Create(*pill->gameObject().GetComponent<RectTransform>(), "BuyButton", plus);
        *field = button.gameObject().GetComponent<Engine::Ui::Button>();
        button.gameObject().SetActive(false);
    }
    return panel;
}

// The shop button on the right edge above the button bar, with the mark that says something in
// the shop is free.
UIButton& BuildShopButton(RectTransform& main) {
    auto& button = ButtonBuilder::Create(
        main, "ShopButton", Round(UIButton::ButtonStyle::Yellow, "ui/icon_shop", "ShopButton"));
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& mark = Layout().Rect("ShopButton/Notification", rect);
    UiLook::AddIcon(mark, UiLook::Badge).RaycastTarget = false;
    auto& caption = Layout().Rect("ShopButton/Caption", rect);
    UiLook::AddPanel(caption, UiLook::PanelDark).RaycastTarget = false;
    Layout().Label("ShopButton/Caption/Text", caption, LocKeys::Shop(), UiLook::TextHudLabel).Settings.AutoSize = true;
    auto& notifier = button.gameObject().AddComponent<ShopIconNotifier>();
    notifier._notification = &mark.gameObject();
    mark.gameObject().SetActive(false);
    return button;
}

// The depot on the right edge under the button bar: the equipped skin's picture, the owned count
// and the mark of a skin not yet looked at.
CustomizationOpenButton& BuildDepotButton(RectTransform& main) {
    CustomizationSprites::Install();
    // Held to the bottom like the bar above it, so the two keep their gap on tall screens.
    auto& holder = Layout().Rect("DepotButton", main);
    auto& open = holder.gameObject().AddComponent<CustomizationOpenButton>();
    auto& content = UiLook::Fill("Content", holder);
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Blue;
    auto& button = ButtonBuilder::Create(content, "Button", Layout().Button("DepotButton/Content/Button", spec));
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& iconRect = Layout().Rect("DepotButton/Content/Button/Icon", rect);
    auto& icon = iconRect.gameObject().AddComponent<Engine::Ui::Image>();
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    icon.SetSprite(UiLook::Sprite("skins/L1"));
    auto& caption = Layout().Rect("DepotButton/Content/Counter", content);
    UiLook::AddPanel(caption, UiLook::PanelDark).RaycastTarget = false;
    auto& counter = Layout().Label("DepotButton/Content/Counter/Text", caption, "1/1", UiLook::TextHudLabel);
    counter.Settings.AutoSize = true;
    counter.RaycastTarget = false;
    auto& mark = Layout().Rect("DepotButton/Content/Notification", content);
    UiLook::AddIcon(mark, UiLook::Badge).RaycastTarget = false;
    auto& badgeHolder = Layout().Rect("DepotButton/Content/Badge", content);
    auto& badgeView = badgeHolder.gameObject().AddComponent<CustomizationButtonNotificationBadgeView>();
    badgeView._badge = &mark.gameObject();
    mark.gameObject().SetActive(false);
    open._button = &button;
    open._icon = &icon;
    open._counter = &counter;
    open._content = &content.gameObject();
    return open;
}

// The 3-minute time warp on the left, under the offer buttons: its name over what a press does.
TimeWarpButtonView& BuildTimeWarpButton(RectTransform& main) {
    auto& holder = Layout().Rect("TimeWarp", main);
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Blue;
    spec.Icon = "";
    auto& button = ButtonBuilder::Create(holder, "TimeWarpButton", Layout().Button("TimeWarp/TimeWarpButton", spec));
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& clock = Layout().Rect("TimeWarp/TimeWarpButton/Clock", rect);
    UiLook::AddIcon(clock, 13).RaycastTarget = false;
    auto& view = holder.gameObject().AddComponent<TimeWarpButtonView>();
    view._pressButton = &button;
    view._buttonBg = button.gameObject().GetComponent<Engine::Ui::Image>();
    view._idleColor = {1.0f, 1.0f, 1.0f, 1.0f};
    view._activeColor = {0.75f, 1.0f, 0.75f, 1.0f};
    view._descriptionText = &Layout().Label("TimeWarp/TimeWarpButton/Description", rect, "", UiLook::TextHudLabel);
    view._descriptionText->Settings.AutoSize = true;
    view._descriptionText->Settings.MaxSize = 34.0f;
    view._stateText = &Layout().Label("TimeWarp/TimeWarpButton/State", rect, "", UiLook::TextHudValue);
    view._stateText->Settings.AutoSize = true;
    view._stateText->Settings.MaxSize = 44.0f;
    return view;
}

// The passenger counter over the train, in the lowest widget layer so station texts stand above it.
Game::Runtime::Gameplay::Train::View::TrainStatsViewPanel& BuildTrainStats(RectTransform& layer) {
    auto& rect = Layout().Rect("TrainStatsViewPanel", layer);
    auto& panel = rect.gameObject().AddComponent<Game::Runtime::Gameplay::Train::View::TrainStatsViewPanel>();
    auto& counterRect = Layout().Rect("TrainStatsViewPanel/UnitsCounter", rect);
    auto& counter = counterRect.gameObject().AddComponent<UnitsCounter>();
    counter._canvasGroup = &counterRect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    auto& content = UiLook::Fill("Content", counterRect);
    auto& bg = Layout().Rect("TrainStatsViewPanel/UnitsCounter/Content/BG", content);
    auto& bgImage = UiLook::AddPanel(bg, UiLook::PanelDark);
    bgImage.RaycastTarget = false;
    counter._bgImage = &bgImage;
    counter._allCount = &Layout().Label("TrainStatsViewPanel/UnitsCounter/Content/BG/AllCount", bg, "0/0", UiLook::TextHudValue);
    auto& special = Layout().Rect("TrainStatsViewPanel/UnitsCounter/Content/BG/SpecialPassengers", bg);
    counter._specialPassengerCountText =
        &Layout().Label("TrainStatsViewPanel/UnitsCounter/Content/BG/SpecialPassengers/Count", special, "", UiLook::TextHudValue);
    counter._specialPassengerCountText->Settings.AlignY = Engine::TextAlignY::Top;
    counter._specialPassengerCounterView = &special.gameObject();
    special.gameObject().SetActive(false);
    counter._content = &content;
    counter._bg = &bg;
    content.gameObject().SetActive(false);
    panel._unitsCounter = &counter;
    return panel;
}

StationInfoTextWidget& BuildStationInfo(RectTransform& layer) {
    auto& rect = Layout().Rect("StationInfoTextWidget", layer);
    UiLook::AddPanel(rect, UiLook::PanelDark).RaycastTarget = false;
    auto& text = Layout().Label("StationInfoTextWidget/Text", rect, "", UiLook::TextWidget);
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextWidget).Size;
    auto& widget = rect.gameObject().AddComponent<StationInfoTextWidget>();
    widget.SetText(&text);
    return widget;
}

// One row of the resource list: the kind's icon over the left end of a dark pill and its amount.
Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements::ResourcesUIItem& BuildResourceRow(RectTransform& content) {
    namespace Elements = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements;
    auto& row = Layout().Rect("ResourcesUIItem", content);
    UiLook::AddPanel(row, UiLook::PanelDark).RaycastTarget = false;
    auto& iconRect = Layout().Rect("ResourcesUIItem/Icon", row);
    auto& icon = UiLook::AddIcon(iconRect, 0);
    icon.RaycastTarget = false;
    auto& text = Layout().Label("ResourcesUIItem/Amount", row, "0", UiLook::TextHudValue);
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    auto& item = row.gameObject().AddComponent<Elements::ResourcesUIItem>();
    item.SetParts(&text, &icon);
    return item;
}

// The resource list down the left edge, under the coins, with its expand toggle below it.
ResourcesStatsViewPanel& BuildResources(RectTransform& parent, RectTransform* coins) {
    auto& rect = Layout().Rect("ResourcesStatsViewPanel", parent);
    auto& panel = rect.gameObject().AddComponent<ResourcesStatsViewPanel>();
    auto& content = Layout().Rect("ResourcesStatsViewPanel/Content", rect);
    auto& view = Layout().Rect("ResourcesStatsViewPanel/Content/ScrollView", content);
    view.gameObject().AddComponent<Engine::Ui::RectMask>();
    auto& rows = Layout().Rect("ResourcesStatsViewPanel/Content/ScrollView/Rows", view);
    auto& layout = rows.gameObject().AddComponent<Engine::Ui::VerticalLayoutGroup>();
    layout.Spacing = 8.0f;
    layout.Pad.Top = 4.0f;
    layout.Pad.Bottom = 4.0f;
    layout.ForceExpandWidth = false;
    layout.ForceExpandHeight = false;
    auto& scroll = view.gameObject().AddComponent<Engine::Ui::ScrollRect>();
    scroll.Content = &rows;
    scroll.Vertical = false;
    ButtonSpec toggle;
    toggle.Style = UIButton::ButtonStyle::Gray;
    toggle.Icon = "ui/icon_back";
    toggle.IconSize = 40.0f;
    toggle = Layout().Button("ResourcesStatsViewPanel/Content/ToggleHolder/ToggleButton", toggle);
    auto& toggleRect = Layout().Rect("ResourcesStatsViewPanel/Content/ToggleHolder", content);
    auto& toggleButton = ButtonBuilder::Create(toggleRect, "ToggleButton", toggle);
    toggleButton.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    toggleRect.gameObject().SetActive(false);
    auto& end = Layout().Rect("ResourcesStatsViewPanel/Content/EndAnchor", content);

    panel._itemPrefab = [](RectTransform& parent) -> ResourcesStatsViewPanel::Row& { return BuildResourceRow(parent); };
    panel._rowHeight = Layout().At("ResourcesUIItem").Size.y;
    panel._content = &rows;
    panel._scrollRect = &scroll;
    panel._toggleButton = toggleButton.gameObject().GetComponent<Engine::Ui::Button>();
    panel._toggleHolder = &toggleRect;
    panel._layoutGroup = &layout;
    panel._scrollRectTransform = &view;
    panel._endAnchor = &end;
    panel._coinsRect = coins;
    panel._panelContent = &content;
    return panel;
}

// One milestone star: a grey star that turns gold once reached, with the level it brings.
StationStatsPanelStar& BuildStar(RectTransform& parent) {
    auto& rect = Layout().Rect("StationStatsPanelStar", parent);
    auto& star = rect.gameObject().AddComponent<StationStatsPanelStar>();
    auto& open = UiLook::Fill("StarView", rect);
    UiLook::AddIcon(open, 3, {0.55f, 0.58f, 0.66f, 1.0f}).RaycastTarget = false;
    auto& done = UiLook::Fill("CompletedView", rect);
    UiLook::AddIcon(done, 3).RaycastTarget = false;
    auto& end = Layout().Rect("StationStatsPanelStar/EndPiece", rect);
    UiLook::AddIcon(end, "circle", {1.0f, 0.85f, 0.3f, 0.35f}).RaycastTarget = false;
    end.transform().SetAsFirstSibling();
    end.gameObject().SetActive(false);
    star._levelText = &Layout().Label("StationStatsPanelStar/Level", rect, "", UiLook::TextHudLabel);
    star._starView = &open.gameObject();
    star._completedView = &done.gameObject();
    star._endPiece = &end.gameObject();
    star.SetCompleted(false);
    return star;
}

// The location's progress under the counters: a bar with its milestone stars and the next
// location's pin at the end.
LocationProgressView& BuildLocationProgress(RectTransform& parent) {
    // Left of the middle: the picture at its end stays clear of the settings button above it.
    auto& rect = Layout().Rect("LocationProgressView", parent);
    auto& track = Layout().Rect("LocationProgressView/Bar", rect);
    UiLook::AddPanel(track, UiLook::PanelDark).RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", track, 5.0f);
    auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    fill.SetSprite(UiLook::Sprite(UiLook::PanelDark));
    fill.Color = {0.45f, 0.85f, 0.3f, 1.0f};
    fill.RaycastTarget = false;
    auto& bar = track.gameObject().AddComponent<UIProgressBarWithPercentage>();
    bar.SetParts(fill);
    auto& stars = Layout().Rect("LocationProgressView/Stars", rect);
    // The next location's picture, a square cut of it in a gold frame like the stars before it.
    auto& preview = Layout().Rect("LocationProgressView/NextLocation", rect);
    UiLook::AddPanel(preview, UiLook::ButtonSpriteName(static_cast<int>(UIButton::ButtonStyle::Yellow))).RaycastTarget = false;
    auto& picture = UiLook::Fill("Picture", preview, 8.0f);
    auto& previewImage = UiLook::AddIcon(picture, 15);
    previewImage.RaycastTarget = false;
    auto& view = rect.gameObject().AddComponent<LocationProgressView>();
    view._progressBar = &bar;
    view._sliderParent = &stars;
    view._nextLocationPreview = &previewImage;
    view._starPrefab = [](RectTransform& parent) -> StationStatsPanelStar& { return BuildStar(parent); };
    return view;
}

// The toast of a station that opened or was upgraded, sliding in under the progress bar.
StationLevelUpPanelNew& BuildStationToast(RectTransform& parent) {
    auto& rect = Layout().Rect("StationLevelUpPanelNew", parent);
    auto& group = rect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    group.BlocksRaycasts = false;
    auto& bg = Layout().Rect("StationLevelUpPanelNew/MainBG", rect);
    UiLook::AddPanel(bg, UiLook::PanelDark).RaycastTarget = false;
    auto& iconRect = Layout().Rect("StationLevelUpPanelNew/MainBG/Icon", bg);
    auto& icon = UiLook::AddIcon(iconRect, 0);
    icon.RaycastTarget = false;
    auto& text = Layout().Label("StationLevelUpPanelNew/MainBG/StationName", bg, "", UiLook::TextHudValue);
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    // Gems come with stations only under the remote flag; the marker says so.
    auto& gems = Layout().Rect("StationLevelUpPanelNew/MainBG/GemsAddView", bg);
    UiLook::AddIcon(gems, 10).RaycastTarget = false;
    auto& marker = rect.gameObject().AddComponent<GemsAddView>();
    marker._container = &gems.gameObject();
    auto& toast = rect.gameObject().AddComponent<StationLevelUpPanelNew>();
    toast._canvasGroup = &group;
    toast._mainBG = &bg;
    toast._icon = &icon;
    toast._stationNameText = &text;
    return toast;
}

// The location's growth at the right edge under the settings: its residents and its finished
// buildings, each a caption over its number.
Game::Runtime::Gameplay::Player::View::LocationStatsViewPanel& BuildLocationStats(RectTransform& parent) {
    auto& rect = Layout().Rect("LocationStatsViewPanel", parent);
    UiLook::AddPanel(rect, UiLook::PanelDark).RaycastTarget = false;
    auto& panel = rect.gameObject().AddComponent<Game::Runtime::Gameplay::Player::View::LocationStatsViewPanel>();
    const auto row = [&rect](const char* name, Engine::Ui::Text*& caption, Engine::Ui::Text*& value) {
        const std::string path = std::string("LocationStatsViewPanel/") + name;
        auto& line = Layout().Rect(path, rect);
        caption = &Layout().Label(path + "/Caption", line, "", UiLook::TextHudLabel);
        caption->Settings.AutoSize = true;
        caption->Settings.MaxSize = UiLook::Look(UiLook::TextHudLabel).Size;
        value = &Layout().Label(path + "/Value", line, "0", UiLook::TextHudValue);
    };
    row("Residents", panel._totalResidentsText, panel._peopleStatusText);
    row("Buildings", panel._buildingsText, panel._buildingsStatusText);
    return panel;
}

}  // namespace

HudObjects HudBuilder::Build(Engine::Ui::Canvas& canvas) {
    UiLook::Install();
    RectTransform& root = canvas.Rect();
    // The top bar's row is laid out for the reference width: tall phones keep it.
    canvas.MatchWidthWhenNarrower = true;
    // The HUD's root is the canvas itself: its screens are the canvas's children.
    RectTransform& hudRect = root;
    auto& hud = root.gameObject().AddComponent<HudManager>();

    auto& gameplay = Screen<GameplayScreen>("GameplayScreen", hudRect);
    auto& gameplayRect = *gameplay.gameObject().GetComponent<RectTransform>();
    GameplayScreen::Parts parts;

    auto& widgets = UiLook::Fill("AllWidgets", gameplayRect);
    parts.WidgetsLayer0 = &UiLook::Fill("WidgetsLayer_0", widgets).transform();
    auto& layer1 = UiLook::Fill("WidgetsLayer_1", widgets);
    parts.WidgetsLayer1 = &layer1.transform();
    parts.WidgetsLayer2 = &UiLook::Fill("WidgetsLayer_2", widgets).transform();
    parts.TrainStats = &BuildTrainStats(*parts.WidgetsLayer0->gameObject().GetComponent<RectTransform>());
    parts.StationInfoText = &BuildStationInfo(layer1);
    auto& quest = Layout().Rect("QuestAreaWidget", layer1);
    parts.QuestArea = &quest.gameObject().AddComponent<QuestAreaWidget>();

    // Everything the player presses, kept clear of the notch.
    auto& safe = UiLook::Fill("SafeArea", gameplayRect);
    safe.gameObject().AddComponent<SafeAreaTopResizer>()._rootCanvas = &root.transform();
    auto& main = UiLook::Fill("MainElements", safe);
    auto& mainGroup = main.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    gameplay.ElementGroups()._mainElements.push_back(&mainGroup);

    parts.SettingsButton = &ButtonBuilder::Create(
        main, "SettingsButton", Round(UIButton::ButtonStyle::Gray, "ui/icon_settings", "SettingsButton"));
    // The button bar stays in the overview too: its close button leads back to driving.
    auto& barElements = UiLook::Fill("ButtonBarElements", safe);
    auto& barGroup = barElements.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    gameplay.ElementGroups()._mainElements.push_back(&barGroup);
    gameplay.ElementGroups()._mapOverviewElements.push_back(&barGroup);
    auto& bar = BuildButtonBar(barElements);
    bar.Settings = parts.SettingsButton;
    bar.SideQuestMenuButton = &BuildSideQuestButton(main);
    parts.HudButtons = &bar;
    parts.NitroRoot = &UiLook::Fill("NitroRoot", main).transform();
    // The tap-fever ring; its presenter finds it under the screen.
    Gameplay::UI::TapFever::TapFeverEnergyIndicatorView::Build(main);
    parts.PlayerStats = &BuildPlayerStats(main);
    SelectPathViewPanel::Build(main);
    DirectionControl::Build(main);
    {
        auto* coins = parts.PlayerStats->transform().Find("Coins");
        parts.Resources = &BuildResources(main, coins ? coins->gameObject().GetComponent<RectTransform>() : nullptr);
    }
    parts.LocationProgress = &BuildLocationProgress(main);
    parts.NavigationPanel = &Gameplay::Train::TrainNavigationViewPanel::Build(main);
    // An event quest's mini-game: shown instead of the driving HUD while its progress view is up.
    auto& eventQuest = UiLook::Fill("EventQuestElements", safe);
    auto& eventQuestGroup = eventQuest.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    eventQuestGroup.BlocksRaycasts = false;
    gameplay.ElementGroups()._eventQuestElements.push_back(&eventQuestGroup);
    parts.QuestPanel = &GameQuestPanel::Build(main, eventQuest);
    parts.StationLevelUp = &BuildStationToast(main);
    BuildLocationStats(main);
    MainScreenOffersView::Build(main);
    parts.ShopButton = &BuildShopButton(main);
    parts.CustomizationButton = &BuildDepotButton(main);
    bar.TimeWarpButton = &BuildTimeWarpButton(main);
    parts.AdsButtons = &AdsButtonHolder::Build(main);
    SideQuestViewController::Build(main, *bar.SideQuestMenuButton);

    // The full-screen windows stand under the pop-up windows, which open over the shop.
    auto& fullscreen = UiLook::Fill("FullscreenWindows", gameplayRect);
    parts.Shop = &ShopWindowBuilder::Build(fullscreen);
    parts.Customization = &CustomizationWindowBuilder::Build(fullscreen);
    fullscreen.gameObject().AddComponent<FullscreenWindowsContainer>();
    // Reward icons fly above the panels and below the windows.
    {
        auto& flights = UiLook::Fill("RewardFlights", gameplayRect);
        auto& provider = flights.gameObject().AddComponent<RewardAnimationProvider>();
        provider._rewardContainer = &flights.transform();
        provider._container = &flights.transform();
        parts.RewardProvider = &provider;
    }
    parts.WindowsRoot = &UiLook::Fill("Windows", gameplayRect).transform();
    parts.NoConnectionOverlay = &NoConnectionOverlay::Build(gameplayRect);
    gameplay.SetParts(parts);

    HudManager::Parts hudParts;
    hudParts.MainCanvas = &canvas;
    hudParts.Gameplay = &gameplay;
    hudParts.Win = &Screen<WinScreen>("WinScreen", hudRect);
    hudParts.Tutorial = &TutorialScreen::Build(hudRect);
    // The level banner shows over the tutorial screen while a line or the exit opens, when the
    // gameplay screen is hidden: it stands on the HUD's root, above the screens.
    BuildLevelUpPanel(hudRect);
    hudParts.LocationMap = &LocationMapScreen::Build(hudRect);
    auto& blocker = Overlay("GameplayScreenBlocker", hudRect, {0.0f, 0.0f, 0.0f, 0.0f});
    hudParts.GameplayScreenBlocker = &blocker;

    auto& loading = Overlay("LoadingFadeScreen", hudRect, {0.03f, 0.05f, 0.1f, 0.6f});
    auto& loadingRect = *loading.GetComponent<RectTransform>();
    auto& loadingPill = HudLayout::HudRoot().Rect("LoadingFadeScreen/Panel", loadingRect);
    UiLook::AddPanel(loadingPill, UiLook::PanelDark).RaycastTarget = false;
    auto& spinner = HudLayout::HudRoot().Rect("LoadingFadeScreen/Panel/Spinner", loadingPill);
    auto& ring = spinner.gameObject().AddComponent<RoundedRadialProgress>();
    ring.thickness = 14.0f;
    ring.SetProgress(0.7f);
    ring.Color = {1.0f, 0.82f, 0.25f, 1.0f};
    ring.RaycastTarget = false;
    spinner.gameObject().AddComponent<Game::Runtime::Gameplay::UI::Util::RotateUIElement>()._rotateSpeed = -300.0f;
    HudLayout::HudRoot().Label("LoadingFadeScreen/Panel/Text", loadingPill, "...", UiLook::TextHudValue);
    loading.SetActive(false);
    hudParts.LoadingFadeScreen = &loading;

    auto& fade = Overlay("FadeScreen", hudRect, {0.0f, 0.0f, 0.0f, 1.0f});
    // The fade only covers the picture: a finger that comes down while it clears still drives.
    fade.GetComponent<Engine::Ui::Image>()->RaycastTarget = false;
    hudParts.FadeScreen = &fade.AddComponent<Engine::Ui::CanvasGroup>();
    fade.SetActive(false);
    hud.SetParts(hudParts);
    return {&hud, &gameplay};
}

}  // namespace Game::Runtime::UI
