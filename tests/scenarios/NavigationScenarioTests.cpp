// Guidance in Green at level 3: the navigator lays chevrons on the rails toward a station of
// another line, the junction panel marks the guided way, and pressing it at every junction brings
// the train to the station. The 3D arrows hang over their targets, one per target. Guidance
// running when the scene ends leaves nothing behind.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "stations/StationController.h"
#include "support/DrivingSceneFixture.h"
#include "train/TrainController.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/junction/TrainJunctionChoice.h"
#include "train/navigation/NavigationArrow.h"
#include "train/navigation/TrainNavigator.h"
#include "train/wagons/HeadWagonController.h"
#include "platform/ui/Image.h"
#include "quests/main/QuestManager.h"
#include "hud/GameplayScreen.h"
#include "hud/path/SelectPathButton.h"
#include "hud/path/RailwayDeadEndWidget.h"
#include "hud/path/SelectPathViewPanel.h"
#include "platform/ui/Text.h"
#include "world/rail/RailwayDeadEnd.h"
#include "world/arrows/ArrowIndicatorService.h"
#include "world/camera/MainCameraHolder.h"
#include "world/map/MapController.h"


#include <set>

namespace {

using Game::Runtime::Data::BranchType;
using Game::Runtime::Gameplay::Stations::StationController;
using Game::Runtime::Gameplay::Train::NavigationArrow;
using Game::Runtime::Gameplay::Train::TrainController;
using Game::Runtime::Gameplay::Train::TrainNavigator;
using Game::Runtime::Gameplay::Train::TrainWorldInteractor;
using Game::Runtime::UI::SelectPathViewPanel;
namespace Arrows = Game::Runtime::Gameplay::ArrowIndicator;

// Something with no marker on the rails.
class Unplaced final : public Engine::Component {};

class NavigationScenario : public SceneTest::DrivingScene {
protected:
    void Start() {
        StartAtLevelThree();
        // The guidance under test is the only one: a running main quest would guide toward its own target.
        Get<Game::Runtime::Gameplay::Quests::QuestManager>().Stop();
        train = &Get<TrainController>();
        navigator = &Get<TrainNavigator>();
        panel = Get<Game::Runtime::UI::GameplayScreen>().GetChildUIElement<SelectPathViewPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(train->Navigator(), navigator) << "the train hands its navigator the rails";
    }
    StationController* FirstStationOf(BranchType type) {
        auto stations = Get<Game::Runtime::Gameplay::World::MapController>().GetPathManager().GetStationsByBranch(type);
        return stations.empty() ? nullptr : stations.front();
    }
    static size_t ShownChevrons() {
        size_t count = 0;
        for (auto* scene : Engine::SceneManager::LoadedScenes())
            for (auto* arrow : scene->FindObjectsOfType<NavigationArrow>(false))
                if (arrow->gameObject().ActiveInHierarchy()) ++count;
        return count;
    }

