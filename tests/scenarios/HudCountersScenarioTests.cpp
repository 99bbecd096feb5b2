// The player's counters at the top of the gameplay screen in the running game: coins, gems and
// the general level show the wallets, change in the very frame a balance changes, and after a
// long autoplay run the coin counter reads the run's coin total in the number texts' format.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "composition/GameStartup.h"
#include "composition/SceneInstaller.h"
#include "composition/boot/GlobalInstaller.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/config/MainConfigLoader.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/app/Application.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"
#include "platform/host/RunReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "train/stats/TrainStatsService.h"
#include "ui/floating/PopupText.h"
#include "hud/GameplayScreen.h"
#include "hud/TrainStatsViewPanel.h"
#include "hud/UnitsCounter.h"
#include "train/TrainController.h"
#include "platform/render/Camera.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "world/camera/MainCameraHolder.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

using Game::Runtime::Boot::GameStartup;
using Game::Runtime::Boot::GlobalInstaller;
using Game::Runtime::Boot::SceneInstaller;
using Game::Runtime::Gameplay::Player::View::PlayerStatsViewPanel;
using Game::Runtime::Util::Extensions::SumExtensions;

// Fixture for tests that look at the HUD of a live game. A test takes wallets, ledger and screen
// from the same GameScope(), so a balance it changes is the one the counters on screen are bound
// to.
class HudCountersScenario : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        // A failed ASSERT inside the base SetUp only leaves that function, so control still comes
        // back here. Without this check the game would be started on a scene that was not set up.
        if (HasFatalFailure()) return;
        StartGame();
    }
    PlayerStatsViewPanel& Panel() {
        auto* panel = GameScope().Resolve<Game::Runtime::UI::GameplayScreen>().PlayerStats();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
};

}  // namespace

TEST_F(HudCountersScenario, CountersShowTheWalletsAndChangeInTheFrameOfTheChange) {
    auto& scope = GameScope();
    auto& panel = Panel();
    ASSERT_TRUE(panel.IsInit()) << "the game's container injected the panel";
    auto& coins = scope.Resolve<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto& gems = scope.Resolve<Game::Runtime::Services::Economy::CurrencyService>();
    auto& locations = scope.Resolve<Game::Runtime::Data::Providers::LocationDataProvider>();
    // The expected texts come from the wallets' current values, not from fixed numbers, so these
    // first checks hold for whatever balance a new game starts with.
    EXPECT_EQ(panel._moneyText->GetText(), SumExtensions::GetPriceNoSprite(coins.MyCurrency()));
    EXPECT_EQ(panel._gemsText->GetText(), SumExtensions::GetPriceNoSprite(gems.ShownGems()));
    EXPECT_EQ(panel._progressionLevel->GetText(), std::to_string(locations.GeneralLevel()));
    EXPECT_EQ(panel._lvlText->GetText(), "Lvl");

    // No frame runs between a change and the check: the counter shows it in the same frame.
    struct Case { int32_t coins; const char* text; };
    // The values cover the plain form (999), thousands (1250 gives 1.25K), millions and zero. Zero
    // has to stay last: the AddCurrency(40) that follows expects the counter to read exactly 40.
    for (auto [value, text] : std::initializer_list<Case>{{999, "999"}, {1250, "1.25K"}, {2'500'000, "2.5M"}, {0, "0"}}) {
        coins.SetMyCurrency(value);
        EXPECT_EQ(panel._moneyText->GetText(), text) << value;
    }
    coins.AddCurrency(40);
    EXPECT_EQ(panel._moneyText->GetText(), "40") << "a spend or grant outside the train's report still shows";
    auto& ledger = scope.Resolve<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>();
    // The bonus amount is the ledger's to decide, so the check reads the wallet afterwards and
    // does not name a number.
    ledger.ApplyStopLineMoneyBonus({});
    EXPECT_EQ(panel._moneyText->GetText(), SumExtensions::GetPriceNoSprite(coins.MyCurrency()));
    // Two checks follow: one against the gem wallet and one against the literal 1.5K. The literal
    // ties the test to a start with practically no gems, as a starting balance of 500 would
    // already make it fail.
    gems.AddGems(1500);
    EXPECT_EQ(panel._gemsText->GetText(), SumExtensions::GetPriceNoSprite(gems.ShownGems()));
    EXPECT_EQ(panel._gemsText->GetText(), "1.5K");

    // A level-up report shows the general level whatever the event carries.
    panel._progressionLevel->SetText("?");
    // The label was overwritten with "?" just before, since it already showed the right level and
    // an ignored event would pass unnoticed. The 99 is a level the panel must not copy: the text
    // has to come from GeneralLevel().
    locations.LevelUpdateEvent(99, true);
    EXPECT_EQ(panel._progressionLevel->GetText(), std::to_string(locations.GeneralLevel()));

    // After the screen clears, the coins no longer reach the panel while gems and levels still do.
    scope.Resolve<Game::Runtime::UI::GameplayScreen>().Clear();
    // Taken after Clear() and before the wallet changes, so it is the text the counter must keep.
    // Both routes to the coin label are then tried, the wallet's own change and the ledger's train
    // state event.
    const std::string shownCoins = panel._moneyText->GetText();
    coins.AddCurrency(5000);
    ledger.OnAllChangeTrainStateEvent();
    EXPECT_EQ(panel._moneyText->GetText(), shownCoins);
    gems.AddGems(1);
    EXPECT_EQ(panel._gemsText->GetText(), SumExtensions::GetPriceNoSprite(gems.ShownGems()));
    panel._progressionLevel->SetText("?");
    // Same "?" marker as before, now with the event's flag false, so the level label is shown to
    // react to both values of the flag.
    locations.LevelUpdateEvent(1, false);
    EXPECT_EQ(panel._progressionLevel->GetText(), std::to_string(locations.GeneralLevel()));
}

