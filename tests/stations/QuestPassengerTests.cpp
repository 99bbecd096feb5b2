// Quest passengers wear the clothes of their kind, from their own pool, and keep the kind on
// their travel card.
#include "platform/render/MeshRenderer.h"
#include "stations/units/QuestPassenger.h"
#include "support/StationWorld.h"

#include <gtest/gtest.h>

using namespace RailtripTest;
using Game::Runtime::Data::QuestPassengerType;
using Game::Runtime::Gameplay::Units::QuestPassenger;

TEST(QuestPassenger, WearsTheClothesOfItsKindAndChangesThemWhenReused) {
    StationWorld world;
    QuestPassenger* first = nullptr;
    for (auto type : {QuestPassengerType::Doctor, QuestPassengerType::Firefighter, QuestPassengerType::Thief}) {
        auto* unit = world.stations[0]->SpawnQuestUnit(type, Game::Runtime::Data::StationID::Police);
        auto* quest = dynamic_cast<QuestPassenger*>(unit);
        ASSERT_NE(quest, nullptr) << "from the quest passengers' own pool";
        EXPECT_EQ(quest->Type(), type);
        EXPECT_TRUE(unit->MyCard().IsQuestPassenger);
        EXPECT_EQ(unit->MyCard().QuestPassengerType, type);
        auto* model = quest->transform().Find("Model");
        const auto colour = model->Find("Body")->gameObject().GetComponent<Engine::MeshRenderer>()->Material.Color;
        EXPECT_EQ(colour, QuestPassenger::LookOf(type).Body);
        EXPECT_EQ(model->Find("Hat")->gameObject().ActiveSelf(), QuestPassenger::LookOf(type).HasHat);
        if (!first) {
            first = quest;
            // Back to its pool; the next kind may reuse the very figure.
            unit->SetCompleteMovePosition(unit->MyTransform().Position());
            unit->Reclaim();
            world.Frame();
        }
    }
    EXPECT_NE(QuestPassenger::LookOf(QuestPassengerType::Doctor).Body, QuestPassenger::LookOf(QuestPassengerType::Firefighter).Body);
}
