// The junction panel on its own: a way without a station shows no counter and a centred arrow,
// the arrow follows the compass way, a fork's names get the taller label; a switch to idle
// driving ends a pending choice with the way kept from the last one.
#include "support/HudWorld.h"
#include "train/mode/IGameModeSwitcher.h"
#include "hud/path/SelectPathButton.h"
#include "hud/path/SelectPathViewPanel.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace RailtripTest;
using Game::Runtime::Gameplay::GameMode::GameMode;
using Game::Runtime::Gameplay::World::PathDirectionType;
using Game::Runtime::Gameplay::World::PathViewData;
using Game::Runtime::UI::SelectPathButton;
using Game::Runtime::UI::SelectPathViewPanel;

// A minimal mode switcher, so the test can change the driving mode without a train.
struct Modes final : Game::Runtime::Gameplay::GameMode::IGameModeSwitcher {
    GameMode mode = GameMode::Manual;
    GameMode CurrentMode() const override { return mode; }
    void SwitchTo(GameMode next) override {
        // The mode is stored before the event is raised, so a listener that asks for the current
        // mode already gets the new one.
        mode = next;
        OnModeChanged(next);
    }
    void Init(Game::Runtime::Gameplay::Train::TrainController&) override {}
};

// Puts the awaited way into an optional, so a test can tell a pending choice from an answered one.
// The task is taken by value and lives in the coroutine; the optional is only pointed at and must
// outlive it.
Engine::Task<void> Capture(Engine::Task<PathViewData> task, std::optional<PathViewData>* out) {
    *out = co_await std::move(task);
}

Engine::Ui::RectTransform& Root(HudWorld& hud) { return *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>(); }

}  // namespace

TEST(SelectPathButtonView, ShowsTheWaysStationCountAndArrow) {
    HudWorld hud;
    auto& button = SelectPathButton::Create(Root(hud));
    // A station is only compared with null here; any non-null pointer stands for one.
    auto* someStation = reinterpret_cast<Game::Runtime::Gameplay::Stations::StationController*>(&button);
    struct Case {
        PathDirectionType direction;
        bool station;
        int32_t nextStations;
        int sprite;
        float arrowX;
        float nameHeight;
    };
    // The arrow sits at -75 beside a counter and at 0 without one, and the label grows from 50 to
    // 75 when more than one next station is named. The direction value 12 gets sprite 7, the same
    // as NorthWest.
    for (const Case c : {Case{PathDirectionType::North, true, 1, 1, -75.0f, 50.0f},
                         Case{PathDirectionType::South, false, 1, 3, 0.0f, 50.0f},
                         Case{PathDirectionType::NorthWest, false, 3, 7, 0.0f, 75.0f},
                         Case{static_cast<PathDirectionType>(12), true, 2, 7, -75.0f, 75.0f}}) {
        PathViewData data;
        data.Bridge.PathDirection = c.direction;
        data.Station = c.station ? someStation : nullptr;
        data.InStationCount = 4;
        data.NextStationName = "Airport";
        data.NextStations = c.nextStations;
        // One button is filled again for every case, so each call must also undo the last one: the
        // counter goes from shown to hidden and back.
        button.Init(data);
        SCOPED_TRACE(static_cast<int>(c.direction));
        EXPECT_EQ(button._counterParent->ActiveSelf(), c.station);
        // The count is written even where the counter is hidden, so this holds for the cases
        // without a station too.
        EXPECT_EQ(button._inCounter->GetText(), "4");
        EXPECT_EQ(SelectPathButton::SpriteIndex(c.direction), c.sprite);
        EXPECT_EQ(button._directionArrow->GetComponent<Engine::Ui::RectTransform>()->AnchoredPosition(), glm::vec2(c.arrowX, 35.0f));
        EXPECT_FLOAT_EQ(button._nextStationNameRoot->SizeDelta().y, c.nameHeight);
    }
    // The button still carries the name of the last case, so this also shows that an earlier label
    // is hidden again.
    PathViewData nameless;
    button.Init(nameless);
    EXPECT_FALSE(button._nextStationNameRoot->gameObject().ActiveSelf()) << "a way without a name shows no label";
}

TEST(SelectPathViewPanelChoice, APressAnswersAndIdleDrivingEndsTheNextChoiceWithTheLastWay) {
    HudWorld hud;
    auto& panel = SelectPathViewPanel::Build(Root(hud));
    Modes modes;
    panel.Construct(modes);
    std::vector<PathViewData> ways(2);
    // The two ways lead to different ends, 1 and 2, so the results below tell which one was
    // picked.
    ways[0].Bridge.to = 1;
    ways[0].Bridge.PathDirection = PathDirectionType::West;
    ways[1].Bridge.to = 2;
    ways[1].Bridge.PathDirection = PathDirectionType::East;

    // Both results are declared before the coroutines that write to them, so they outlive them.
    std::optional<PathViewData> first, second;
    auto firstTask = Capture(panel.GetSelectedPathAsync(ways, nullptr), &first);
    hud.Frames(2);
    ASSERT_TRUE(panel.IsShowing());
    ASSERT_EQ(panel.Buttons().size(), 2u);
    hud.Tap(HudWorld::CentreOf(*panel.Buttons()[1]));
    hud.Frames(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Bridge.to, 2);
    EXPECT_FALSE(panel.IsShowing());

    auto secondTask = Capture(panel.GetSelectedPathAsync(ways, nullptr), &second);
    hud.Frames(2);
    ASSERT_TRUE(panel.IsShowing());
    // The mode event closes the panel within this call, before any frame runs. The waiting
    // coroutine's answer is read only after two more frames.
    modes.SwitchTo(GameMode::Idle);
    EXPECT_FALSE(panel.IsShowing()) << "the panel closes at once";
    hud.Frames(2);
    ASSERT_TRUE(second);
    // The tap above chose the second way. A fallback to the first in the list would give 1 here.
    EXPECT_EQ(second->Bridge.to, 2) << "the way kept from the last choice";
}