namespace {
// The smallest passenger the ledger accepts: a travel card with nothing set but the destination
// station.
struct Rider final : Game::Runtime::Gameplay::Train::Stats::IUnit {
    Game::Runtime::Gameplay::Train::Stats::UnitTravelCard Card;
    explicit Rider(int32_t destination) { Card.DestinationStationId = destination; }
    const Game::Runtime::Gameplay::Train::Stats::UnitTravelCard& TravelCard() const override { return Card; }
};
// A fixed station for boarding calls, active and with the train present. Its ID of 77 equals the
// destination given to the Riders, and unloading later asks for that same number.
struct Door final : Game::Runtime::Gameplay::Train::Stats::IStationInfo {
    int32_t ID() const override { return 77; }
    bool IsActive() const override { return true; }
    bool IsTrainExists() const override { return true; }
    glm::vec3 Position() const override { return glm::vec3(0.0f); }
    float IncomeTimeMultiplier() const override { return 1.0f; }
    int32_t TicketPriceOnStation() const override { return 4; }
};
}  // namespace

// A ticket paid at the door rises as a green "+N" over the train, while the coin counter already
// shows the new balance; the text fades and goes back to its pool within about a second.
TEST_F(HudCountersScenario, ATicketRaisesAGreenPlusTextOverTheTrainAndTheCounterShowsTheBalance) {
    auto& scope = GameScope();
    auto& ledger = scope.Resolve<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>();
    auto& coins = scope.Resolve<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto& gameplay = scope.Resolve<Game::Runtime::UI::GameplayScreen>();
    auto& camera = scope.Resolve<Game::Runtime::Gameplay::World::MainCameraHolder>().Camera();
    auto* train = gameplay.gameObject().scene().FindObjectOfType<Game::Runtime::Gameplay::Train::TrainController>();
    ASSERT_NE(train, nullptr);
    const glm::vec3 door = train->transform().Position() + glm::vec3(0.0f, 5.0f, 0.0f);

    const int32_t before = coins.MyCurrency();
    // AddMoney returns what was really paid, which need not be the 12 passed in. The counter and
    // popup checks therefore build on `paid`.
    const int32_t paid = ledger.AddMoney(12, true, door);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(gameplay.PlayerStats()->_moneyText->GetText(), SumExtensions::GetPriceNoSprite(before + paid));

    auto& layer = gameplay.WidgetLayer(2);
    Game::Runtime::UI::PopupText* popup = layer.gameObject().GetComponentInChildren<Game::Runtime::UI::PopupText>(false);
    ASSERT_NE(popup, nullptr) << "the popup stands in the HUD's top widget layer";
    EXPECT_EQ(popup->Text(), "+" + SumExtensions::GetPriceCoins(paid));
    ASSERT_NE(popup->_content, nullptr);
    EXPECT_EQ(popup->_content->GetText(), popup->Text()) << "the label shows the text";
    EXPECT_EQ(popup->_content->Color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    // Over the train: at most the raise plus the spread above its projected point, never below it.
    const glm::vec3 screen = camera.WorldToScreenPoint(door, Engine::Screen::Size());
    // The door point goes from the world through the game camera to screen pixels, then into the
    // space the UI transforms use. Only after both steps can it be compared with the popup's
    // position.
    const glm::vec2 anchor = Engine::Ui::ScreenToWorld(glm::vec2(screen));
    const glm::vec3 at = popup->transform().Position();
    // The popup may stand up to 200 units right of the anchor and up to 400 above it. The one unit
    // of slack on the left absorbs rounding.
    EXPECT_GE(at.x, anchor.x - 1.0f);
    EXPECT_LE(at.x, anchor.x + 200.0f);
    EXPECT_GT(at.y, anchor.y) << "above the train";
    EXPECT_LE(at.y, anchor.y + 400.0f);

    // A ticket without the popup flag (a bonus) shows none of its own.
    ledger.AddMoney(3, false, door);
    int shown = 0;
    // Only active children count, so a popup resting inactive in the layer is not taken for one on
    // screen. The single one found is the ticket's from above.
    for (auto* child : layer.Children())
        if (child->gameObject().ActiveSelf() && child->gameObject().GetComponent<Game::Runtime::UI::PopupText>()) ++shown;
    EXPECT_EQ(shown, 1);

    // 30 frames of 0.05 s make 1.5 s of game time, enough for the fade to end. The popup pointer
    // is read again afterwards, which relies on the pool keeping the object alive.
    for (int i = 0; i < 30; ++i) Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_FALSE(popup->gameObject().ActiveInHierarchy()) << "faded out and back in its pool";
}

// The stop-line bonus falls as a yellow line with its text, and coins lost with dropped passengers
// rise in red; an empty wallet loses nothing and shows nothing.
TEST_F(HudCountersScenario, BonusesFallInYellowAndPenaltiesRiseInRed) {
    auto& scope = GameScope();
    auto& ledger = scope.Resolve<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>();
    auto& coins = scope.Resolve<Game::Runtime::Data::Providers::TrainStatsDataProvider>();
    auto& layer = scope.Resolve<Game::Runtime::UI::GameplayScreen>().WidgetLayer(2);
    // Each call gives a fresh snapshot of the active popups in the layer. It has to be called
    // again after frames have run or the ledger has acted.
    const auto shown = [&] {
        std::vector<Game::Runtime::UI::PopupText*> popups;
        for (auto* child : layer.Children())
            if (auto* p = child->gameObject().GetComponent<Game::Runtime::UI::PopupText>(); p && child->gameObject().ActiveSelf())
                popups.push_back(p);
        return popups;
    };
    const int32_t bonus = ledger.ApplyStopLineMoneyBonus({0.0f, 0.0f, 0.0f});
    auto popups = shown();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Text(), LocKeys::AccuracyBonus() + " +" + SumExtensions::GetPriceCoins(bonus));
    // The colour is compared exactly, so green and blue are written as divisions, about 0.922 and
    // 0.016. Rounded decimals would not match.
    EXPECT_EQ(popups[0]->_content->Color, glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_LT(popups[0]->Velocity().y, 0.0f) << "falling";
    // 3 s of game time lets the bonus text go away. The checks below count popups, so they need an
    // empty layer to start from.
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.05f);
    ASSERT_TRUE(shown().empty());

    coins.SetMyCurrency(0);
    Game::Runtime::Gameplay::Train::Stats::TrainStatsService::CardList dropped;
    Door door;
    // Puts someone on board so that there is a passenger to drop; a full train needs no extra one.
    if (ledger.FreeSeats() > 0) ledger.AddUit(Rider(77), glm::vec3(0.0f), door);
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.05f);
    // Emptied a second time because boarding can pay a ticket into the wallet. The frames before
    // it also clear any popup that ticket raised, so the next check sees the drop alone.
    coins.SetMyCurrency(0);
    ledger.TryDropUnits(1.0f, {}, dropped, true);
    EXPECT_TRUE(shown().empty()) << "nothing lost, no text";
    // The drop above may have emptied the train, and the ASSERT on the next drop needs a passenger
    // to lose.
    if (ledger.FreeSeats() > 0) ledger.AddUit(Rider(77), glm::vec3(0.0f), door);
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.05f);
    coins.SetMyCurrency(1000);
    ASSERT_TRUE(ledger.TryDropUnits(1.0f, {}, dropped, true));
    // The loss is measured from the wallet, which held exactly 1000 before the drop. The popup
    // must name this same amount.
    const int32_t lost = 1000 - coins.MyCurrency();
    ASSERT_GT(lost, 0);
    popups = shown();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Text(), "-" + SumExtensions::GetPriceCoins(lost));
    EXPECT_EQ(popups[0]->_content->Color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
}


