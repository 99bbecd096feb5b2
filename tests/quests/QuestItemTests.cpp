// Quest items: the universal template shows exactly the asked kind, every kind has a model, and
// the working prop inside some views starts and stops.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/Templates.h"
#include "quests/world/QuestItem.h"
#include "quests/world/QuestItemGenerator.h"
#include "quests/world/QuestItemModels.h"

#include <gtest/gtest.h>

using namespace Game::Runtime::Gameplay::Quests;
using Game::Runtime::Data::QuestItemType;

namespace {
struct ItemFixture : ::testing::Test {
    ItemFixture() {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("QuestItems"));
        item = Engine::Templates::Instantiate(Engine::ObjectTemplate("item", &QuestItemModels::BuildTemplate))
                   .GetComponent<QuestItem>();
    }
    ~ItemFixture() override { Engine::SceneManager::UnloadAll(); }
    int Shown() const {
        int n = 0;
        for (auto& view : item->_views) n += view.View && view.View->ActiveSelf() ? 1 : 0;
        return n;
    }
    QuestItem* item = nullptr;
};
}  // namespace

TEST_F(ItemFixture, EveryKindHasAModelAndSetViewLeavesOnlyThatKindVisible) {
    ASSERT_EQ(item->_views.size(), static_cast<size_t>(Game::Runtime::Data::QuestItemTypeCount));
    // A copy of the template makes no view until it shows one, and then only that kind's.
    EXPECT_EQ(item->transform().ChildCount(), 0u);
    for (int i = 0; i < Game::Runtime::Data::QuestItemTypeCount; ++i)
        EXPECT_FALSE(QuestItemModels::Model(static_cast<QuestItemType>(i)).Positions.empty()) << i;
    item->SetView(QuestItemType::Telescope);
    item->SetView(QuestItemType::EmptyCage);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(item->CurrentView()->Name(), "EmptyCage");
    EXPECT_EQ(item->transform().ChildCount(), 2u) << "the telescope's view, hidden, and the cage's";
    item->SetView(QuestItemType::Telescope);
    EXPECT_EQ(item->transform().ChildCount(), 2u) << "a kind shown again reuses its view";
    EXPECT_EQ(Shown(), 1);
    item->SetView(QuestItemType::EmptyCage);
    // Models are made when a kind is first shown; every item of the kind shares that one.
    auto* body = item->CurrentView()->GetComponentInChildren<Engine::MeshRenderer>(true);
    ASSERT_TRUE(body && body->Mesh) << "the shown kind draws its model";
    auto* next = Engine::Templates::Instantiate(Engine::ObjectTemplate("item", &QuestItemModels::BuildTemplate))
                     .GetComponent<QuestItem>();
    next->SetView(QuestItemType::EmptyCage);
    EXPECT_EQ(next->CurrentView()->GetComponentInChildren<Engine::MeshRenderer>(true)->Mesh, body->Mesh);
}

TEST_F(ItemFixture, PropStartsWithItsGlowAndStopsWhereItIs) {
    item->SetView(QuestItemType::Suitcases);
    item->Active();  // no prop in this view: nothing happens
    item->SetView(QuestItemType::Generator);
    auto* prop = item->CurrentView()->GetComponentInChildren<Items::ItemGenerator>(true);
    ASSERT_NE(prop, nullptr);
    EXPECT_FALSE(prop->_vfx->ActiveSelf()) << "a prop starts switched off";
    item->Active();
    EXPECT_TRUE(prop->_vfx->ActiveSelf());
    EXPECT_TRUE(prop->IsWobbling());
    item->Deactive();
    EXPECT_FALSE(prop->_vfx->ActiveSelf());
    EXPECT_FALSE(prop->IsWobbling());
}

TEST(QuestItemProp, WobbleNeverSquashesBelowEightyFivePercent) {
    EXPECT_FLOAT_EQ(Items::ItemGenerator::WobbleHeight(0.1f), 0.85f);
    EXPECT_FLOAT_EQ(Items::ItemGenerator::WobbleHeight(0.9f), 0.9f);
    EXPECT_FLOAT_EQ(Items::ItemGenerator::WobbleHeight(1.0f), 1.0f);
}
