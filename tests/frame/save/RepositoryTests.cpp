/*
 * Follows Repository from a state object to the stored text and back: the exact JSON it writes,
 * what it accepts when reading, what it keeps of text it cannot read, and how overlapping, failed
 * or cancelled saves end. Save returns a task that needs frames to finish, so the tests pump
 * FramesUntil before they look at the store. They then either load the document into a second
 * state or read the file through a RawStore, which goes around PlayerPrefs. Most checks use
 * Repository::Serialize as the yardstick, and the literal text in the first test pins down
 * Serialize itself.
 */
#include "SaveTestSupport.h"

#include "frame/save/Repository.h"
#include "platform/core/Log.h"

using namespace Game::Runtime::Data;
using namespace Game::Runtime::Services::SaveLoad;
using namespace SaveTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;

namespace {

// One of everything the document can hold, so every writing rule shows in one text.
GameStateData RichState() {
    GameStateData s;
    s.CurrentLocation = "Desert_1";
    // emplace creates the container inside the empty optional and returns a reference to it, so
    // the entry can be added in the same expression.
    auto& location = s.Locations.emplace()["Desert_1"];
    location.DeliveredPassengers = 7;
    // Level and start time; the time does not fit in 32 bits, so a narrowed field would show up in
    // the text.
    location.Stations.emplace()["Airport"].Progression = {2, 1700000000123LL};
    auto& train = s.TrainStats.emplace()["Desert_1"];
    // This value and 0.25 are exact in binary, so the expected text holds no rounding digits.
    train.FuelAmount = 10.0f;
    train.LocationSplineProgress = 0.25f;
    train.Resources[ResourceType::Oil] = 3;
    // The group key is the number 0, which the document has to write as the text "0", since JSON
    // member names are strings.
    auto& group = s.LocationQuests.emplace()["Desert_1"][0];
    group.CompletedQuests.emplace().insert("q1");
    group.CurrentQuests.emplace()["q2"] = {std::string("q2"), 1, 4};
    s.CompletedTutorials = std::vector<std::string>{"ShowControlTrainStep"};
    s.Version = 6;
    s.Purchases.emplace().insert("no_ads");
    s.Boosters = std::vector<BoosterData>{{BoosterType::X2Profit, 99}};
    s.Gems = 12;
    s.Offers.emplace()[OfferType::NoAdsPass] = {1, 5};
    s.TimeWarp.emplace().Warps.emplace()[15] = 2;
    // Only Booster is filled in, so EventId and PendingReward show how an empty member is written
    // inside a nested object.
    s.LeaderboardEventData.emplace().Booster.emplace();
    // The inner quotes check that texts are escaped.
    s.PlayerName = "Rail \"Fan\"";
    return s;
}

}  // namespace

TEST(RepositoryDocument, WritesEveryMemberInOrderWithTheDocumentRules) {
    // Compared byte for byte, so member order counts too. Empty optionals are written as null and
    // not left out, enum keys go by name ("Oil", "NoAdsPass") while an enum value goes by number
    // (BoosterType 7), and floats keep their decimal point (10.0). Members RichState never sets
    // appear with their defaults, such as Nitro.
    EXPECT_EQ(Repository::Serialize(RichState()),
              R"({"GameStateData":{"CurrentLocation":"Desert_1",)"
              R"("Locations":{"Desert_1":{"DeliveredPassengers":7,"Stars":0,"Stations":{"Airport":{"IsOpened":false,)"
              R"("DeliveredPassengers":0,"Progression":{"Level":2,"StartTime":1700000000123}}},"LocationLevel":0,"LastTime":0}},)"
              R"("TrainStats":{"Desert_1":{"TrainId":0,"Currency":0,"CurrentPassengersCount":0,"FuelAmount":10.0,)"
              R"("SpeedLevel":0,"IncomeLevel":0,"CapacityLevel":0,"WagonLevel":0,"FuelLevel":0,"LocationBranchIndex":0,)"
              R"("LocationSplineIndex":0,"LocationSplineProgress":0.25,"LocationTrainDirection":0,)"
              R"("IsChangedLocationData":false,"Resources":{"Oil":3}}},)"
              R"("LocationQuests":{"Desert_1":{"0":{"CompletedQuests":["q1"],)"
              R"("CurrentQuests":{"q2":{"id":"q2","StartValue":1,"CurrentValue":4}}}}},)"
              R"("CompletedTutorials":["ShowControlTrainStep"],"Version":6,"Purchases":["no_ads"],)"
              R"("Boosters":[{"BoosterType":7,"BoosterEndTime":99}],"Gems":12,"Nitro":10.0,"Features":null,)"
              R"("Offers":{"NoAdsPass":{"CurrentIndex":1,"StartTime":5}},"DailyGems":null,"FreeUses":null,"Skins":null,)"
              R"("EquippedSkin":null,"SkinAdsWatched":null,"NotSeenSkins":null,"TimeWarp":{"Warps":{"15":2}},)"
              R"("LeaderboardEventData":{"EventId":null,"StartTime":0,"Score":0,"MilestonesClaimed":0,)"
              R"("Booster":{"ScoreBoosterEndTime":0,"ScoreBoosterLastClaimTime":0},"PendingReward":null},)"
              R"("PlayerName":"Rail \"Fan\""}})");
}

