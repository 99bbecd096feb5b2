// Stations as the player sees them in the running game: the looks of bought, unbought and
// closed-line stations with their boards, the purchase effect, the explanation of a blocked
// station, and the small rules around them (quest passengers handed back, price changes, gems
// for builds).
#include "economy/boosters/BoosterManager.h"
#include "economy/wallet/CurrencyService.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "shared/factories/VfxFactory.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/units/IUnit.h"
#include "stations/view/StationSignView.h"
#include "stations/view/StationView.h"
#include "hud/GameplayScreen.h"
#include "hud/StationInfoTextWidget.h"
#include "world/map/MapController.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using Game::Runtime::Data::StationID;
using Game::Runtime::Gameplay::Stations::StationController;
using Game::Runtime::Gameplay::Stations::StationView;
using Look = StationView::StationViewType;

// Runs the real game on its starting map and drives stations directly through their controllers,
// then reads the result from views, widgets, pools and wallet. Builds are completed at once and
// train visits are made by calling the enter and exit handlers, so no test has to play its way
// there. Each test starts its own game in SetUp. The remote config switches are static and outlive
// that game, which is why TearDown puts them back.
class StationLooksScenario : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        StartGame();
        Frames(0.5f);
    }
    void TearDown() override {
        // Runs even when an ASSERT ends a test early, so a gem switch left on can't leak into the
        // next test.
        Game::Runtime::Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        GameScene::TearDown();
    }
    static StationController& Station(StationID id) {
        // The id must belong to the loaded map, since the result is handed out as a reference.
        auto* station = Get<Game::Runtime::Gameplay::World::MapController>().GetStationByID(id);
        EXPECT_NE(station, nullptr);
        return *station;
    }
    // What the player sees of a station: its 3D look and which of its boards is up.
    static void ExpectLook(StationController& station, Look look) {
        // Purchased wants the model and sign up, NotPurchased the closed view and its text. For
        // Hidden both comparisons are false, so all four must be off, though the sign and text
        // objects still have to exist. An ASSERT here leaves only this helper; the calling test
        // goes on.
        auto* view = station.View();
        ASSERT_NE(view, nullptr) << station.Name();
        EXPECT_EQ(view->State(), look) << station.Name();
        EXPECT_EQ(view->_model->ActiveSelf(), look == Look::Purchased) << station.Name();
        EXPECT_EQ(view->_closedView->ActiveSelf(), look == Look::NotPurchased) << station.Name();
        ASSERT_NE(view->Sign(), nullptr) << station.Name();
        ASSERT_NE(view->ClosedViewText(), nullptr) << station.Name();
        EXPECT_EQ(view->Sign()->gameObject().ActiveSelf(), look == Look::Purchased) << station.Name();
        EXPECT_EQ(view->ClosedViewText()->gameObject().ActiveSelf(), look == Look::NotPurchased) << station.Name();
    }
    // Completes the station's current build at once, as the instant-upgrade ad does.
    static void CompleteBuild(StationController& station) {
        // Each call finishes one build, whatever the wallet holds. For a station at level 0 that
        // build is the purchase; a second call works on the task that follows it.
        auto* task = station.UpgradeViewModel() ? station.UpgradeViewModel()->CurrentTask() : nullptr;
        ASSERT_NE(task, nullptr) << station.Name();
        task->InstantUpgradeApply();
    }
};