// The counter over the train reads "on board/seats" after every boarding and unloading, and
// stands over the train once it has one to follow.
TEST_F(HudCountersScenario, ThePassengerCounterFollowsBoardingAndUnloading) {
    auto& scope = GameScope();
    auto& ledger = scope.Resolve<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>();
    auto* panel = scope.Resolve<Game::Runtime::UI::GameplayScreen>().TrainStats();
    ASSERT_NE(panel, nullptr);
    auto* counter = panel->UnitsCounter();
    ASSERT_NE(counter, nullptr);
    const auto text = [&] { return counter->_allCount->GetText(); };
    // Reads the ledger anew on each call, so the same lambda serves before, during and after
    // boarding.
    const auto expected = [&] {
        return std::to_string(ledger.UnitsCount()) + "/" + std::to_string(ledger.MaxTrainUnitCapacity);
    };
    EXPECT_EQ(text(), expected());
    const int32_t start = ledger.UnitsCount();
    Door door;
    // Boards two riders at most and stops early when the seats run out. The check after the loop
    // still needs at least one to have boarded.
    for (int i = 0; i < 2 && ledger.FreeSeats() > 0; ++i) {
        ledger.AddUit(Rider(77), glm::vec3(0.0f), door);
        EXPECT_EQ(text(), expected()) << "boarding " << i;
    }
    EXPECT_GT(ledger.UnitsCount(), start);
    Game::Runtime::Gameplay::Train::Stats::UnitTravelCard card;
    while (ledger.TryUploadOneUnit(77, card)) EXPECT_EQ(text(), expected()) << "unloading";
    // Unloading for 77 takes off just the riders added here, so the count returns to its start as
    // long as nobody was bound for 77 before.
    EXPECT_EQ(ledger.UnitsCount(), start);

    for (int i = 0; i < 5; ++i) Engine::FrameLoop::RunFrame(0.05f);
    EXPECT_TRUE(counter->_content->gameObject().ActiveInHierarchy()) << "shown once the train is there";

    // The pill grows by a character per digit of the seat count; above 1000 the seats read as infinite.
    struct Case { int32_t total; int chars; const char* shown; };
    // The character count is the digits of the seat total plus one: 9 gives 2, 999 gives 4, 1000
    // gives 5. From 1001 the infinity sign takes over and the count drops to a fixed 3.
    for (auto c : std::initializer_list<Case>{{9, 2, "3/9"}, {10, 3, "3/10"}, {999, 4, "3/999"}, {1000, 5, "3/1000"}, {1001, 3, "3/\u221E"}}) {
        // Called directly, past the ledger, so seat totals the train does not have can be tried.
        counter->UpdatePassengerCounts(3, c.total);
        EXPECT_FLOAT_EQ(counter->_bg->SizeDelta().x,
                        counter->_backgroundOneCharLength * static_cast<float>(c.chars) + 70.0f)
            << c.total;
        EXPECT_EQ(text(), c.shown) << c.total;
    }
}