TEST_F(SaveFixture, ALoadedDocumentReadsBackEveryValueInOrder) {
    GameStateData original = RichState();
    // Green goes in before Apple, so a container that sorted its keys would swap them and fail the
    // comparison.
    original.Locations->TryAdd("Green", {});  // insertion order, not key order
    original.Locations->TryAdd("Apple", {});
    {
        // Scoped so that the writer and its task are gone before the store is reopened.
        Repository writer(original);
        Engine::Task<bool> save = writer.Save();
        ASSERT_TRUE(FramesUntil([&] { return save.IsCompleted(); }));
    }
    Reopen();
    GameStateData loaded;
    Repository reader(loaded);
    reader.LoadState();
    EXPECT_TRUE(reader.IsHasState());
    EXPECT_EQ(loaded, original);
    // The text comparison catches a changed order of entries, however the equality above treats
    // order.
    EXPECT_EQ(Repository::Serialize(loaded), Repository::Serialize(original));
}

TEST_F(SaveFixture, ReadingKeepsMissingMembersIgnoresUnknownOnesAndTakesEnumNames) {
    LogCapture log;
    // Mixes members the state does not know, at both levels, with a booster type given by name and
    // resource keys given by name and by number.
    PlayerPrefs::SetString(Repository::GAME_STATE_KEY,
                           R"({"GameStateData":{"Version":3,"Gems":4,"FutureThing":{"a":1},)"
                           R"("Boosters":[{"BoosterType":"X3Profit","BoosterEndTime":5}],)"
                           R"("TrainStats":{"Green":{"Resources":{"Coin":500,"21":2,"4":6}}}},"Other":1})");
    GameStateData state;
    Repository repository(state);
    repository.LoadState();
    // Still 3, because LoadState leaves the version as stored and no migration runs in this test.
    EXPECT_EQ(state.Version, 3);
    EXPECT_EQ(state.Gems, 4);
    EXPECT_FLOAT_EQ(state.Nitro, 10.0f);  // not in the document: the constructor's value
    EXPECT_FALSE(state.PlayerName.has_value());
    ASSERT_TRUE(state.Boosters && state.Boosters->size() == 1);
    EXPECT_EQ((*state.Boosters)[0].BoosterType, BoosterType::X3Profit);
    const auto& resources = state.TrainStats->at("Green").Resources;
    EXPECT_EQ(resources.at(ResourceType::Coin), 500);
    EXPECT_EQ(resources.at(ResourceType::Fuel), 2);  // a key given as its number
    // Quest firefighters were saved under their bare number before they had a name; they load as
    // firefighters and are written back by name.
    EXPECT_EQ(resources.at(ResourceType::Firefighter), 6);
    EXPECT_NE(Repository::Serialize(state).find(R"("Firefighter":6)"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SaveFixture, NoStateCasesAndASingleReadPerRun) {
    struct Case {
        const char* name;
        std::optional<std::string> document;
        bool hasState;
    };
    // Version 0 counts as no state even though its document is well formed; a document with
    // nothing but version 6 does count.
    for (const auto& c : std::vector<Case>{{"first launch", std::nullopt, false},
                                           {"version 0", R"({"GameStateData":{"Version":0,"Gems":3}})", false},
                                           {"version 6", R"({"GameStateData":{"Version":6}})", true}}) {
        PlayerPrefs::DeleteAll();
        if (c.document) PlayerPrefs::SetString(Repository::GAME_STATE_KEY, *c.document);
        GameStateData state;
        Repository repository(state);
        repository.LoadState();
        EXPECT_EQ(repository.IsHasState(), c.hasState) << c.name;
        EXPECT_FLOAT_EQ(state.Nitro, 10.0f) << c.name;

        // A second call does not read the store again.
        PlayerPrefs::SetString(Repository::GAME_STATE_KEY, R"({"GameStateData":{"Version":5,"Gems":77}})");
        repository.LoadState();
        // 77 appears in none of the cases, so it could only come from reading the store a second
        // time.
        EXPECT_NE(state.Gems, 77) << c.name;
    }
}

TEST_F(SaveFixture, AnUnreadableDocumentIsKeptBeforeTheFirstSaveReplacesIt) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Only the first text is broken JSON. The other two parse but lack the expected shape, and
    // they are treated as unreadable all the same.
    for (const auto& c : std::vector<Case>{{"cut off", R"({"GameStateData":{"Version":6,"Gems":12)"},
                                           {"not an object", R"([1,2,3])"},
                                           {"no state member", R"({"Something":{"Version":6}})"}}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(Repository::GAME_STATE_KEY, c.text);
        ASSERT_TRUE(PlayerPrefs::Save());
        LogCapture log;
        GameStateData state;
        Repository repository(state);
        repository.LoadState();
        EXPECT_FALSE(repository.IsHasState()) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(log.Contains("[Repository] Load failed")) << c.name;
        // Fatal, because the key is dereferenced after the save.
        ASSERT_TRUE(repository.UnreadableBackupKey()) << c.name;

        state.Version = 6;
        Engine::Task<bool> save = repository.Save();
        ASSERT_TRUE(FramesUntil([&] { return save.IsCompleted(); })) << c.name;
        // Opened after the save has finished and reads the file itself, so both checks below are
        // about what reached the disk.
        PrefsTest::RawStore raw(dir.File());
        EXPECT_EQ(raw.ValueOf(*repository.UnreadableBackupKey()), std::string(c.text)) << c.name;
        EXPECT_EQ(raw.ValueOf(std::string(Repository::GAME_STATE_KEY)), Repository::Serialize(state)) << c.name;
    }
}

TEST_F(SaveFixture, ASecondUnreadableDocumentDoesNotReplaceAnEarlierBackup) {
    // Takes the usual backup key in advance, so the load has to pick another one for "{broken" and
    // both texts remain.
    PlayerPrefs::SetString(Repository::UNREADABLE_STATE_KEY, "older damage");
    PlayerPrefs::SetString(Repository::GAME_STATE_KEY, "{broken");
    GameStateData state;
    Repository repository(state);
    repository.LoadState();
    ASSERT_TRUE(repository.UnreadableBackupKey());
    EXPECT_NE(*repository.UnreadableBackupKey(), Repository::UNREADABLE_STATE_KEY);
    EXPECT_EQ(PlayerPrefs::GetString(Repository::UNREADABLE_STATE_KEY), "older damage");
    EXPECT_EQ(PlayerPrefs::GetString(*repository.UnreadableBackupKey()), "{broken");
}

TEST_F(SaveFixture, AFailedWriteReportsFailureLogsOnceAndLeavesTheStoredDocument) {
    GameStateData state;
    state.Version = 6;
    state.Gems = 1;
    Repository repository(state);
    // A save that works comes first: it puts a known document with Gems 1 in the store for the
    // failed writes to leave alone.
    Engine::Task<bool> first = repository.Save();
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted(); }));
    const std::string stored = Repository::Serialize(state);

    // Another connection holds the write lock, as a stuck writer or a full disk would refuse the write.
    PrefsTest::RawStore blocker(dir.File());
    // The transaction stays open until the COMMIT below, so both saves in the loop run into the
    // lock.
    ASSERT_TRUE(blocker.Exec("BEGIN EXCLUSIVE"));
    LogCapture log;
    std::vector<bool> results;
    // Each try has a different number of gems, so each has a new text to write.
    for (int gems : {2, 3}) {
        state.Gems = gems;
        // Turns the task's result into an entry in the list. The lambda captures nothing: its
        // arguments are moved or copied into the coroutine frame, and the list it points to
        // outlives the loop.
        auto observe = [](Engine::Task<bool> task, std::vector<bool>* out) -> Engine::Task<void> {
            out->push_back(co_await std::move(task));
        };
        Engine::Task<void> watcher = observe(repository.Save(), &results);
        ASSERT_TRUE(FramesUntil([&] { return watcher.IsCompleted(); }));
    }
    // A refused write is reported as false to each caller, even though only the first one is
    // logged.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(log.CountContaining("[Repository] Save failed"), 1u);  // one line for the run of failures
    // Ends the lock before the document is read back; the blocker itself wrote nothing.
    ASSERT_TRUE(blocker.Exec("COMMIT"));
    EXPECT_EQ(blocker.ValueOf(std::string(Repository::GAME_STATE_KEY)), stored);

    // Once the store writes again, so does the repository.
    Engine::Task<bool> again = repository.Save();
    ASSERT_TRUE(FramesUntil([&] { return again.IsCompleted(); }));
    // The state still holds the 3 gems of the last refused try, so the store goes from 1 straight
    // to 3.
    EXPECT_EQ(blocker.ValueOf(std::string(Repository::GAME_STATE_KEY)), Repository::Serialize(state));
}

