// Passengers as the player sees them in the running game: emotion icons over their heads (three
// at most), the bob of standing and walking, the pop as they appear, quest passengers dressed by
// kind; and the passenger counter over the train with its special block and full-train flash.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stations/units/CharacterFactory.h"
#include "stations/units/QuestPassenger.h"
#include "stations/units/SimplePassenger.h"
#include "stations/units/views/ChangeQuestUnitSkin.h"
#include "stations/units/views/PassengerUnitView.h"
#include "stations/units/views/UnitAnimation.h"
#include "stations/units/views/UnitSmileWidget.h"
#include "train/stats/TrainStatsService.h"
#include "hud/GameplayScreen.h"
#include "hud/TrainStatsViewPanel.h"
#include "hud/UnitsCounter.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Game::Runtime::Gameplay::Units::CharacterFactory;
using Game::Runtime::Gameplay::Units::ChangeQuestUnitSkin;
using Game::Runtime::Gameplay::Units::PassengerUnitView;
using Game::Runtime::Gameplay::Units::SimplePassenger;
using Game::Runtime::Gameplay::Units::UnitAnimation;
using Game::Runtime::Gameplay::Units::UnitEmotionType;
using Game::Runtime::UI::GameplayScreen;

class UnitViewsScenario : public SceneTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        if (HasFatalFailure()) return;
        StartGame();
    }
    GameplayScreen& Screen() { return Get<GameplayScreen>(); }
    // Fresh passengers from the game's own pool, standing in front of the camera.
    std::vector<SimplePassenger*> Passengers(int count) {
        auto& factory = Get<CharacterFactory>();
        std::vector<SimplePassenger*> made;
        for (int i = 0; i < count; ++i) {
            auto* unit = factory.GetPassengerUnitAt({static_cast<float>(i), 0.0f, 0.0f}, glm::quat(1, 0, 0, 0), true);
            auto* passenger = dynamic_cast<SimplePassenger*>(unit);
            EXPECT_NE(passenger, nullptr);
            if (passenger) made.push_back(passenger);
        }
        return made;
    }
};

}  // namespace