// A plain TEST without the scene fixture, because App::Run boots and ends a whole game of its own.
// The results are read afterwards from the run report and the UI dump.
TEST(HudCountersRun, AfterAnAutoplayRunTheCoinCounterReadsTheRunsCoinTotal) {
    const auto folder = TestSupport::FreshFolder("counters");
    auto options = TestSupport::HeadlessOptions(folder, 240.0, 11);
    options.Autoplay = true;
    options.UiDump = (folder / "ui.json").string();
    ASSERT_EQ(App::Run(options), 0);

    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    ASSERT_TRUE(report);
    // The default of -1 makes a report without coins fail the next check instead of passing as an
    // empty wallet.
    const int64_t coins = (*report).value("coins", int64_t{-1});
    ASSERT_GT(coins, 0) << "the run earned tickets";
    std::ifstream in(options.UiDump);
    std::stringstream text;
    text << in.rdbuf();
    auto dump = Engine::Json::Parse(text.str(), "ui dump");
    ASSERT_TRUE(dump);
    // Stays in place when no element has the counter's path, so the failure message tells a
    // missing label from a wrong number.
    std::string shown = "(no coin counter)";
    for (const auto& e : (*dump).value("elements", Engine::Json::Value::array()))
        if (e.value("path", "").ends_with("/PlayerStatsViewPanel/Coins/Text")) shown = e.value("text", "");
    // The report's total passes through Multiply before it is formatted, while the tests above
    // format MyCurrency() directly.
    EXPECT_EQ(shown, SumExtensions::GetPriceNoSprite(SumExtensions::Multiply(coins)));
    // A failed ASSERT above returns early and leaves the folder with its dump on disk; a failed
    // EXPECT still reaches this removal.
    std::filesystem::remove_all(folder);
}
