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
#include "hud/windows/shop/ShopWindow.h"
#include "hud/windows/shop/ShopWindowBuilder.h"
#include "ui/effects/Alert.h"
#include "ui/effects/ClickPointer.h"
#include "ui/effects/Glare.h"
#include "ui/effects/HandHint.h"
#include "ui/effects/LoadingAnimate.h"
#include "ui/effects/ShakeUIElement.h"
#include "ui/effects/UIScroller.h"
#include "ui/elements/LevelUpPanel.h"
#include "ui/elements/RadialRotationProgress.h"
#include "ui/elements/ResourcesUIItem.h"
#include "ui/elements/StateImage.h"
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

ButtonSpec Round(UIButton::ButtonStyle style, const char* icon, glm::vec2 anchor, glm::vec2 position, float size = 150.0f) {
    ButtonSpec spec;
    spec.Style = style;
    spec.Size = {size, size};
    spec.Anchor = anchor;
    spec.Position = position;
    spec.Icon = icon;
    spec.IconSize = size * 0.6f;
    return spec;
}

// The bar on the right edge: the gated pair on a shared background, the close-overview button
// where the open-overview one stands, and the big "Travel" call over the location button.
HudButtonsController& BuildButtonBar(RectTransform& parent) {
    auto& bar = UiLook::Rect("HudButtons", parent, {1.0f, 0.0f}, {1.0f, 0.0f}, {220.0f, 420.0f}, {-16.0f, 560.0f});
    auto& controller = bar.gameObject().AddComponent<HudButtonsController>();

    auto& background = UiLook::Rect("ButtonsBG", bar, {0.5f, 0.5f}, {190.0f, 400.0f});
    UiLook::AddPanel(background, UiLook::PanelDark).RaycastTarget = false;
    controller._buttonsBG.push_back(&background.gameObject());

    const glm::vec2 top{0.0f, 95.0f}, bottom{0.0f, -95.0f};
    controller.OpenOverviewModeButton =
        &ButtonBuilder::Create(bar, "OpenOverviewModeButton", Round(UIButton::ButtonStyle::Blue, "ui/icon_map", {0.5f, 0.5f}, top));
    controller.CloseOverviewModeButton = &ButtonBuilder::Create(
        bar, "CloseOverviewModeButton", Round(UIButton::ButtonStyle::Red, "ui/icon_back", {0.5f, 0.5f}, top));
    controller.SelectLocationButton = &ButtonBuilder::Create(
        bar, "SelectLocationButton", Round(UIButton::ButtonStyle::Green, "ui/icon_location", {0.5f, 0.5f}, bottom));

    auto& highlight = UiLook::Rect("LocationButtonActive", bar, {0.5f, 0.5f}, {250.0f, 110.0f}, {-230.0f, -95.0f});
    auto& glow = highlight.gameObject().AddComponent<Engine::Ui::Image>();
    glow.SetSprite(UiLook::Sprite(UiLook::PanelDark));
    glow.Type = Engine::Ui::ImageType::Sliced;
    glow.Color = {1.0f, 0.86f, 0.3f, 0.9f};
    glow.RaycastTarget = false;
    ButtonSpec travel;
    travel.Style = UIButton::ButtonStyle::Yellow;
    travel.Size = {230.0f, 96.0f};
    travel.Text = "Travel";
    controller.LocationPreviewButton = &ButtonBuilder::Create(highlight, "LocationPreviewButton", travel);
    {
        // A light sweep over the call to travel, clipped to the button.
        auto& travelRect = *controller.LocationPreviewButton->gameObject().GetComponent<RectTransform>();
        auto& clip = UiLook::Fill("GlareClip", travelRect, 8.0f);
        clip.gameObject().AddComponent<Engine::Ui::RectMask>();
        auto& sweep = UiLook::Rect("Glare", clip, {0.5f, 0.5f}, {48.0f, 120.0f});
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
    ButtonSpec spec = Round(UIButton::ButtonStyle::Purple, "ui/icon_map", {0.0f, 0.0f}, {100.0f, 640.0f}, 140.0f);
    auto& button = ButtonBuilder::Create<HudButton>(parent, "SideQuestMenuButton", spec);
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& alert = UiLook::Rect("Alert", rect, {1.0f, 1.0f}, {56.0f, 56.0f}, {-8.0f, -8.0f});
    UiLook::AddIcon(alert, UiLook::Badge);
    auto& count = UiLook::AddLabel(alert, "Count", "", UiLook::TextBadge, {56.0f, 56.0f});
    alert.gameObject().AddComponent<Alert>()._content = &alert;
    auto& timerBg = UiLook::Rect("TimerBG", rect, {0.5f, 0.0f}, {150.0f, 50.0f}, {0.0f, -10.0f});
    UiLook::AddPanel(timerBg, UiLook::PanelDark).RaycastTarget = false;
    auto& timer = UiLook::AddLabel(timerBg, "Timer", "", UiLook::TextHudLabel, {140.0f, 46.0f});
    button.SetHudParts(&alert.gameObject(), &count, &timer, &timerBg.gameObject());
    // The side-quest view shows it once side quests run.
    button.gameObject().SetActive(false);
    return button;
}

// The banner of a level-up: a glow, a ribbon, a star with the level and the title pop in one by
// one. It takes no touches, so the show's camera flight is not interrupted by it.
void BuildLevelUpPanel(RectTransform& parent) {
    namespace Elements = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements;
    auto& rect = UiLook::Rect("LevelUpPanel", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {700.0f, 300.0f}, {0.0f, -260.0f});
    auto& ribbon = UiLook::Rect("Ribbon", rect, {0.5f, 0.0f}, {0.5f, 0.5f}, {660.0f, 150.0f}, {0.0f, 80.0f});
    UiLook::AddPanel(ribbon, UiLook::ButtonSpriteName(6)).RaycastTarget = false;
    auto& title = UiLook::AddLabel(ribbon, "Title", "", UiLook::TextWindowTitle, {600.0f, 110.0f}, {0.0f, 6.0f});
    auto& star = UiLook::Rect("Star", rect, {0.5f, 1.0f}, {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, -70.0f});
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    auto& level = UiLook::AddLabel(star, "Level", "", UiLook::TextHudValue, {120.0f, 90.0f}, {0.0f, -4.0f});
    auto& glow = UiLook::Rect("Glow", rect, {0.5f, 1.0f}, {0.5f, 0.5f}, {240.0f, 240.0f}, {0.0f, -70.0f});
    UiLook::AddIcon(glow, "circle", {1.0f, 0.9f, 0.4f, 0.35f}).RaycastTarget = false;
    glow.transform().SetAsFirstSibling();
    auto& panel = rect.gameObject().AddComponent<Elements::LevelUpPanel>();
    panel.SetParts({&glow.transform(), &ribbon.transform(), &star.transform(), &title.transform()}, &level, &title);
}

// One counter of the top bar: a dark pill with the currency's icon standing over its left end and
// the amount in outlined white.
Engine::Ui::Text& BuildCounter(RectTransform& parent, const char* name, int icon, glm::vec2 position, float width) {
    auto& pill = UiLook::Rect(name, parent, {0.0f, 1.0f}, {0.0f, 0.5f}, {width, 76.0f}, position);
    UiLook::AddPanel(pill, UiLook::PanelDark).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", pill, {0.0f, 0.5f}, {96.0f, 96.0f}, {-6.0f, 0.0f});
    UiLook::AddIcon(iconRect, icon).RaycastTarget = false;
    // The amount keeps to the room between the icon (to 90) and the "+" button (from width - 64).
    auto& text = UiLook::AddLabel(pill, "Text", "0", UiLook::TextHudValue, {width - 170.0f, 70.0f}, {19.0f, 0.0f});
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    return text;
}

// The player's standing along the top: the general level on a star, the location's coins and the gems.
Game::Runtime::Gameplay::Player::View::PlayerStatsViewPanel& BuildPlayerStats(RectTransform& parent) {
    namespace View = Game::Runtime::Gameplay::Player::View;
    auto& rect = UiLook::Rect("PlayerStatsViewPanel", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {860.0f, 150.0f}, {20.0f, -20.0f});
    auto& panel = rect.gameObject().AddComponent<View::PlayerStatsViewPanel>();

    auto& star = UiLook::Rect("ProgressionLevel", rect, {0.0f, 1.0f}, {0.0f, 1.0f}, {124.0f, 124.0f}, {0.0f, 0.0f});
    UiLook::AddIcon(star, 3).RaycastTarget = false;
    panel._progressionLevel = &UiLook::AddLabel(star, "Level", "1", UiLook::TextHudValue, {100.0f, 70.0f}, {0.0f, -6.0f});
    panel._progressionLevel->Settings.AutoSize = true;
    panel._progressionLevel->Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    panel._lvlText = &UiLook::AddLabel(star, "LvlText", "", UiLook::TextHudLabel, {120.0f, 40.0f}, {0.0f, -6.0f}, {0.5f, 0.0f});

    panel._moneyText = &BuildCounter(rect, "Coins", 0, {190.0f, -62.0f}, 330.0f);
    panel._gemsText = &BuildCounter(rect, "Gems", 10, {580.0f, -62.0f}, 250.0f);
    // Under the coin counter's icon: by how much coin income is multiplied while a booster runs.
    ProfitMultiplierCoinView::Build(rect, {236.0f, -130.0f});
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
        plus.Size = {64.0f, 64.0f};
        plus.Anchor = {1.0f, 0.5f};
        plus.Text = "+";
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
        main, "ShopButton", Round(UIButton::ButtonStyle::Yellow, "ui/icon_shop", {1.0f, 0.5f}, {-56.0f, 190.0f}, 136.0f));
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& mark = UiLook::Rect("Notification", rect, {1.0f, 1.0f}, {52.0f, 52.0f}, {-6.0f, -6.0f});
    UiLook::AddIcon(mark, UiLook::Badge).RaycastTarget = false;
    auto& caption = UiLook::Rect("Caption", rect, {0.5f, 0.0f}, {150.0f, 46.0f}, {0.0f, -18.0f});
    UiLook::AddPanel(caption, UiLook::PanelDark).RaycastTarget = false;
    UiLook::AddLabel(caption, "Text", LocKeys::Shop(), UiLook::TextHudLabel, {140.0f, 42.0f}).Settings.AutoSize = true;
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
    auto& holder = UiLook::Rect("DepotButton", main, {1.0f, 0.0f}, {1.0f, 0.5f}, {200.0f, 200.0f}, {-110.0f, 400.0f});
    auto& open = holder.gameObject().AddComponent<CustomizationOpenButton>();
    auto& content = UiLook::Fill("Content", holder);
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Blue;
    spec.Size = {176.0f, 150.0f};
    spec.Anchor = {0.5f, 0.5f};
    spec.Position = {0.0f, 14.0f};
    auto& button = ButtonBuilder::Create(content, "Button", spec);
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& iconRect = UiLook::Rect("Icon", rect, {0.5f, 0.5f}, {150.0f, 94.0f}, {0.0f, 12.0f});
    auto& icon = iconRect.gameObject().AddComponent<Engine::Ui::Image>();
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    icon.SetSprite(UiLook::Sprite("skins/L1"));
    auto& caption = UiLook::Rect("Counter", content, {0.5f, 0.0f}, {150.0f, 48.0f}, {0.0f, 16.0f});
    UiLook::AddPanel(caption, UiLook::PanelDark).RaycastTarget = false;
    auto& counter = UiLook::AddLabel(caption, "Text", "1/1", UiLook::TextHudLabel, {140.0f, 44.0f});
    counter.Settings.AutoSize = true;
    counter.RaycastTarget = false;
    auto& mark = UiLook::Rect("Notification", content, {1.0f, 1.0f}, {52.0f, 52.0f}, {-14.0f, -10.0f});
    UiLook::AddIcon(mark, UiLook::Badge).RaycastTarget = false;
    auto& badgeHolder = UiLook::Rect("Badge", content, {1.0f, 1.0f}, {1.0f, 1.0f});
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
    auto& holder = UiLook::Rect("TimeWarp", main, {0.0f, 0.5f}, {230.0f, 130.0f}, {130.0f, -30.0f});
    ButtonSpec spec;
    spec.Style = UIButton::ButtonStyle::Blue;
    spec.Size = {210.0f, 120.0f};
    spec.Icon = "";
    auto& button = ButtonBuilder::Create(holder, "TimeWarpButton", spec);
    auto& rect = *button.gameObject().GetComponent<RectTransform>();
    auto& clock = UiLook::Rect("Clock", rect, {0.0f, 0.5f}, {0.5f, 0.5f}, {72.0f, 72.0f}, {4.0f, 0.0f});
    UiLook::AddIcon(clock, 13).RaycastTarget = false;
    auto& view = holder.gameObject().AddComponent<TimeWarpButtonView>();
    view._pressButton = &button;
    view._buttonBg = button.gameObject().GetComponent<Engine::Ui::Image>();
    view._idleColor = {1.0f, 1.0f, 1.0f, 1.0f};
    view._activeColor = {0.75f, 1.0f, 0.75f, 1.0f};
    view._descriptionText = &UiLook::AddLabel(rect, "Description", "", UiLook::TextHudLabel, {160.0f, 44.0f}, {22.0f, 24.0f});
    view._descriptionText->Settings.AutoSize = true;
    view._descriptionText->Settings.MaxSize = 34.0f;
    view._stateText = &UiLook::AddLabel(rect, "State", "", UiLook::TextHudValue, {160.0f, 54.0f}, {22.0f, -22.0f});
    view._stateText->Settings.AutoSize = true;
    view._stateText->Settings.MaxSize = 44.0f;
    return view;
}

