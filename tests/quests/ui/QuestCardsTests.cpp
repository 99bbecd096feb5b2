// The quest cards on the real HUD: the running quest's card shows its text, a tap on it asks the
// quest to show its target, and a completed quest's card takes its reward by itself and goes;
// and the row's rule for how many cards it shows.
#include "frame/providers/TrainStatsDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "quests/main/QuestManager.h"
#include "stations/StationController.h"
#include "support/HudSceneFixture.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "hud/GameplayScreen.h"
#include "quests/ui/GameQuestPanel.h"
#include "quests/ui/MainQuestScreenViewContainer.h"
#include "quests/ui/MainQuestViewItem.h"
#include "ui/buttons/UIButton.h"
#include "ui/look/UiLook.h"
#include "world/map/MapController.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime;
namespace Quests = Gameplay::Quests;

// Plays the quest card row twice: in the started game, through the fixture's frames, taps and
// services, and on a bare canvas with no game behind it. The game test follows one card from its
// arrival to its removal, and its steps build on each other: the coin balance is read before the
// station event that completes the quest, and the wait for an empty row comes after the reward.
// The canvas test makes its own scene and unloads it at the end.
class QuestCards : public SceneTest::HudScene {
protected:
    UI::MainQuestScreenViewContainer& Row() { return *Get<UI::GameplayScreen>().QuestPanel()->MainQuestViewPanel(); }
    Quests::MainQuestRunner& Runner() { return *Get<Quests::QuestManager>().MainRunner(); }
};

TEST_F(QuestCards, TheCardShowsTheQuestAndTakesItsRewardByItselfOnceItIsDone) {
    StartGame();
    // Has to be an ASSERT: front() on an empty row below would be undefined.
    ASSERT_TRUE(FramesUntil([&] { return Row().ViewItems().size() == 1; }, 0.05f, 400)) << "the first quest's card comes";
    Frames(40);  // popped in
    auto* card = Row().ViewItems().front();
    EXPECT_EQ(card->DescriptionText(), "Visit Police");
    EXPECT_EQ(card->State(), UI::MainQuestViewItemState::Active);
    EXPECT_FLOAT_EQ(card->transform().LocalPosition().x, 0.0f) << "one card sits in the middle";

    auto* quest = Runner().GetActiveQuests().front();
    Tap(CentreOf(*card->InfoButton()->gameObject().GetComponent<Engine::Ui::RectTransform>()));
    Frames(2);
    EXPECT_FALSE(quest->IsCompleted()) << "the target button only shows the way";

    auto& coins = Get<Data::Providers::TrainStatsDataProvider>();
    const int32_t before = coins.MyCurrency();
    // The reward is read while the quest is still active; the quest pointer is not used again once
    // the active list has emptied.
    const int32_t reward = quest->CoinReward();
    // The stop is raised by hand instead of driving the train there. No frame runs before the
    // state check, so the card must change state inside this call.
    Get<Gameplay::Train::TrainWorldInteractor>().TrainStopAtStationEvent.Invoke(
        Get<Gameplay::World::MapController>().GetStationByID(Data::StationID::Police));
    EXPECT_EQ(card->State(), UI::MainQuestViewItemState::Reward) << "the card plays its completion";
    ASSERT_TRUE(FramesUntil([&] { return Runner().GetActiveQuests().empty(); }, 0.05f, 100)) << "it takes the reward";
    // With no quest left running the card is not dropped: it plays out its wait and shrinks away.
    ASSERT_EQ(Row().ViewItems().size(), 1u);
    // Comparing pointers proves it is the same card, not a new one built in its place.
    EXPECT_EQ(Row().ViewItems().front(), card);
    Frames(4);
    EXPECT_EQ(card->State(), UI::MainQuestViewItemState::Reward) << "still there a moment after";
    // Set only when a check catches the card between sizes: a scale of 0.5 counts, but 1.0
    // (untouched) and 0.0 (already gone) do not. A card removed in one jump leaves it false.
    bool shrank = false;
    EXPECT_TRUE(FramesUntil([&] {
        if (card->Root() && card->Root()->transform().LocalScale().x < 0.9f && card->Root()->transform().LocalScale().x > 0.05f) shrank = true;
        return Row().ViewItems().empty();
    }, 0.05f, 100)) << "and goes after taking the reward";
    EXPECT_TRUE(shrank) << "it leaves with its animation";
    // These extra frames give a second payout time to show: it would make the balance before + 2 *
    // reward.
    Frames(60);
    EXPECT_EQ(coins.MyCurrency(), before + reward) << "no tap was needed; the coins came once";
    EXPECT_TRUE(Runner().GetActiveQuests().empty()) << "the next quest waits its pause";
}

TEST(QuestCardRow, ShowsOneToThreeCards) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("QuestRowTest"));
    auto& canvas = Engine::GameObject::Create("Canvas").AddComponent<Engine::Ui::RectTransform>();
    auto& row = UI::MainQuestScreenViewContainer::Build(canvas);
    // Pairs of the count asked for and the count expected: 0 is raised to 1, 7 is cut to 3, and
    // what lies between passes unchanged.
    for (auto [asked, shown] : std::initializer_list<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        row.SetOnScreenMaxViewCount(asked);
        EXPECT_EQ(row.MaxItemCount(), shown) << asked;
    }
    row.SetOnScreenDefaultMaxCount();
    EXPECT_EQ(row.MaxItemCount(), 3);
    EXPECT_FLOAT_EQ(row.ItemOffset(), 400.0f);
    Engine::SceneManager::UnloadAll();
}

}  // namespace