TEST_F(SaveFixture, TheSnapshotIsTakenWhenTheSaveStarts) {
    GameStateData state;
    state.Version = 6;
    state.Gems = 5;
    Repository repository(state);
    Engine::Task<bool> save = repository.Save();
    // Taken before any frame runs and before the state changes, so it is the text the save must
    // produce.
    const std::string atStart = Repository::Serialize(state);
    state.Gems = 6;  // the main thread goes on playing while the text is built
    // Locations was empty when the save began, so a late read of the state would show up as an
    // added member as well as a changed number.
    state.Locations.emplace()["Green"].DeliveredPassengers = 9;
    ASSERT_TRUE(FramesUntil([&] { return save.IsCompleted(); }));
    PrefsTest::RawStore raw(dir.File());
    EXPECT_EQ(raw.ValueOf(std::string(Repository::GAME_STATE_KEY)), atStart);
}

// The run ends (its routines are cancelled) while a save is under way: that is the end of a
// routine, not a failing store, and no error line is written.
TEST_F(SaveFixture, ASaveCutOffByTheEndOfTheRunIsNoError) {
    GameStateData state;
    state.Version = 6;
    state.Gems = 3;
    Repository repository(state);
    Engine::LogCapture log;
    {
        Engine::Task<bool> save = repository.Save();
        // No frame has run since Save was called, so the save is cut off before it could finish
        // normally.
        Engine::Async::Uninstall();
        // A cancelled task must still count as completed, or code waiting for it would wait
        // forever.
        EXPECT_TRUE(save.IsCompleted());
    }
    // Routines need the installed loop again, both for the save below and for the rest of the
    // fixture.
    Engine::Async::Install();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // Saving goes on working afterwards.
    Engine::Task<bool> again = repository.Save();
    // The same repository is used again, so the cut-off save must not leave it believing that one
    // is still under way.
    ASSERT_TRUE(FramesUntil([&] { return again.IsCompleted(); }));
    PrefsTest::RawStore raw(dir.File());
    EXPECT_EQ(raw.ValueOf(std::string(Repository::GAME_STATE_KEY)), Repository::Serialize(state));
}