// The passenger counter over the train, in the lowest widget layer so station texts stand above it.
Game::Runtime::Gameplay::Train::View::TrainStatsViewPanel& BuildTrainStats(RectTransform& layer) {
    auto& rect = UiLook::Rect("TrainStatsViewPanel", layer, {0.5f, 0.5f}, {10.0f, 10.0f});
    auto& panel = rect.gameObject().AddComponent<Game::Runtime::Gameplay::Train::View::TrainStatsViewPanel>();
    auto& counterRect = UiLook::Rect("UnitsCounter", rect, {0.5f, 0.5f}, {200.0f, 80.0f});
    auto& counter = counterRect.gameObject().AddComponent<UnitsCounter>();
    counter._canvasGroup = &counterRect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    auto& content = UiLook::Fill("Content", counterRect);
    auto& bg = UiLook::Rect("BG", content, {0.5f, 1.0f}, {0.5f, 1.0f}, {122.0f, 80.0f}, {0.0f, 0.0f});
    auto& bgImage = UiLook::AddPanel(bg, UiLook::PanelDark);
    bgImage.RaycastTarget = false;
    counter._bgImage = &bgImage;
    counter._allCount = &UiLook::AddLabel(bg, "AllCount", "0/0", UiLook::TextHudValue, {200.0f, 70.0f}, {0.0f, -5.0f},
                                          {0.5f, 1.0f});
    auto& special = UiLook::Rect("SpecialPassengers", bg, {0.5f, 1.0f}, {0.5f, 1.0f}, {200.0f, 300.0f}, {0.0f, -80.0f});
    counter._specialPassengerCountText =
        &UiLook::AddLabel(special, "Count", "", UiLook::TextHudValue, {200.0f, 300.0f}, {0.0f, 0.0f}, {0.5f, 1.0f});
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
    auto& rect = UiLook::Rect("StationInfoTextWidget", layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {520.0f, 110.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(rect, UiLook::PanelDark).RaycastTarget = false;
    auto& text = UiLook::AddLabel(rect, "Text", "", UiLook::TextWidget, {480.0f, 96.0f});
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextWidget).Size;
    auto& widget = rect.gameObject().AddComponent<StationInfoTextWidget>();
    widget.SetText(&text);
    return widget;
}

// One row of the resource list: the kind's icon over the left end of a dark pill and its amount.
Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements::ResourcesUIItem& BuildResourceRow(RectTransform& content) {
    namespace Elements = Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements;
    auto& row = UiLook::Rect("ResourcesUIItem", content, {0.0f, 1.0f}, {0.0f, 1.0f}, {230.0f, 76.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(row, UiLook::PanelDark).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", row, {0.0f, 0.5f}, {84.0f, 84.0f}, {-4.0f, 0.0f});
    auto& icon = UiLook::AddIcon(iconRect, 0);
    icon.RaycastTarget = false;
    auto& text = UiLook::AddLabel(row, "Amount", "0", UiLook::TextHudValue, {140.0f, 68.0f}, {40.0f, 0.0f});
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    auto& item = row.gameObject().AddComponent<Elements::ResourcesUIItem>();
    item.SetParts(&text, &icon);
    return item;
}

// The resource list down the left edge, under the coins, with its expand toggle below it.
ResourcesStatsViewPanel& BuildResources(RectTransform& parent, RectTransform* coins) {
    auto& rect = UiLook::Rect("ResourcesStatsViewPanel", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {250.0f, 600.0f}, {24.0f, -290.0f});
    auto& panel = rect.gameObject().AddComponent<ResourcesStatsViewPanel>();
    auto& content = UiLook::Rect("Content", rect, {0.0f, 1.0f}, {0.0f, 1.0f}, {250.0f, 600.0f}, {0.0f, 0.0f});
    auto& view = UiLook::Rect("ScrollView", content, {0.0f, 1.0f}, {0.0f, 1.0f}, {250.0f, 0.0f}, {0.0f, 0.0f});
    view.gameObject().AddComponent<Engine::Ui::RectMask>();
    auto& rows = UiLook::Rect("Rows", view, {0.0f, 1.0f}, {0.0f, 1.0f}, {250.0f, 600.0f}, {0.0f, 0.0f});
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
    toggle.Size = {88.0f, 56.0f};
    toggle.Anchor = {0.0f, 1.0f};
    toggle.Icon = "ui/icon_back";
    toggle.IconSize = 40.0f;
    auto& toggleRect = UiLook::Rect("ToggleHolder", content, {0.0f, 1.0f}, {0.0f, 1.0f}, {88.0f, 56.0f}, {70.0f, 0.0f});
    auto& toggleButton = ButtonBuilder::Create(toggleRect, "ToggleButton", toggle);
    toggleButton.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    toggleRect.gameObject().SetActive(false);
    auto& end = UiLook::Rect("EndAnchor", content, {0.0f, 1.0f}, {0.0f, 1.0f}, {10.0f, 10.0f}, {0.0f, 0.0f});

    panel._itemPrefab = [](RectTransform& parent) -> ResourcesStatsViewPanel::Row& { return BuildResourceRow(parent); };
    panel._rowHeight = 76.0f;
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
    auto& rect = UiLook::Rect("StationStatsPanelStar", parent, {0.5f, 0.5f}, {76.0f, 76.0f}, {0.0f, 0.0f});
    auto& star = rect.gameObject().AddComponent<StationStatsPanelStar>();
    auto& open = UiLook::Fill("StarView", rect);
    UiLook::AddIcon(open, 3, {0.55f, 0.58f, 0.66f, 1.0f}).RaycastTarget = false;
    auto& done = UiLook::Fill("CompletedView", rect);
    UiLook::AddIcon(done, 3).RaycastTarget = false;
    auto& end = UiLook::Rect("EndPiece", rect, {0.5f, 0.5f}, {100.0f, 100.0f}, {0.0f, 0.0f});
    UiLook::AddIcon(end, "circle", {1.0f, 0.85f, 0.3f, 0.35f}).RaycastTarget = false;
    end.transform().SetAsFirstSibling();
    end.gameObject().SetActive(false);
    star._levelText = &UiLook::AddLabel(rect, "Level", "", UiLook::TextHudLabel, {70.0f, 40.0f}, {0.0f, -4.0f});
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
    auto& rect = UiLook::Rect("LocationProgressView", parent, {0.5f, 1.0f}, {0.5f, 0.5f}, {640.0f, 90.0f}, {-110.0f, -228.0f});
    auto& track = UiLook::Rect("Bar", rect, {0.5f, 0.5f}, {540.0f, 34.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(track, UiLook::PanelDark).RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", track, 5.0f);
    auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    fill.SetSprite(UiLook::Sprite(UiLook::PanelDark));
    fill.Color = {0.45f, 0.85f, 0.3f, 1.0f};
    fill.RaycastTarget = false;
    auto& bar = track.gameObject().AddComponent<UIProgressBarWithPercentage>();
    bar.SetParts(fill);
    auto& stars = UiLook::Rect("Stars", rect, {0.5f, 0.5f}, {540.0f, 80.0f}, {0.0f, 0.0f});
    // The next location's picture, a square cut of it in a gold frame like the stars before it.
    auto& preview = UiLook::Rect("NextLocation", rect, {1.0f, 0.5f}, {0.0f, 0.5f}, {84.0f, 84.0f}, {6.0f, 0.0f});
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
    auto& rect = UiLook::Rect("StationLevelUpPanelNew", parent, {0.5f, 1.0f}, {0.5f, 0.5f}, {760.0f, 120.0f}, {0.0f, -330.0f});
    auto& group = rect.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    group.BlocksRaycasts = false;
    auto& bg = UiLook::Rect("MainBG", rect, {0.5f, 0.5f}, {760.0f, 120.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(bg, UiLook::PanelDark).RaycastTarget = false;
    auto& iconRect = UiLook::Rect("Icon", bg, {0.0f, 0.5f}, {100.0f, 100.0f}, {70.0f, 0.0f});
    auto& icon = UiLook::AddIcon(iconRect, 0);
    icon.RaycastTarget = false;
    auto& text = UiLook::AddLabel(bg, "StationName", "", UiLook::TextHudValue, {560.0f, 100.0f}, {50.0f, 0.0f});
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(UiLook::TextHudValue).Size;
    // Gems come with stations only under the remote flag; the marker says so.
    auto& gems = UiLook::Rect("GemsAddView", bg, {1.0f, 1.0f}, {64.0f, 64.0f}, {-8.0f, -8.0f});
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
    auto& rect = UiLook::Rect("LocationStatsViewPanel", parent, {1.0f, 1.0f}, {1.0f, 1.0f}, {250.0f, 176.0f}, {-24.0f, -300.0f});
    UiLook::AddPanel(rect, UiLook::PanelDark).RaycastTarget = false;
    auto& panel = rect.gameObject().AddComponent<Game::Runtime::Gameplay::Player::View::LocationStatsViewPanel>();
    const auto row = [&rect](const char* name, float top, Engine::Ui::Text*& caption, Engine::Ui::Text*& value) {
        auto& line = UiLook::Rect(name, rect, {0.5f, 1.0f}, {0.5f, 1.0f}, {230.0f, 80.0f}, {0.0f, top});
        caption = &UiLook::AddLabel(line, "Caption", "", UiLook::TextHudLabel, {230.0f, 32.0f}, {0.0f, 0.0f}, {0.5f, 1.0f});
        caption->Settings.AutoSize = true;
        caption->Settings.MaxSize = UiLook::Look(UiLook::TextHudLabel).Size;
        value = &UiLook::AddLabel(line, "Value", "0", UiLook::TextHudValue, {230.0f, 48.0f}, {0.0f, -30.0f}, {0.5f, 1.0f});
    };
    row("Residents", -6.0f, panel._totalResidentsText, panel._peopleStatusText);
    row("Buildings", -90.0f, panel._buildingsText, panel._buildingsStatusText);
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
    auto& quest = UiLook::Rect("QuestAreaWidget", layer1, {0.5f, 0.5f}, {420.0f, 100.0f});
    parts.QuestArea = &quest.gameObject().AddComponent<QuestAreaWidget>();

    // Everything the player presses, kept clear of the notch.
    auto& safe = UiLook::Fill("SafeArea", gameplayRect);
    safe.gameObject().AddComponent<SafeAreaTopResizer>()._rootCanvas = &root.transform();
    auto& main = UiLook::Fill("MainElements", safe);
    auto& mainGroup = main.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    gameplay.ElementGroups()._mainElements.push_back(&mainGroup);

    parts.SettingsButton = &ButtonBuilder::Create(
        main, "SettingsButton", Round(UIButton::ButtonStyle::Gray, "ui/icon_settings", {1.0f, 1.0f}, {-72.0f, -72.0f}, 136.0f));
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
    auto& loadingPill = UiLook::Rect("Panel", loadingRect, {0.5f, 0.5f}, {420.0f, 140.0f});
    UiLook::AddPanel(loadingPill, UiLook::PanelDark).RaycastTarget = false;
    auto& spinner = UiLook::Rect("Spinner", loadingPill, {0.0f, 0.5f}, {96.0f, 96.0f}, {80.0f, 0.0f});
    auto& ring = spinner.gameObject().AddComponent<RoundedRadialProgress>();
    ring.thickness = 14.0f;
    ring.SetProgress(0.7f);
    ring.Color = {1.0f, 0.82f, 0.25f, 1.0f};
    ring.RaycastTarget = false;
    spinner.gameObject().AddComponent<Game::Runtime::Gameplay::UI::Util::RotateUIElement>()._rotateSpeed = -300.0f;
    UiLook::AddLabel(loadingPill, "Text", "...", UiLook::TextHudValue, {240.0f, 120.0f}, {50.0f, 0.0f});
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