TEST_F(StationLooksScenario, BoughtUnboughtAndClosedLineStationsLookApartAndNameThemselves) {
    // Green: Airport and Police are bought from the start, Hospital waits on line A, Pizzeria
    // stands on line B, which is closed.
    auto& airport = Station(StationID::Airport);
    auto& hospital = Station(StationID::Hospital);
    auto& pizzeria = Station(StationID::Pizzeria);
    ExpectLook(airport, Look::Purchased);
    ExpectLook(hospital, Look::NotPurchased);
    ExpectLook(pizzeria, Look::Hidden);

    EXPECT_EQ(airport.View()->Sign()->SignText(), airport.Name());
    EXPECT_EQ(hospital.View()->ClosedViewText()->SignText(), hospital.Name() + "<br>Station");
    // A station with buildings counts its deliveries on its board; one without shows the name alone.
    for (auto* station : Get<Game::Runtime::Gameplay::World::MapController>().GetAllStations()) {
        // Reads the sign of every station on the map, closed lines included, so even a hidden
        // station needs a view with a sign.
        auto* sign = station->View()->Sign();
        EXPECT_EQ(sign->IsBottomTextShown(), station->HasBuildingPlot()) << station->Name();
        if (station->HasBuildingPlot()) {
            // With 3 passengers delivered the board must read "<sprite=1> 3", and a count of zero
            // is still written out.
            EXPECT_EQ(sign->BottomText(), "<sprite=1> " + std::to_string(station->DeliveryPassengers())) << station->Name();
        }
    }
}

TEST_F(StationLooksScenario, BuyingAStationSwapsItsLookAndPlaysTheEffectThatGoesBackToItsPool) {
    auto& hospital = Station(StationID::Hospital);
    ASSERT_EQ(hospital.Level(), 0);
    // Has to exist before the build, so that messages logged while the effect starts are caught
    // for the check at the end.
    Engine::LogCapture log;
    CompleteBuild(hospital);
    EXPECT_TRUE(hospital.IsActive());
    ExpectLook(hospital, Look::Purchased);

    auto* pool = Get<Game::Runtime::Services::Factories::VfxFactory>().GetPool(Game::Runtime::Data::VFXType::BuyStation);
    ASSERT_NE(pool, nullptr);
    std::vector<Game::Runtime::Gameplay::VFX::VfxItem*> out;
    // The search includes inactive children, which may be effects parked in the pool; the
    // ActiveSelf filter keeps just those in use.
    for (auto* item : pool->Holder()->GetComponentsInChildren<Game::Runtime::Gameplay::VFX::VfxItem>(true))
        if (item->gameObject().ActiveSelf()) out.push_back(item);
    ASSERT_EQ(out.size(), 1u) << "the purchase takes one effect";
    EXPECT_TRUE(out[0]->IsAlive()) << "and plays it";
    EXPECT_EQ(pool->CountInactive(), 0u);
    // The wait follows the effect's own timer with half a second to spare: a timer of 2 seconds
    // gives 2.5.
    Frames(out[0]->DeactivateTimer() + 0.5f);
    EXPECT_FALSE(out[0]->IsAlive());
    // Going from 0 inactive to 1 shows that the effect was handed back rather than destroyed.
    EXPECT_EQ(pool->CountInactive(), 1u) << "the played effect is back in its pool";
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.Text.find("never played"), std::string::npos) << entry.Text;
}

