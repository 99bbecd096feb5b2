// The main quests in the whole game: Green's first quest starts a moment after play begins, a stop
// at its station completes it, taking the reward pays its coins once and saves them with the
// quest's completed mark at once, and the next quest waits its pause; a restart resumes the
// running quest instead of starting the list again.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/Repository.h"
#include "frame/save/data/GameStateData.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "quests/main/QuestManager.h"
#include "stations/StationController.h"
#include "support/ReturningPlayer.h"
#include "support/GameSceneFixture.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "world/map/MapController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

using namespace Game::Runtime;
namespace Quests = Gameplay::Quests;

// The checks run the game in two ways. The fixture test plays the scene in this process, steps its
// frames itself and raises the train's stop event directly, with no driving. The restart test
// makes two whole launches through RunHeadless, and only the save folder carries state from one to
// the other. Between them EditSave rewrites the stored state, opening and closing the store
// itself, and ActiveQuest reads each launch's report.
class QuestScenario : public SceneTest::GameScene {
protected:
    Quests::MainQuestRunner& Runner() { return *Get<Quests::QuestManager>().MainRunner(); }
    // Null when nothing is active, which is also how the pause between two quests shows.
    Quests::IMainQuestWorker* Active() {
        auto quests = Runner().GetActiveQuests();
        return quests.empty() ? nullptr : quests.front();
    }
    int32_t Coins() { return Get<Data::Providers::TrainStatsDataProvider>().MyCurrency(); }
};

TEST_F(QuestScenario, AStopAtTheStationCompletesTheQuestAndItsRewardIsPaidOnceAndSavedAtOnce) {
    StartGame();
    ASSERT_TRUE(FramesUntil([&] { return Active() != nullptr; }, 0.05f, 200)) << "the first quest starts by itself";
    auto* quest = Active();
    EXPECT_EQ(quest->QuestId(), "1_VisitStation_Police");
    EXPECT_EQ(quest->Description(), "Visit Police");
    EXPECT_FALSE(quest->IsCompleted());

    auto& map = Get<Gameplay::World::MapController>();
    auto& interactor = Get<Gameplay::Train::TrainWorldInteractor>();
    // The same event goes out twice with different stations, so only the station can account for
    // the quest completing on the second.
    interactor.TrainStopAtStationEvent.Invoke(map.GetStationByID(Data::StationID::Airport));
    EXPECT_FALSE(quest->IsCompleted()) << "a stop elsewhere does not count";
    interactor.TrainStopAtStationEvent.Invoke(map.GetStationByID(Data::StationID::Police));
    ASSERT_TRUE(quest->IsCompleted());
    EXPECT_TRUE(quest->IsRewardAvailable());

    const int32_t before = Coins();
    const int32_t reward = quest->CoinReward();
    // With a reward of zero, before + reward would equal before, and the coin checks below would
    // pass with nothing paid.
    ASSERT_GT(reward, 0);
    quest->TakeReward(glm::vec3(0.0f), true);
    // The grant is in the store before a single icon has landed.
    const auto saved = Stored([](const Engine::Json::Value& doc) {
        // "0" is the quest group's key, the same group EditSave's callback reaches as [0].
        const auto& done = doc["LocationQuests"]["Green"]["0"]["CompletedQuests"];
        return done.is_array() && !done.empty();
    });
    const auto& green = saved["TrainStats"]["Green"];
    EXPECT_EQ(saved["LocationQuests"]["Green"]["0"]["CompletedQuests"][0], "1_VisitStation_Police");
    EXPECT_EQ(green.value("Currency", 0), before + reward) << "the reward is saved with the quest's mark";
    Frames(3.0f);
    // An exact match catches a second payment: from 100 coins with a reward of 50, the total must
    // be 150, not 200.
    EXPECT_EQ(Coins(), before + reward) << "paid once, as the icons landed";

    EXPECT_EQ(Active(), nullptr) << "the next quest waits its pause";
    // One quest is still planned while none is active, which tells a pause from the end of the
    // list.
    EXPECT_EQ(Runner().AllPlannedQuestCount(), 1);
    Frames(55.0f, 0.1f);
    EXPECT_EQ(Active(), nullptr);
    // The pause has by now outlasted the 3 s and the 55 s above, 58 s in all, and must end within
    // the frames allowed here.
    ASSERT_TRUE(FramesUntil([&] { return Active() != nullptr; }, 0.1f, 100));
    EXPECT_EQ(Active()->QuestId(), "2_UpgradeStation_Hospital_1");
}