TEST_F(SaveFixture, AnOlderSnapshotNeverReplacesANewerOne) {
    GameStateData state;
    state.Version = 6;
    Repository repository(state);
    state.Gems = 1;
    // Both saves start before any frame runs, so they overlap, with snapshots of 1 and 2 gems.
    Engine::Task<bool> older = repository.Save();
    state.Gems = 2;
    Engine::Task<bool> newer = repository.Save();
    // Waits for both, as the order in which they finish is left open; only the stored result has
    // to be the newer one.
    ASSERT_TRUE(FramesUntil([&] { return older.IsCompleted() && newer.IsCompleted(); }));
    PrefsTest::RawStore raw(dir.File());
    EXPECT_EQ(raw.ValueOf(std::string(Repository::GAME_STATE_KEY)), Repository::Serialize(state));
}

// A save copies the state over the copy the save before it made: whatever the state lost or
// shortened since must not linger in the next document.
TEST_F(SaveFixture, EachDocumentIsTheStateAsItIsNotWhatAnEarlierCopyHeld) {
    GameStateData state = RichState();
    Repository repository(state);
    // Captures by reference, so each call saves the state as it is at that moment. The check
    // inside is an EXPECT because a fatal gtest assertion can only be used in a function that
    // returns void.
    const auto saveAndRead = [&] {
        Engine::Task<bool> save = repository.Save();
        EXPECT_TRUE(FramesUntil([&] { return save.IsCompleted(); }));
        PrefsTest::RawStore raw(dir.File());
        return raw.ValueOf(std::string(Repository::GAME_STATE_KEY));
    };
    // The first save fills the copy with one of everything, which gives the later saves something
    // that could linger.
    EXPECT_EQ(saveAndRead(), Repository::Serialize(state));

    state.Locations->TryAdd("Green_2", {});
    // Shorter than the name before it, so leftover characters would show.
    state.PlayerName = "Al";
    // An emptied list is still present, unlike Offers below, which becomes absent; the two are
    // written differently.
    state.Boosters->clear();
    state.Offers.reset();
    // The same kind of reset three levels down, where copying only the outer containers anew would
    // not reach.
    state.LocationQuests->TryGet("Desert_1")->TryGet(0)->CompletedQuests.reset();
    EXPECT_EQ(saveAndRead(), Repository::Serialize(state));

    // Drops everything at once: members that held data go back to their defaults, and none of the
    // old entries may appear in the text.
    state = GameStateData{};
    state.Version = 6;
    EXPECT_EQ(saveAndRead(), Repository::Serialize(state));
}
