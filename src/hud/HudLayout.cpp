#include "hud/HudLayout.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/look/UiLook.h"

#include <utility>

namespace Game::Runtime::UI {

namespace {

using glm::vec2;

// A row whose pivot is its anchor, as buttons and labels are placed.
HudPlacement At(std::string path, vec2 anchor, vec2 size, vec2 position = vec2(0.0f)) {
    return {std::move(path), anchor, anchor, size, position};
}
HudPlacement At(std::string path, vec2 anchor, vec2 pivot, vec2 size, vec2 position) {
    return {std::move(path), anchor, pivot, size, position};
}

constexpr vec2 Middle{0.5f, 0.5f};
constexpr vec2 TopLeft{0.0f, 1.0f};
constexpr vec2 TopRight{1.0f, 1.0f};
constexpr vec2 TopMiddle{0.5f, 1.0f};
constexpr vec2 BottomLeft{0.0f, 0.0f};
constexpr vec2 BottomRight{1.0f, 0.0f};
constexpr vec2 BottomMiddle{0.5f, 0.0f};
constexpr vec2 MiddleLeft{0.0f, 0.5f};
constexpr vec2 MiddleRight{1.0f, 0.5f};

std::vector<HudPlacement> GameplayScreenRows() {
    return {
        // The right edge, top to bottom: settings, the location's growth, the shop, the button
        // bar and the depot, each held to the edge it is nearest.
        At("SettingsButton", TopRight, {136.0f, 136.0f}, {-72.0f, -72.0f}),
        At("LocationStatsViewPanel", TopRight, TopRight, {250.0f, 176.0f}, {-24.0f, -300.0f}),
        At("LocationStatsViewPanel/Residents", TopMiddle, TopMiddle, {230.0f, 80.0f}, {0.0f, -6.0f}),
        At("LocationStatsViewPanel/Residents/Caption", TopMiddle, {230.0f, 32.0f}),
        At("LocationStatsViewPanel/Residents/Value", TopMiddle, {230.0f, 48.0f}, {0.0f, -30.0f}),
        At("LocationStatsViewPanel/Buildings", TopMiddle, TopMiddle, {230.0f, 80.0f}, {0.0f, -90.0f}),
        At("LocationStatsViewPanel/Buildings/Caption", TopMiddle, {230.0f, 32.0f}),
        At("LocationStatsViewPanel/Buildings/Value", TopMiddle, {230.0f, 48.0f}, {0.0f, -30.0f}),
        // The event button stands between the location's growth and the shop, the button bar
        // over the depot, and the depot above the idle upgrade row's lowered place.
        At("LeaderboardEventButton", TopRight, TopRight, {230.0f, 330.0f}, {-16.0f, -388.0f}),
        At("ShopButton", MiddleRight, {136.0f, 136.0f}, {-56.0f, 150.0f}),
        At("ShopButton/Notification", TopRight, {52.0f, 52.0f}, {-6.0f, -6.0f}),
        At("ShopButton/Caption", BottomMiddle, {150.0f, 46.0f}, {0.0f, -18.0f}),
        At("ShopButton/Caption/Text", Middle, {140.0f, 42.0f}),
        At("HudButtons", BottomRight, BottomRight, {220.0f, 420.0f}, {-16.0f, 600.0f}),
        At("HudButtons/ButtonsBG", Middle, {190.0f, 400.0f}),
        At("HudButtons/OpenOverviewModeButton", Middle, {150.0f, 150.0f}, {0.0f, 95.0f}),
        At("HudButtons/CloseOverviewModeButton", Middle, {150.0f, 150.0f}, {0.0f, 95.0f}),
        At("HudButtons/SelectLocationButton", Middle, {150.0f, 150.0f}, {0.0f, -95.0f}),
        At("HudButtons/LocationButtonActive", Middle, {250.0f, 110.0f}, {-230.0f, -95.0f}),
        At("HudButtons/LocationButtonActive/LocationPreviewButton", Middle, {230.0f, 96.0f}),
        At("HudButtons/LocationButtonActive/LocationPreviewButton/GlareClip/Glare", Middle, {48.0f, 120.0f}),
        At("DepotButton", BottomRight, MiddleRight, {200.0f, 200.0f}, {-110.0f, 500.0f}),
        At("DepotButton/Content/Button", Middle, {176.0f, 150.0f}, {0.0f, 14.0f}),
        At("DepotButton/Content/Button/Icon", Middle, {150.0f, 94.0f}, {0.0f, 12.0f}),
        At("DepotButton/Content/Counter", BottomMiddle, {150.0f, 48.0f}, {0.0f, 16.0f}),
        At("DepotButton/Content/Counter/Text", Middle, {140.0f, 44.0f}),
        At("DepotButton/Content/Notification", TopRight, {52.0f, 52.0f}, {-14.0f, -10.0f}),
        At("DepotButton/Content/Badge", TopRight, {1.0f, 1.0f}),
        // The tap-fever ring beside the depot, clear of the idle upgrade row under it.
        At("TapFeverEnergyIndicatorView", BottomRight, BottomRight, {200.0f, 200.0f}, {-330.0f, 418.0f}),

        // The top bar: the level star, the coins and the gems.
        At("PlayerStatsViewPanel", TopLeft, TopLeft, {860.0f, 150.0f}, {20.0f, -20.0f}),
        At("PlayerStatsViewPanel/ProgressionLevel", TopLeft, TopLeft, {124.0f, 124.0f}, {0.0f, 0.0f}),
        At("PlayerStatsViewPanel/ProgressionLevel/Level", Middle, {100.0f, 70.0f}, {0.0f, -6.0f}),
        At("PlayerStatsViewPanel/ProgressionLevel/LvlText", BottomMiddle, {120.0f, 40.0f}, {0.0f, -6.0f}),
        At("PlayerStatsViewPanel/Coins", TopLeft, MiddleLeft, {330.0f, 76.0f}, {190.0f, -62.0f}),
        At("PlayerStatsViewPanel/Coins/Icon", MiddleLeft, {96.0f, 96.0f}, {-6.0f, 0.0f}),
        // The amount keeps to the room between the icon (to 90) and the "+" button (from width - 64).
        At("PlayerStatsViewPanel/Coins/Text", Middle, {160.0f, 70.0f}, {19.0f, 0.0f}),
        At("PlayerStatsViewPanel/Coins/BuyButton", MiddleRight, {64.0f, 64.0f}),
        At("PlayerStatsViewPanel/Gems", TopLeft, MiddleLeft, {250.0f, 76.0f}, {580.0f, -62.0f}),
        At("PlayerStatsViewPanel/Gems/Icon", MiddleLeft, {96.0f, 96.0f}, {-6.0f, 0.0f}),
        At("PlayerStatsViewPanel/Gems/Text", Middle, {80.0f, 70.0f}, {19.0f, 0.0f}),
        At("PlayerStatsViewPanel/Gems/BuyButton", MiddleRight, {64.0f, 64.0f}),
        // Under the coin counter's icon; the badge gives its own shape, the table its place.
        At("PlayerStatsViewPanel/ProfitMultiplierCoinView", TopLeft, Middle, {112.0f, 56.0f}, {236.0f, -130.0f}),

        // Under the top bar: the location's progress, the station toast under it.
        // Close under the counters, so the glow round its last star keeps clear of the quest card.
        At("LocationProgressView", TopMiddle, Middle, {640.0f, 90.0f}, {-110.0f, -220.0f}),
        At("LocationProgressView/Bar", Middle, {540.0f, 34.0f}),
        At("LocationProgressView/Stars", Middle, {540.0f, 80.0f}),
        At("LocationProgressView/NextLocation", MiddleRight, MiddleLeft, {84.0f, 84.0f}, {6.0f, 0.0f}),
        At("StationLevelUpPanelNew", TopMiddle, Middle, {760.0f, 120.0f}, {0.0f, -330.0f}),
        At("StationLevelUpPanelNew/MainBG", Middle, {760.0f, 120.0f}),
        At("StationLevelUpPanelNew/MainBG/Icon", MiddleLeft, {100.0f, 100.0f}, {70.0f, 0.0f}),
        At("StationLevelUpPanelNew/MainBG/StationName", Middle, {560.0f, 100.0f}, {50.0f, 0.0f}),
        At("StationLevelUpPanelNew/MainBG/GemsAddView", TopRight, {64.0f, 64.0f}, {-8.0f, -8.0f}),

        // The left edge: the resource list under the coins, the side quests and the time warp.
        At("ResourcesStatsViewPanel", TopLeft, TopLeft, {250.0f, 600.0f}, {24.0f, -290.0f}),
        At("ResourcesStatsViewPanel/Content", TopLeft, TopLeft, {250.0f, 600.0f}, {0.0f, 0.0f}),
        At("ResourcesStatsViewPanel/Content/ScrollView", TopLeft, TopLeft, {250.0f, 0.0f}, {0.0f, 0.0f}),
        At("ResourcesStatsViewPanel/Content/ScrollView/Rows", TopLeft, TopLeft, {250.0f, 600.0f}, {0.0f, 0.0f}),
        At("ResourcesStatsViewPanel/Content/ToggleHolder", TopLeft, TopLeft, {88.0f, 56.0f}, {70.0f, 0.0f}),
        At("ResourcesStatsViewPanel/Content/ToggleHolder/ToggleButton", TopLeft, {88.0f, 56.0f}),
        At("ResourcesStatsViewPanel/Content/EndAnchor", TopLeft, TopLeft, {10.0f, 10.0f}, {0.0f, 0.0f}),
        At("ResourcesUIItem", TopLeft, TopLeft, {230.0f, 76.0f}, {0.0f, 0.0f}),
        At("ResourcesUIItem/Icon", MiddleLeft, {84.0f, 84.0f}, {-4.0f, 0.0f}),
        At("ResourcesUIItem/Amount", Middle, {140.0f, 68.0f}, {40.0f, 0.0f}),
        At("SideQuestMenuButton", BottomLeft, {140.0f, 140.0f}, {100.0f, 640.0f}),
        At("SideQuestMenuButton/Alert", TopRight, {56.0f, 56.0f}, {-8.0f, -8.0f}),
        At("SideQuestMenuButton/Alert/Count", Middle, {56.0f, 56.0f}),
        At("SideQuestMenuButton/TimerBG", BottomMiddle, {150.0f, 50.0f}, {0.0f, -10.0f}),
        At("SideQuestMenuButton/TimerBG/Timer", Middle, {140.0f, 46.0f}),
        At("TimeWarp", MiddleLeft, {230.0f, 130.0f}, {130.0f, -30.0f}),
        At("TimeWarp/TimeWarpButton", Middle, {210.0f, 120.0f}),
        At("TimeWarp/TimeWarpButton/Clock", MiddleLeft, Middle, {72.0f, 72.0f}, {4.0f, 0.0f}),
        At("TimeWarp/TimeWarpButton/Description", Middle, {160.0f, 44.0f}, {22.0f, 24.0f}),
        At("TimeWarp/TimeWarpButton/State", Middle, {160.0f, 54.0f}, {22.0f, -22.0f}),

        // One milestone star of the progress bar.
        At("StationStatsPanelStar", Middle, {76.0f, 76.0f}, {0.0f, 0.0f}),
        At("StationStatsPanelStar/EndPiece", Middle, {90.0f, 90.0f}, {0.0f, 0.0f}),
        At("StationStatsPanelStar/Level", Middle, {70.0f, 40.0f}, {0.0f, -4.0f}),

        // The world widgets: they follow their target, so only their own shape is set here.
        At("QuestAreaWidget", Middle, {420.0f, 100.0f}),
        At("TrainStatsViewPanel", Middle, {10.0f, 10.0f}),
        At("TrainStatsViewPanel/UnitsCounter", Middle, {200.0f, 80.0f}),
        At("TrainStatsViewPanel/UnitsCounter/Content/BG", TopMiddle, TopMiddle, {122.0f, 80.0f}, {0.0f, 0.0f}),
        At("TrainStatsViewPanel/UnitsCounter/Content/BG/AllCount", TopMiddle, {200.0f, 70.0f}, {0.0f, -5.0f}),
        At("TrainStatsViewPanel/UnitsCounter/Content/BG/SpecialPassengers", TopMiddle, TopMiddle, {200.0f, 300.0f},
           {0.0f, -80.0f}),
        At("TrainStatsViewPanel/UnitsCounter/Content/BG/SpecialPassengers/Count", TopMiddle, {200.0f, 300.0f}),
        At("StationInfoTextWidget", Middle, BottomMiddle, {520.0f, 110.0f}, {0.0f, 0.0f}),
        At("StationInfoTextWidget/Text", Middle, {480.0f, 96.0f}),
    };
}

std::vector<HudPlacement> HudRootRows() {
    return {
        // The level-up banner under the top bar: a ribbon with the title, the star with the level
        // over it and a glow behind the star.
        At("LevelUpPanel", TopMiddle, TopMiddle, {700.0f, 300.0f}, {0.0f, -260.0f}),
        At("LevelUpPanel/Ribbon", BottomMiddle, Middle, {660.0f, 150.0f}, {0.0f, 80.0f}),
        At("LevelUpPanel/Ribbon/Title", Middle, {600.0f, 110.0f}, {0.0f, 6.0f}),
        At("LevelUpPanel/Star", TopMiddle, Middle, {150.0f, 150.0f}, {0.0f, -70.0f}),
        At("LevelUpPanel/Star/Level", Middle, {120.0f, 90.0f}, {0.0f, -4.0f}),
        At("LevelUpPanel/Glow", TopMiddle, Middle, {240.0f, 240.0f}, {0.0f, -70.0f}),
        // The loading pill in the middle: a spinner and its dots.
        At("LoadingFadeScreen/Panel", Middle, {420.0f, 140.0f}),
        At("LoadingFadeScreen/Panel/Spinner", MiddleLeft, {96.0f, 96.0f}, {80.0f, 0.0f}),
        At("LoadingFadeScreen/Panel/Text", Middle, {240.0f, 120.0f}, {50.0f, 0.0f}),
    };
}

std::string_view Leaf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

HudLayout::HudLayout(std::string name, std::vector<HudPlacement> entries) : _name(std::move(name)), _entries(std::move(entries)) {}

const HudLayout& HudLayout::GameplayScreen() {
    static const HudLayout layout("GameplayScreen", GameplayScreenRows());
    return layout;
}

const HudLayout& HudLayout::HudRoot() {
    static const HudLayout layout("HudRoot", HudRootRows());
    return layout;
}

const HudPlacement& HudLayout::At(std::string_view path) const {
    for (const HudPlacement& row : _entries)
        if (row.Path == path) return row;
    Engine::Log::Error("[HudLayout] {} has no placement for {}: it stands at its parent's middle", _name, path);
    static const HudPlacement missing;
    return missing;
}

Engine::Ui::RectTransform& HudLayout::Rect(std::string_view path, Engine::Ui::RectTransform& parent) const {
    const HudPlacement& row = At(path);
    return UiLook::Rect(std::string(Leaf(path)), parent, row.Anchor, row.Pivot, row.Size, row.Position);
}

Engine::Ui::Text& HudLayout::Label(std::string_view path, Engine::Ui::RectTransform& parent, std::string text,
                                   std::string_view look) const {
    const HudPlacement& row = At(path);
    return UiLook::AddLabel(parent, std::string(Leaf(path)), std::move(text), look, row.Size, row.Position, row.Anchor);
}

ButtonSpec HudLayout::Button(std::string_view path, ButtonSpec spec) const {
    const HudPlacement& row = At(path);
    spec.Size = row.Size;
    spec.Anchor = row.Anchor;
    spec.Position = row.Position;
    return spec;
}

}  // namespace Game::Runtime::UI