TEST_F(StationLooksScenario, ABlockedStationExplainsItselfWhileTheTrainIsThere) {
    auto& police = Station(StationID::Police);
    auto* widget = Get<Game::Runtime::UI::GameplayScreen>().StationInfoText();
    ASSERT_NE(widget, nullptr);
    // The widget must be shown, its object active and the text an exact match, so a leftover text
    // on a hidden widget doesn't count.
    const auto shows = [&](const std::string& text) {
        return widget->IsShown() && widget->gameObject().ActiveSelf() && widget->Text()->GetText() == text;
    };

    police.LockLoadingAndUnloadingPassengers("Put out the fire first");
    EXPECT_FALSE(widget->IsShown()) << "no train, nobody to explain it to";
    police.OnTrainEnter();
    EXPECT_TRUE(shows("Put out the fire first"));
    police.OnTrainExit();
    EXPECT_FALSE(widget->IsShown());

    // Locked while the train stands there: shown at once. The explanation can go while the block stays.
    police.UnlockLoadingAndUnloadingPassengers();
    // The order is reversed from the first visit: here the train enters an open station and the
    // block comes afterwards.
    police.OnTrainEnter();
    police.LockLoadingAndUnloadingPassengers("The platform is closed");
    EXPECT_TRUE(shows("The platform is closed"));
    // Drops only the text. The block itself stays, so boarding is still locked while the
    // explanation is empty.
    police.ResetLockLoadingAndUnloadingPassengersExplanation();
    EXPECT_FALSE(widget->IsShown());
    EXPECT_TRUE(police.IsBoardingLocked());
    EXPECT_TRUE(police.LockBoardingExplanationText().empty());

    // A new text for a standing block waits for the train's next visit.
    police.LockLoadingAndUnloadingPassengers("Again");
    // The train hasn't left since the reset and the station is still locked, so this call changes
    // a standing block instead of starting one. That is the difference from the lock above, which
    // showed its text at once.
    EXPECT_FALSE(widget->IsShown());
    police.OnTrainExit();
    police.OnTrainEnter();
    EXPECT_TRUE(shows("Again"));
    police.UnlockLoadingAndUnloadingPassengers();
    EXPECT_FALSE(widget->IsShown());
    EXPECT_FALSE(police.IsBoardingLocked());
    police.OnTrainExit();

    // Another station's block never hides this one's explanation.
    auto& airport = Station(StationID::Airport);
    police.LockLoadingAndUnloadingPassengers("Police is closed");
    police.OnTrainEnter();
    airport.LockLoadingAndUnloadingPassengers("Airport is closed");
    // The unlock is the risky step: both stations share one widget, and Airport's must not clear
    // the text Police put there.
    airport.UnlockLoadingAndUnloadingPassengers();
    EXPECT_TRUE(shows("Police is closed"));
    police.OnTrainExit();
}

TEST_F(StationLooksScenario, QuestPassengersHandedBackBecomeOrdinaryCoachPassengers) {
    auto& police = Station(StationID::Police);
    auto* unit = police.SpawnQuestUnit(Game::Runtime::Data::QuestPassengerType::Footballer_Red, StationID::Airport);
    ASSERT_NE(unit, nullptr);
    // Clears the quest flag and turns the type into Coach, but the destination given at spawning
    // must survive, or the passenger would lose the way to Airport.
    police.TryResetSpecialUnits();
    EXPECT_FALSE(unit->MyCard().IsQuestPassenger);
    EXPECT_EQ(unit->MyCard().QuestPassengerType, Game::Runtime::Data::QuestPassengerType::Coach);
    EXPECT_EQ(unit->MyCard().DestinationStationId, static_cast<int32_t>(StationID::Airport));
}

TEST_F(StationLooksScenario, PricesRefreshWithTheDiscountBoosterAndABuildMayGrantAGem) {
    auto& hospital = Station(StationID::Hospital);
    int priceUpdates = 0;
    // The callback counts through a reference, so the counter is declared first and outlives the
    // subscription.
    auto subscription = hospital.UpdatePriceEvent.Subscribe([&] { ++priceUpdates; });
    Game::Runtime::Services::Economy::Booster* booster = nullptr;
    auto& boosters = Get<Game::Runtime::Services::Economy::BoosterManager>();
    ASSERT_TRUE(boosters.TryActiveBooster(Game::Runtime::Data::BoosterType::AllPriceDiscount, booster, 60));
    // At least one update is asked for, not an exact number, so several refreshes for one booster
    // are fine.
    EXPECT_GE(priceUpdates, 1);

    auto& wallet = Get<Game::Runtime::Services::Economy::CurrencyService>();
    // Taken after the booster starts, so the comparisons below cover only what the two builds
    // bring.
    const int32_t before = wallet.Gems();
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::GemsForStations = true;
    CompleteBuild(hospital);
    // The gem may arrive some frames after the build, so the balance is polled. The match is
    // exact: starting from 5 gems it waits for 6, and a jump to 7 would fail.
    ASSERT_TRUE(FramesUntil([&] { return wallet.Gems() == before + 1; }, 0.1f, 100));
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::GemsForStations = false;
    CompleteBuild(hospital);
    // A gem that must not come can't be polled for, so a fixed time passes before the balance is
    // read again. It still has to be one above the start, from the first build alone.
    Frames(3.0f);
    EXPECT_EQ(wallet.Gems(), before + 1) << "no gem while the switch is off";
}

}  // namespace