    TrainController* train = nullptr;
    TrainNavigator* navigator = nullptr;
    SelectPathViewPanel* panel = nullptr;
};

TEST_F(NavigationScenario, GuidanceLeadsAcrossTheJunctionsToAStationOfAnotherLine) {
    Start();
    StationController* target = FirstStationOf(BranchType::B);
    ASSERT_NE(target, nullptr);
    std::vector<Game::Runtime::Gameplay::World::Node*> lastWay;
    auto shown = navigator->OnShowNavigationPath.Subscribe([&](const auto& way) { lastWay = way; });
    navigator->ShowNavigationToObject(*target, true);
    EXPECT_TRUE(navigator->IsActiveNavigation());
    ASSERT_GE(lastWay.size(), 2u) << "a way to line B is found at once";

    // The chevrons come one by one, lie on the way ahead and go back to their pool.
    ASSERT_TRUE(RunUntil([] { return ShownChevrons() >= 3; }, 2.0f));
    Frames(1.0f, kDt);
    EXPECT_GE(navigator->ArrowsShown(), 5);
    const glm::vec3 front = train->Head().FrontPoint();
    for (auto* scene : Engine::SceneManager::LoadedScenes())
        for (auto* arrow : scene->FindObjectsOfType<NavigationArrow>(false))
            EXPECT_LT(glm::distance(arrow->transform().Position(), front), 60.0f) << "a chevron far from the train";

    // Drive; at every junction exactly one way is marked as guided, and it is the one pressed.
    auto& interactor = Get<TrainWorldInteractor>();
    bool arrived = false;
    auto centred = interactor.TrainCenteredAtStationEvent.Subscribe([&](StationController* s) { arrived = arrived || s == target; });
    int junctions = 0;
    Hold();
    for (float t = 0.0f; t < 400.0f && !arrived; t += kDt) {
        Engine::FrameLoop::RunFrame(kDt);
        if (!panel->IsShowing() || panel->Buttons().empty()) continue;
        Frames(0.2f, kDt);
        std::vector<Game::Runtime::UI::SelectPathButton*> marked;
        for (auto* button : panel->Buttons())
            if (button->Data().IsQuestDirection) marked.push_back(button);
        ASSERT_EQ(marked.size(), 1u) << "junction " << junctions << " marks one way";
        EXPECT_TRUE(marked.front()->_questIcon->gameObject().ActiveSelf()) << "the marked way shows its quest mark";
        Release();
        Tap(*marked.front());
        Hold();
        ++junctions;
    }
    EXPECT_TRUE(arrived) << "the guided ways never reached " << target->Name();
    EXPECT_GE(junctions, 1);
    EXPECT_TRUE(navigator->IsActiveNavigation()) << "looping guidance goes on until it is stopped";
    navigator->HideLastNavigation();
    EXPECT_FALSE(navigator->IsActiveNavigation());
}

// A closed line's buffer stop has no node on the rail graph; the guidance still leads there, the
// junction panel marks the way toward it, and the idle driving's own choice takes the same way.
TEST_F(NavigationScenario, GuidanceLeadsToTheBufferStopOfAClosedLine) {
    Start();
    auto& network = Get<Game::Runtime::Gameplay::World::MapController>().GetPathManager();
    // Of line D's stops, the one farther from the train, so the way runs across junctions.
    Game::Runtime::Gameplay::World::RailwayDeadEnd* target = nullptr;
    for (auto* deadEnd : network.GetActiveDeadEnds(BranchType::D))
        if (!target || glm::distance(deadEnd->transform().Position(), train->Head().FrontPoint()) >
                           glm::distance(target->transform().Position(), train->Head().FrontPoint()))
            target = deadEnd;
    ASSERT_NE(target, nullptr);
    std::vector<Game::Runtime::Gameplay::World::Node*> lastWay;
    auto shown = navigator->OnShowNavigationPath.Subscribe([&](const auto& way) { lastWay = way; });
    navigator->ShowNavigationToObject(*target, true);
    ASSERT_GE(lastWay.size(), 2u) << "a way to the buffer stop is found at once";
    EXPECT_LT(glm::distance(lastWay.back()->point, target->transform().Position()), 20.0f)
        << "the way ends by the stop";

    auto& interactor = Get<TrainWorldInteractor>();
    interactor.SetIdleNavigationTarget(&target->transform());
    auto* choice = interactor.JunctionChoice();
    ASSERT_NE(choice, nullptr);
    const glm::vec3 goal = target->transform().Position();
    float nearest = glm::distance(train->Head().FrontPoint(), goal);
    int junctions = 0;
    Hold();
    for (float t = 0.0f; t < 400.0f && nearest > 15.0f; t += kDt) {
        Engine::FrameLoop::RunFrame(kDt);
        nearest = std::min(nearest, glm::distance(train->Head().FrontPoint(), goal));
        if (!panel->IsShowing() || panel->Buttons().empty()) continue;
        Frames(0.2f, kDt);
        std::vector<Game::Runtime::UI::SelectPathButton*> marked;
        std::vector<Game::Runtime::Gameplay::World::PathViewData> ways;
        for (auto* button : panel->Buttons()) {
            ways.push_back(button->Data());
            if (button->Data().IsQuestDirection) marked.push_back(button);
        }
        ASSERT_EQ(marked.size(), 1u) << "junction " << junctions << " marks one way";
        EXPECT_EQ(choice->TrySelectTowardTarget(ways, *target).PathNode, marked.front()->Data().PathNode)
            << "the idle driving heads the same way at junction " << junctions;
        Release();
        Tap(*marked.front());
        Hold();
        ++junctions;
    }
    EXPECT_LE(nearest, 15.0f) << "the guided ways never reached the buffer stop";
    EXPECT_GE(junctions, 1);
    navigator->HideLastNavigation();
}

TEST_F(NavigationScenario, ANewRequestReplacesTheRunningGuidanceAndAOneOffEndsWithoutAWay) {
    Start();
    StationController* b = FirstStationOf(BranchType::B);
    StationController* c = FirstStationOf(BranchType::C);
    ASSERT_TRUE(b && c);
    std::vector<Game::Runtime::Gameplay::World::Node*> lastWay;
    auto shown = navigator->OnShowNavigationPath.Subscribe([&](const auto& way) { lastWay = way; });
    navigator->ShowNavigationToObject(*b, true);
    navigator->ShowNavigationToObject(*c, true);
    Frames(3.0f, kDt);
    ASSERT_FALSE(lastWay.empty());
    StationController* last = nullptr;
    EXPECT_TRUE(lastWay.back()->TryGetComponent(last) && last == c) << "the first request still searches";

    // A target without a marker on the rails has no way: one-off guidance ends by itself.
    auto& nowhere = Engine::GameObject::Create("Nowhere");
    navigator->ShowNavigationToObject(nowhere.AddComponent<Unplaced>(), false);
    EXPECT_FALSE(navigator->IsActiveNavigation());
}

TEST_F(NavigationScenario, ThreeDArrowsHangOverTheirTargetsOnePerTarget) {
    Start();
    auto& arrows = Get<Arrows::ArrowIndicatorService>();
    StationController* station = FirstStationOf(BranchType::A);
    ASSERT_NE(station, nullptr);
    Engine::Transform& target = station->transform();

    arrows.ShowArrow(target, Arrows::Size::Big, Arrows::Height::Mid);
    arrows.ShowArrow(target, Arrows::Size::Small, Arrows::Height::High);
    EXPECT_EQ(arrows.ActiveCount(), 1u);
    Arrows::ArrowIndicator* arrow = arrows.FindArrow(target);
    ASSERT_NE(arrow, nullptr);
    Frames(0.5f, kDt);
    EXPECT_NEAR(arrow->transform().Position().y - target.Position().y, 16.0f, 0.21f) << "the second show changed the height";
    EXPECT_FLOAT_EQ(arrow->Model()->LocalScale().x, 1.0f) << "the second show changed the size";
    EXPECT_NEAR(arrow->transform().LocalScale().x, 1.0f, 0.01f);
    // Turned about the vertical toward the camera.
    const glm::vec3 camera = Get<Game::Runtime::Gameplay::World::MainCameraHolder>().Camera().transform().Position();
    glm::vec3 toCamera = camera - arrow->transform().Position();
    toCamera.y = 0.0f;
    EXPECT_GT(glm::dot(glm::normalize(toCamera), arrow->transform().Forward()), 0.99f);
    // It follows its target.
    const glm::vec3 before = arrow->transform().Position();
    target.SetPosition(target.Position() + glm::vec3(3.0f, 0.0f, 0.0f));
    Frames(0.1f, kDt);
    EXPECT_NEAR(arrow->transform().Position().x - before.x, 3.0f, 0.01f);

    // Hidden: forgotten at once, back in the pool once it has shrunk; a new show takes a fresh one.
    arrows.HideArrow(target);
    EXPECT_EQ(arrows.ActiveCount(), 0u);
    arrows.ShowArrow(target, Arrows::Size::Small, Arrows::Height::Default);
    Arrows::ArrowIndicator* second = arrows.FindArrow(target);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, arrow);
    Frames(0.5f, kDt);
    EXPECT_FALSE(arrow->gameObject().ActiveSelf()) << "the hidden arrow never went back to its pool";
    EXPECT_FLOAT_EQ(second->Model()->LocalScale().x, 0.5f);
    EXPECT_NEAR(second->transform().Position().y - target.Position().y, 10.0f, 0.21f);