// A sulk or a cheer asks the HUD for an icon over the passenger's head; at most three stand at
// once and a fourth request is dropped; each is gone after its 2.45 s and the next one shows.
TEST_F(UnitViewsScenario, EmotionIconsFloatOverPassengersThreeAtMost) {
    auto passengers = Passengers(5);
    ASSERT_EQ(passengers.size(), 5u);
    auto& screen = Screen();
    ASSERT_TRUE(screen.ShownEmotions().empty());
    passengers[0]->PlayUnhappyEmotion();
    ASSERT_EQ(screen.ShownEmotions().size(), 1u) << "the game's passengers carry their view";
    auto* first = screen.ShownEmotions().front();
    const auto& sulks = PassengerUnitView::_unhappyEmotions;
    EXPECT_NE(std::find(sulks.begin(), sulks.end(), first->ShownType()), sulks.end());
    EXPECT_TRUE(first->IsTarget(passengers[0]->transform()));
    EXPECT_EQ(first->TargetPoint(), passengers[0]->transform().Position() + glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(first->transform().IsChildOf(screen.WidgetLayer_0())) << "in the lowest widget layer";

    passengers[1]->PlayHappyEmotion();
    passengers[2]->PlayHappyEmotion();
    passengers[3]->PlayHappyEmotion();
    EXPECT_EQ(screen.ShownEmotions().size(), 3u) << "the fourth is dropped";
    EXPECT_EQ(screen.ShownEmotions()[1]->ShownType(), UnitEmotionType::Happy);

    // A boarding passenger who sulked cheers up in the same icon.
    passengers[0]->TakeUnitOnTrain();
    EXPECT_EQ(first->ShownType(), UnitEmotionType::Happy);
    EXPECT_EQ(screen.ShownEmotions().size(), 3u);
    screen.TryReplaceEmotion(UnitEmotionType::Skull, passengers[4]->transform());
    EXPECT_EQ(screen.ShownEmotions().size(), 3u) << "no icon over that one: nothing happens";

    // Placed over the passenger's head on screen every frame, growing in from a tenth of its size.
    Frames(0.3f, 0.05f);
    EXPECT_GT(first->transform().LocalScale().x, 0.1f);
    Frames(2.3f, 0.05f);
    EXPECT_TRUE(screen.ShownEmotions().empty()) << "each icon is gone after 2.45 s";
    passengers[4]->PlayHappyEmotion();
    EXPECT_EQ(screen.ShownEmotions().size(), 1u);
    EXPECT_FLOAT_EQ(screen.ShownEmotions().front()->transform().LocalScale().x, 0.1f) << "a reused icon starts small again";
}

// An icon asked for a face it has no view of shows the plain face, with one warning per kind.
TEST_F(UnitViewsScenario, AnEmotionWithoutAFaceFallsBackToTheNeutralOne) {
    auto passengers = Passengers(1);
    ASSERT_EQ(passengers.size(), 1u);
    passengers[0]->PlayHappyEmotion();
    ASSERT_EQ(Screen().ShownEmotions().size(), 1u);
    auto* icon = Screen().ShownEmotions().front();
    std::erase_if(icon->_views, [](const auto& v) { return v.Type == UnitEmotionType::Horror; });
    Engine::LogCapture log;
    icon->Replace(UnitEmotionType::Horror);
    icon->Replace(UnitEmotionType::Horror);
    EXPECT_TRUE(icon->HasView());
    EXPECT_EQ(icon->ShownType(), UnitEmotionType::Neutral);
    EXPECT_EQ(log.CountContaining("No icon for emotion Horror"), 1u);
}

// Standing passengers breathe without moving; walking ones bounce up to 0.2 m and stand back on
// the ground when they stop; a new passenger pops up from nothing before the bob takes over.
TEST_F(UnitViewsScenario, PassengersBobAsTheyStandAndWalkAndPopUpWhenTheyAppear) {
    auto passengers = Passengers(1);
    ASSERT_EQ(passengers.size(), 1u);
    auto* unit = passengers[0];
    auto* animation = unit->gameObject().GetComponent<UnitAnimation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->_model, nullptr);
    auto& model = *animation->_model;
    EXPECT_FALSE(animation->Enabled()) << "the pop runs first";
    EXPECT_FLOAT_EQ(model.LocalScale().x, 0.0f);
    Frames(0.3f, 0.02f);
    EXPECT_TRUE(animation->Enabled());

    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 40; ++i) {
        animation->Step(0.02f);
        EXPECT_EQ(model.LocalPosition(), glm::vec3(0.0f)) << "standing never moves the model";
        lowest = std::min(lowest, model.LocalScale().y);
        highest = std::max(highest, model.LocalScale().y);
    }
    EXPECT_GE(lowest, 1.0f - 1e-4f);
    EXPECT_LE(highest, 1.05f + 1e-4f);
    EXPECT_GT(highest - lowest, 0.01f) << "it breathes";

    unit->MoveTo(unit->transform().Position() + glm::vec3(3.0f, 0.0f, 0.0f), nullptr);
    EXPECT_TRUE(animation->IsMoving()) << "walking starts the step";
    float top = 0.0f;
    for (int i = 0; i < 30; ++i) {
        animation->Step(0.02f);
        top = std::max(top, model.LocalPosition().y);
        EXPECT_LE(model.LocalPosition().y, 0.2f + 1e-4f);
    }
    EXPECT_GT(top, 0.1f);
    unit->Wait();
    EXPECT_FALSE(animation->IsMoving());
    EXPECT_EQ(model.LocalPosition(), glm::vec3(0.0f)) << "back on the ground";
}