Engine::Json::Value RunHeadless(const std::filesystem::path& dir, double seconds) {
    auto options = TestSupport::HeadlessOptions(dir, seconds);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A report that does not parse comes back as an empty value.
    EXPECT_EQ(App::Run(options), 0);
    auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
    return report ? *report : Engine::Json::Value();
}

std::string ActiveQuest(const Engine::Json::Value& report) {
    const auto it = report.find("quest_active");
    return it != report.end() && it->is_string() ? it->get<std::string>() : std::string("(none)");
}

void EditSave(const std::filesystem::path& dir, const std::function<void(Data::GameStateData&)>& edit) {
    Data::GameStateData state;
    // A failure here returns from EditSave alone; the caller goes on with the save unedited.
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    // The repository is a temporary that fills the state it was given, so the loaded data outlives
    // it.
    Services::SaveLoad::Repository(state).LoadState();
    edit(state);
    // The whole state is written back, so whatever the edit left alone keeps its loaded value.
    Engine::PlayerPrefs::SetString(Services::SaveLoad::Repository::GAME_STATE_KEY,
                                   Services::SaveLoad::Repository::Serialize(state));
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::Close();
}

// Three quests done and the fourth running with its record: after a restart the fourth runs at
// once with that record, and nothing done is started again.
TEST(QuestRestartScenario, ARestartResumesTheRunningQuestWithItsSavedRecord) {
    const auto dir = TestSupport::FreshFolder("quests-resume");
    TestSupport::SeedTutorialDone(dir);
    auto first = RunHeadless(dir, 10.0);
    EXPECT_EQ(ActiveQuest(first), "1_VisitStation_Police") << App::LastRunReport();
    EditSave(dir, [](Data::GameStateData& state) {
        auto& group = (*state.LocationQuests)["Green"][0];
        // A fresh set drops the marks of the first run and gives the field a value before insert
        // reaches through it.
        group.CompletedQuests = Engine::OrderedSet<std::string>{};
        for (const char* id : {"1_VisitStation_Police", "2_UpgradeStation_Hospital_1", "3_UpgradeTrainStats_Speed_2"})
            group.CompletedQuests->insert(id);
        group.CurrentQuests = Engine::OrderedMap<std::string, Data::QuestData>{};
        Data::QuestData running;
        running.id = "4_UpgradeStation_Airport_2";
        running.StartValue = 11;
        running.CurrentValue = 1;
        group.CurrentQuests->TryAdd("4_UpgradeStation_Airport_2", running);
    });
    auto second = RunHeadless(dir, 10.0);
    EXPECT_EQ(ActiveQuest(second), "4_UpgradeStation_Airport_2") << App::LastRunReport();
    // Exactly the three marks inserted above; the running fourth quest is not counted.
    EXPECT_EQ(second.value("quests_completed", int64_t{0}), 3);
    Data::GameStateData state;
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Services::SaveLoad::Repository(state).LoadState();
    Engine::PlayerPrefs::Close();
    // The record points into the local state, not the store, so it stays valid after Close.
    const auto* record = (*state.LocationQuests)["Green"][0].CurrentQuests->TryGet("4_UpgradeStation_Airport_2");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->StartValue, 11) << "the saved record is the one the quest runs on";
    EXPECT_EQ(record->CurrentValue, 1);
    // After a failure the folder stays, so its save can be examined.
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