    Engine::Transform& other = FirstStationOf(BranchType::B)->transform();
    arrows.HideArrow(other);  // no arrow: nothing happens
    arrows.ShowArrow(other, Arrows::Size::Big, Arrows::Height::Default);
    arrows.HideAll();
    EXPECT_EQ(arrows.ActiveCount(), 0u);
    Frames(0.5f, kDt);
    EXPECT_FALSE(second->gameObject().ActiveSelf());
}

// A target destroyed while its arrow is shown takes the arrow with it: it shrinks back into the
// pool instead of hanging frozen where the target was, and nothing counts it as shown.
TEST_F(NavigationScenario, AnArrowGoesWithItsDestroyedTarget) {
    Start();
    auto& arrows = Get<Arrows::ArrowIndicatorService>();
    auto& doomed = Engine::GameObject::Create("Doomed");
    arrows.ShowArrow(doomed.transform(), Arrows::Size::Small, Arrows::Height::Default);
    Arrows::ArrowIndicator* arrow = arrows.FindArrow(doomed.transform());
    ASSERT_NE(arrow, nullptr);
    Frames(0.2f, kDt);
    Engine::GameObject::Destroy(&doomed);
    Frames(0.5f, kDt);
    EXPECT_EQ(arrows.ActiveCount(), 0u);
    EXPECT_FALSE(arrow->gameObject().ActiveSelf()) << "the arrow of a destroyed target stayed in the world";

    // An object made after it (maybe at the same address) gets an arrow of its own.
    auto& next = Engine::GameObject::Create("Next");
    arrows.ShowArrow(next.transform(), Arrows::Size::Big, Arrows::Height::Default);
    ASSERT_NE(arrows.FindArrow(next.transform()), nullptr);
    EXPECT_EQ(arrows.ActiveCount(), 1u);
    arrows.HideArrow(next.transform());
    EXPECT_EQ(arrows.ActiveCount(), 0u);
}

