// The plot building's label follows its building's stage, and the stand-alone way label shows a
// way's station or a crossroads and eases to the size of a chosen way.
#include "support/HudWorld.h"
#include "hud/path/DisplayPathViewItem.h"
#include "hud/plots/BuildingWidget.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingView.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::Gameplay::World::Building;
using Game::Runtime::Gameplay::World::ConstructionStage;

// Parent for the labels built here. The lookup result is dereferenced unchecked, so the gameplay
// screen must carry a RectTransform.
Engine::Ui::RectTransform& Root(HudWorld& hud) { return *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>(); }

}  // namespace

TEST(BuildingWidgetView, WaitsAtTheLockPointWhileClosedAndGoesOnceBuilt) {
    HudWorld hud;
    // Created with awake deferred, so the view has its WidgetPoint before CompleteConstruction
    // wakes the components.
    auto& slot = Engine::GameObject::Create("Building", nullptr, true);
    slot.transform().SetPosition({20.0f, 0.0f, 5.0f});
    auto& point = Engine::GameObject::Create("WidgetPoint", &slot.transform());
    point.transform().SetLocalPosition({0.0f, 6.0f, 0.0f});
    auto& building = slot.AddComponent<Building>();
    slot.AddComponent<Game::Runtime::Gameplay::World::BuildingView>().WidgetPoint = &point.transform();
    slot.CompleteConstruction();
    building.Init();

    auto& widget = Game::Runtime::UI::BuildingWidget::Build(Root(hud));
    widget.Init(building);
    EXPECT_FALSE(widget.IsShown());
    EXPECT_FALSE(widget._lockView->ActiveSelf());
    // The widget point stands at world (20, 6, 5): the slot's place plus the local offset of 6.
    // The expected height of 4.8 is 1.2 lower, so a label that simply used the widget point while
    // the building is closed would fail here.
    EXPECT_EQ(widget.TargetPoint(), glm::vec3(20.0f, 4.8f, 5.0f)) << "a closed building's label sits at its lock point";
    // In this setup opening takes the building straight to Completed, with no construction stage
    // for the label to show, so it stays hidden before and after.
    building.Open();
    EXPECT_FALSE(widget.IsShown());
    EXPECT_EQ(building.Stage(), ConstructionStage::Completed);
}

TEST(DisplayPathViewItemView, ShowsTheWaysStationOrACrossroadsAndGrowsWhenChosen) {
    HudWorld hud;
    auto& root = Engine::GameObject::Create("Way", &Root(hud).transform(), true);
    auto& item = root.AddComponent<Game::Runtime::UI::DisplayPathViewItem>();
    auto& nameRoot = Engine::GameObject::Create("NameRoot", &root.transform());
    item._nextStationNameRoot = &nameRoot;
    item._nextStationName = &Engine::GameObject::Create("Name", &nameRoot.transform()).AddComponent<Engine::Ui::Text>();
    item._intersectionIcon = &Engine::GameObject::Create("Cross", &root.transform()).AddComponent<Engine::Ui::Image>();
    auto& quest = Engine::GameObject::Create("Quest", &root.transform());
    quest.AddComponent<Engine::Ui::RectTransform>();
    item._questIcon = &quest.AddComponent<Engine::Ui::Image>();
    root.CompleteConstruction();
    // The quest icon was created active, so it is the item's own start-up that turns it off,
    // before any data arrives.
    EXPECT_FALSE(quest.ActiveSelf());

    Game::Runtime::Gameplay::World::PathViewData data;
    data.NextStationName = "Airport";
    data.IsSelected = true;
    data.IsQuestDirection = true;
    // The station name decides the face of the label: a non-empty one shows the name, an empty one
    // the crossroads icon. The selected and quest flags act independently of that choice.
    item.SetData(data);
    EXPECT_TRUE(nameRoot.ActiveSelf());
    EXPECT_FALSE(item._intersectionIcon->gameObject().ActiveSelf());
    EXPECT_EQ(item._nextStationName->GetText(), "Airport");
    EXPECT_EQ(item._nextStationName->Color, item._activeColor);
    EXPECT_TRUE(quest.ActiveSelf());
    // The size eases over frames instead of jumping: 60 frames of 0.02 s give it 1.2 s to come
    // within 0.01 of the chosen size, 1.2.
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_NEAR(root.transform().LocalScale().x, 1.2f, 0.01f);

    // The same item is fed the opposite of every field, so SetData has to undo each earlier state
    // and not just switch things on.
    data.NextStationName.clear();
    data.IsSelected = false;
    data.IsQuestDirection = false;
    item.SetData(data);
    EXPECT_FALSE(nameRoot.ActiveSelf());
    EXPECT_TRUE(item._intersectionIcon->gameObject().ActiveSelf());
    EXPECT_FALSE(quest.ActiveSelf());
    // The text takes its unselected colour even while its root is hidden, so no stale highlight is
    // left for when a name is shown again.
    EXPECT_EQ(item._nextStationName->Color, item._disableColor);
    for (int i = 0; i < 60; ++i) Engine::FrameLoop::RunFrame(0.02f);
    // An unselected way rests at 0.9, not at 1, so the scale must shrink past its natural size
    // from 1.2.
    EXPECT_NEAR(root.transform().LocalScale().x, 0.9f, 0.01f);
}