// Quest passengers wear the clothes of their kind; a kind the table lacks wears the default with
// one warning, and never reads past the table.
TEST_F(UnitViewsScenario, QuestPassengersWearTheirKindAndAMissingKindTheDefault) {
    auto& factory = Get<CharacterFactory>();
    auto* unit = factory.GetQuestPassengerUnit(Game::Runtime::Data::QuestPassengerType::Doctor, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(unit, nullptr);
    auto* quest = dynamic_cast<Game::Runtime::Gameplay::Units::QuestPassenger*>(unit);
    ASSERT_NE(quest, nullptr);
    auto* skin = quest->gameObject().GetComponent<ChangeQuestUnitSkin>();
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->CurrentView(), nullptr);
    EXPECT_EQ(skin->CurrentView()->Type, Game::Runtime::Data::QuestPassengerType::Doctor);

    std::erase_if(skin->_views, [](const auto& v) { return v.Type == Game::Runtime::Data::QuestPassengerType::Thief; });
    Engine::LogCapture log;
    skin->SetView(Game::Runtime::Data::QuestPassengerType::Thief);
    skin->SetView(Game::Runtime::Data::QuestPassengerType::Thief);
    skin->SetView(static_cast<Game::Runtime::Data::QuestPassengerType>(77));
    ASSERT_NE(skin->CurrentView(), nullptr);
    EXPECT_EQ(skin->CurrentView(), &skin->_views.front());
    EXPECT_EQ(log.CountContaining("[ChangeQuestUnitSkin] No clothes for Thief"), 1u);
    EXPECT_EQ(log.CountContaining("[ChangeQuestUnitSkin] No clothes for"), 2u);
}

// The counter over the train waits a second before it follows; quest passengers on board add a
// line each under the count; a full train flashes the pill red and it returns to its own colour.
TEST_F(UnitViewsScenario, ThePassengerCounterListsSpecialPassengersAndFlashesWhenFull) {
    auto* panel = Screen().TrainStats();
    ASSERT_NE(panel, nullptr);
    auto* counter = panel->UnitsCounter();
    ASSERT_NE(counter, nullptr);
    Frames(1.2f);
    EXPECT_TRUE(counter->IsFollowing());
    EXPECT_TRUE(counter->_content->gameObject().ActiveSelf());

    using Game::Runtime::Data::ResourceType;
    counter->UpdateSpecialPassengerCounts({{ResourceType::Doctor, 2}, {ResourceType::Policeman, 1}});
    EXPECT_FLOAT_EQ(counter->_bg->SizeDelta().y, 200.0f);
    EXPECT_TRUE(counter->_specialPassengerCounterView->ActiveSelf());
    const std::string text = counter->_specialPassengerCountText->GetText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    counter->UpdateSpecialPassengerCounts({});
    EXPECT_FLOAT_EQ(counter->_bg->SizeDelta().y, 80.0f);
    EXPECT_FALSE(counter->_specialPassengerCounterView->ActiveSelf());

    ASSERT_NE(counter->_bgImage, nullptr);
    const glm::vec4 own = counter->_bgImage->Color;
    Get<Game::Runtime::Gameplay::Train::Stats::TrainStatsService>().OnTrainFullUnitsEvent();
    EXPECT_TRUE(counter->IsFlashing());
    Frames(0.6f, 0.02f);
    EXPECT_GT(counter->_bgImage->Color.r, 0.9f);
    EXPECT_LT(counter->_bgImage->Color.g, 0.1f) << "pure red after half a second";
    Frames(2.0f, 0.05f);
    EXPECT_FALSE(counter->IsFlashing());
    EXPECT_EQ(counter->_bgImage->Color, own);
    // A second full report during a flash starts it again and still ends on the own colour.
    counter->OnFullUnits();
    Frames(0.3f, 0.05f);
    counter->OnFullUnits();
    Frames(3.0f, 0.05f);
    EXPECT_EQ(counter->_bgImage->Color, own);
}