TEST_F(NavigationScenario, GuidanceRunningWhenTheSceneEndsStopsWithIt) {
    Start();
    navigator->ShowNavigationToObject(*FirstStationOf(BranchType::C), true);
    Frames(0.3f, kDt);
    ASSERT_TRUE(navigator->IsActiveNavigation());
    Engine::SceneLoader::Load("Game");
    ASSERT_TRUE(FramesUntil(Playing));
    Get<Game::Runtime::Gameplay::Quests::QuestManager>().Stop();
    Frames(3.0f, kDt);
    EXPECT_FALSE(Get<TrainNavigator>().IsActiveNavigation()) << "the new scene's navigator starts idle";
}

TEST_F(NavigationScenario, TheBufferStopsOfClosedLinesShowTheLevelThatOpensThem) {
    Start();
    const auto& widgets = Get<Game::Runtime::UI::GameplayScreen>().DeadEndWidgets();
    ASSERT_FALSE(widgets.empty());
    std::set<std::string> shownLevels;
    for (auto* widget : widgets) {
        auto* deadEnd = widget->DeadEnd();
        ASSERT_NE(deadEnd, nullptr);
        EXPECT_EQ(widget->gameObject().ActiveSelf(), deadEnd->IsActive());
        EXPECT_EQ(widget->_text->GetText(), std::to_string(deadEnd->Level));
        EXPECT_EQ(widget->_requireText->GetText(), "Requires");
        if (widget->IsShown()) shownLevels.insert(widget->_text->GetText());
    }
    // Lines A to C are open: the stops before D and E remain, with the levels 4 and 5.
    EXPECT_EQ(shownLevels, (std::set<std::string>{"4", "5"}));
    // A stop that goes (its line opens) takes its label with it.
    for (auto* widget : widgets)
        if (widget->IsShown()) {
            widget->DeadEnd()->gameObject().SetActive(false);
            EXPECT_FALSE(widget->gameObject().ActiveSelf());
            break;
        }
}

}  // namespace
