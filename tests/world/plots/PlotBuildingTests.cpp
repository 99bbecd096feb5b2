/*
 * Builds plots of buildings and runs them through time, to check how a building opens, which
 * effects it takes from the pools, and how the landmarks' moving parts behave before and after
 * completion. The PlotScene fixture wires up real factories and an item generator, and MakePlot
 * hands that generator to the view of each slot it builds. A test then raises the station level,
 * which completes buildings in order, and moves time on with Run, which steps the frame loop and
 * the update service together. The last test needs just one component and looks after its own
 * scene.
 */
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/tween/Tween.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/factories/VfxTemplates.h"
#include "shared/pools/VfxItem.h"
#include "shared/ticks/UpdateEntityService.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"
#include "world/plots/BuildingView.h"
#include "world/plots/PlotBuildingBuilder.h"
#include "world/plots/RotateFromDirection.h"
#include "world/plots/views/Pizzeria.h"
#include "world/plots/views/RocketStation.h"
#include "world/plots/views/Stadium.h"
#include "world/plots/views/Windmill.h"
#include "world/plots/views/Windmills.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Game::Runtime;
using Engine::GameObject;
using Gameplay::World::Building;
using Gameplay::World::BuildingPlotController;
using Gameplay::World::BuildingView;
using Gameplay::World::ConstructionStage;
using Gameplay::World::PlotBuildingBuilder;
using Gameplay::World::PlotBuildingKind;

namespace {

class PlotScene : public testing::Test {
protected:
    void SetUp() override {
        // Hooks and clock are cleared before Async and Tween install themselves, so nothing left
        // by an earlier test runs in this one's frames.
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Game"));
        // The library is bound before the container is built, and the factory below is made from
        // that container.
        scope.BindInstance(library);
        scope.Build();
        // Only the two effects of a building's opening get an entry, each with a template name
        // made from its enum name.
        for (auto type : {Data::VFXType::ConstructionSpawn, Data::VFXType::ConstructionCompleted}) {
            Data::Configs::VFXFactoryItem item;
            item.Type = type;
            item.Prefab = "vfx/" + Engine::EnumName(type);
            config.Factory.VfxCollection.push_back(item);
        }
        // Registering waits until the collection is complete, as it is handed the whole list.
        Services::Factories::VfxTemplates::Register(library, config.Factory.VfxCollection);
        // The order matters: the four factories take a reference to this one, and the item
        // generator takes all five, so each must exist before it is dereferenced.
        factory = std::make_unique<Services::Factories::Factory>(scope);
        wagons = std::make_unique<Services::Factories::TrainWagonFactory>(config, *factory);
        effects = std::make_unique<Services::Factories::VfxFactory>(config, updates, *factory);
        elements = std::make_unique<Services::Factories::UIElementFactory>(config, *factory);
        quests = std::make_unique<Services::Factories::QuestTriggerFactory>(config, *factory);
        items = std::make_unique<Services::Items::ItemGenerator>(*wagons, *effects, *elements, *quests, *factory);
    }
    void TearDown() override {
        // The scene goes first, while tweens, tasks and pools still exist, so that objects are
        // destroyed before the services they use. The factories are released later, with the
        // fixture's members.
        Engine::SceneManager::UnloadAll();
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        scope.Dispose();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }

    // A plot of `kinds`, one building each, built as the world template builds it.
    BuildingPlotController& MakePlot(std::initializer_list<PlotBuildingKind> kinds, GameObject* football = nullptr) {
        // Awake is held back until CompleteConstruction, when all the slots and the controller are
        // in place; Init follows only after that.
        auto& plot = GameObject::Create("Plot", nullptr, /*deferAwake*/ true);
        int i = 0;
        for (auto kind : kinds) {
            auto& slot = GameObject::Create("Building_" + std::to_string(i), &plot.transform());
            // Slots stand 6 m apart along X: the third building of a plot is at x = 12.
            slot.transform().SetLocalPosition({static_cast<float>(i) * 6.0f, 0.0f, 0.0f});
            PlotBuildingBuilder::Build(slot, kind, i, glm::vec4(1.0f), /*withMeshes*/ false, football);
            // The view gets the generator before any level is unlocked, since opening a building
            // is what calls for effects.
            slot.GetComponent<BuildingView>()->Construct(items.get());
            ++i;
        }
        auto& controller = plot.AddComponent<BuildingPlotController>();
        plot.CompleteConstruction();
        controller.Init(false, 1);
        return controller;
    }

    void Run(float seconds) {
        // Steps of 0.05 s until the time is covered, so a length between two steps is rounded up.
        // The margin of 1e-4 keeps rounding in the running sum from adding a frame: 0.4 gives 8
        // frames and 0.55 gives 11.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            Engine::FrameLoop::RunFrame(0.05f);
            // The update service is ticked by hand, once after each frame.
            updates.Tick();
        }
    }

    // Pooled objects are children of the pool's holder, so those in use are the children less the
    // inactive ones: one cloud made and handed back gives 1 - 1 = 0. A pool that does not exist
    // yet, or has no holder, counts as 0.
    size_t Out(Data::VFXType type) {
        auto* pool = effects->GetPool(type);
        return pool && pool->Holder() ? pool->Holder()->transform().ChildCount() - pool->CountInactive() : 0;
    }
    // Counts all the pool holds, in use or resting. It tells an effect that was never made from
    // one that has already gone back, which Out cannot.
    size_t Made(Data::VFXType type) {
        auto* pool = effects->GetPool(type);
        return pool && pool->Holder() ? pool->Holder()->transform().ChildCount() : 0;
    }

    // Declaration order is also lifetime order. Members are destroyed from the last up, so the
    // generator goes before its factories, those before the shared factory, and the library
    // outlives the container that was given it.
    Engine::TemplateLibrary library;
    Engine::Di::Container scope{nullptr, "Game"};
    Data::Configs::MainConfig config;
    Services::Entities::UpdateEntityService updates;
    std::unique_ptr<Services::Factories::Factory> factory;
    std::unique_ptr<Services::Factories::TrainWagonFactory> wagons;
    std::unique_ptr<Services::Factories::VfxFactory> effects;
    std::unique_ptr<Services::Factories::UIElementFactory> elements;
    std::unique_ptr<Services::Factories::QuestTriggerFactory> quests;
    std::unique_ptr<Services::Items::ItemGenerator> items;
};

// The path starts at the building, with slashes for deeper parts, as in "Model/Sails". The part
// has to exist, because the result of Find is used unchecked.
GameObject& Part(Building& building, std::string_view path) { return building.transform().Find(path)->gameObject(); }

}  // namespace

// The pass that rebuilds a saved level raises the buildings in their dust cloud but celebrates
// nothing; an opening earned later also plays the finished building's sparkle once it stands.
// Every effect taken goes back to its pool.
TEST_F(PlotScene, OpensInADustCloudAndCelebratesOnlyAnEarnedOpening) {
    using Data::VFXType;
    auto& plot = MakePlot({PlotBuildingKind::Town, PlotBuildingKind::Town, PlotBuildingKind::Town});
    auto& first = *plot.Buildings()[0];
    EXPECT_FALSE(Part(first, "Model").ActiveSelf());
    EXPECT_TRUE(Part(first, "ConstructionSign").ActiveSelf());

    // In this plot level n completes the first n buildings: 1 opens the first, 2 adds the second,
    // and the third stays closed to the end.
    plot.UnlockBuildingsForStationLevel(1);
    EXPECT_EQ(first.Stage(), ConstructionStage::Completed);
    EXPECT_TRUE(Part(first, "Model").ActiveSelf());
    EXPECT_FALSE(Part(first, "ConstructionSign").ActiveSelf());
    // Read before any frame has run: the stage is Completed at once, while the model still has a
    // hundredth of its height and needs up to 0.4 s to grow.
    EXPECT_NEAR(Part(first, "Model").transform().LocalScale().y, 0.01f, 1e-4f) << "it grows from the ground";
    EXPECT_EQ(Out(VFXType::ConstructionSpawn), 1u);
    Run(0.4f);
    EXPECT_NEAR(Part(first, "Model").transform().LocalScale().y, 1.0f, 1e-3f);
    // Made is asked, not Out, because a sparkle that had come and gone would also leave Out at 0.
    EXPECT_EQ(Made(VFXType::ConstructionCompleted), 0u) << "a restored building is not celebrated";
    Run(3.0f);
    EXPECT_EQ(Out(VFXType::ConstructionSpawn), 0u) << "the dust cloud went back to its pool";

    plot.UnlockBuildingsForStationLevel(2);
    auto& second = *plot.Buildings()[1];
    EXPECT_EQ(second.Stage(), ConstructionStage::Completed);
    EXPECT_EQ(Out(VFXType::ConstructionSpawn), 1u);
    // Out shows one cloud in use and Made shows that no second one was created, which together
    // mean reuse.
    EXPECT_EQ(Made(VFXType::ConstructionSpawn), 1u) << "the pooled cloud is used again";
    EXPECT_EQ(Out(VFXType::ConstructionCompleted), 0u) << "the sparkle waits until the building stands";
    Run(0.4f);
    EXPECT_EQ(Out(VFXType::ConstructionCompleted), 1u);
    Run(3.0f);
    EXPECT_EQ(Out(VFXType::ConstructionSpawn), 0u);
    EXPECT_EQ(Out(VFXType::ConstructionCompleted), 0u);
    EXPECT_EQ(plot.Buildings()[2]->Stage(), ConstructionStage::Closed);
    EXPECT_EQ(plot.GetCompletedBuildingCount(), 2);
}

// The squash is half a metre over the model's height, measured along whichever axis of a part
// points up; a model without meshes keeps the default.
TEST_F(PlotScene, PopsByHalfAMetreOverTheModelsHeight) {
    struct Case { glm::vec3 size; glm::vec3 euler; float scale; };
    // The scale is 1 + 0.5 / height. A box centred on the model's origin reaches up half its size:
    // 1.9 + 0.1 = 2 gives 1 + 0.25. Turned by -90 degrees about X, the long z side stands up, and
    // 3.9 + 0.1 = 4 gives 1 + 0.125. The zero size adds no mesh and expects the default 1.05.
    for (const auto& c : std::initializer_list<Case>{{{1.0f, 3.8f, 1.0f}, {0, 0, 0}, 1.25f},    // top 1.9 + 0.1 = 2
                                                     {{1.0f, 1.0f, 7.8f}, {-90, 0, 0}, 1.125f},  // lying: z is up, 4
                                                     {{0.0f, 0.0f, 0.0f}, {0, 0, 0}, 1.05f}}) {
        // The slot is created deferred, so the view wakes only once its model is set and the mesh
        // is in place.
        auto& slot = GameObject::Create("Slot", nullptr, true);
        auto& model = GameObject::Create("Model", &slot.transform());
        if (c.size.x > 0.0f) {
            auto& part = GameObject::Create("Part", &model.transform());
            part.transform().SetLocalEulerAngles(c.euler);
            part.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(Engine::MeshBuilder::Box(c.size)),
                                                    Engine::Material{});
        }
        auto& view = slot.AddComponent<BuildingView>();
        view._model = &model;
        slot.CompleteConstruction();
        EXPECT_NEAR(view.PopTweenScale(), c.scale, 1e-4f) << c.size.y;
        GameObject::Destroy(&slot);
    }
}

// Each landmark's moving parts stand still (or stay hidden) until its building is completed and
// then move from frame to frame.
TEST_F(PlotScene, LandmarksComeToLifeWhenTheirBuildingCompletes) {
    // The match lies outside the plot and is handed to the builder by pointer. It is hidden here,
    // so that only the stadium's completion can show it.
    auto& match = GameObject::Create("FootballMatch");
    match.SetActive(false);
    auto& plot = MakePlot({PlotBuildingKind::Windmills, PlotBuildingKind::Stadium, PlotBuildingKind::PoliceStation,
                           PlotBuildingKind::SpecialWindmill, PlotBuildingKind::FerrisWheel},
                          &match);
    auto& farm = *plot.Buildings()[0];
    // Inactive children are searched too, because the model is hidden until its building opens.
    auto* windmills = farm.gameObject().GetComponentInChildren<Gameplay::World::Windmills>(true);
    ASSERT_NE(windmills, nullptr);
    ASSERT_EQ(windmills->Mills().size(), 3u);
    auto propellerTurn = [](Gameplay::World::Windmill& mill) {
        return mill.transform().Find("Propeller")->LocalRotation();
    };
    // The resting turn is kept and compared twice, after half a second unbuilt and after half a
    // second built, so completion is the only difference.
    const glm::quat still = propellerTurn(*windmills->Mills()[0]);
    Run(0.5f);
    EXPECT_EQ(propellerTurn(*windmills->Mills()[0]), still) << "a mill of an unbuilt farm stands still";
    auto& heli = Part(*plot.Buildings()[2], "Helicopter");
    EXPECT_FALSE(heli.ActiveSelf());
    EXPECT_FALSE(match.ActiveSelf());
    auto& sails = Part(*plot.Buildings()[3], "Model/Sails");
    const glm::quat sailsStill = sails.transform().LocalRotation();

    // Level 5 completes all five landmarks in one call, and the three checks after it hold before
    // another frame is run.
    plot.UnlockBuildingsForStationLevel(5);
    EXPECT_TRUE(windmills->IsWindmillsEnabled());
    EXPECT_TRUE(match.ActiveSelf()) << "the match starts once the stadium stands";
    EXPECT_TRUE(heli.ActiveSelf());
    Run(0.5f);
    EXPECT_NE(propellerTurn(*windmills->Mills()[0]), still);
    EXPECT_NE(sails.transform().LocalRotation(), sailsStill);
    auto& wheel = Part(*plot.Buildings()[4], "Model/Wheel");
    const glm::quat wheelAt = wheel.transform().LocalRotation();
    Run(0.5f);
    EXPECT_NE(wheel.transform().LocalRotation(), wheelAt);

    // The helicopter waits on its pad on the roof, then flies its route.
    const glm::vec3 pad = heli.transform().Position();
    EXPECT_NEAR(pad.y, 3.55f, 0.05f);
    // This takes the time since the opening to 10 s with the helicopter still on its pad; 3 s more
    // must find it over 3 m away, so it leaves between 10 and 13 s.
    Run(9.0f);
    EXPECT_LT(glm::distance(heli.transform().Position(), pad), 0.01f);
    Run(3.0f);
    EXPECT_GT(glm::distance(heli.transform().Position(), pad), 3.0f);
}

// A repeated stage event starts no second meal: after one slide the first slice has moved once.
TEST_F(PlotScene, PizzeriaEatsOneSliceAtATimeAndStartsOnce) {
    auto& plot = MakePlot({PlotBuildingKind::Pizzeria});
    auto& building = *plot.Buildings()[0];
    auto* pizzeria = building.gameObject().GetComponentInChildren<Gameplay::World::Pizzeria>(true);
    ASSERT_NE(pizzeria, nullptr);
    EXPECT_FALSE(pizzeria->_piecesParent->ActiveSelf());
    plot.UnlockBuildingsForStationLevel(1);
    building.UpdateProgress();  // the same stage once more
    // The start of the meal turns on the smoke and hides the whole pizza, leaving the slices to be
    // seen.
    EXPECT_TRUE(pizzeria->_smoke->ActiveSelf());
    EXPECT_FALSE(pizzeria->_pizzaWhole->ActiveSelf());
    auto* slice = pizzeria->_pieces.front();
    const glm::vec3 rest = slice->LocalPosition();
    Run(0.55f);
    EXPECT_NEAR(glm::distance(slice->LocalPosition(), rest), 0.4f, 1e-3f);
    Run(0.35f);
    // At 0.9 s all the bites of the first slice are gone while the second still has its first one:
    // slices are eaten in turn, not together.
    for (auto* bite : slice->Children()) EXPECT_FALSE(bite->gameObject().ActiveSelf());
    EXPECT_TRUE(pizzeria->_pieces[1]->Children().front()->gameObject().ActiveSelf());

    // The meal ends with its scene: nothing resumes on the destroyed plot.
    GameObject::Destroy(&plot.gameObject());
    // Nothing is checked after this: the run itself is the test, since a task that resumed now
    // would touch destroyed slices.
    Run(2.0f);
}

TEST_F(PlotScene, RocketLaunchesAfterItsDelayAndComesBackReady) {
    auto& plot = MakePlot({PlotBuildingKind::RocketStation});
    auto* station = plot.Buildings()[0]->gameObject().GetComponentInChildren<Gameplay::World::RocketStation>(true);
    ASSERT_NE(station, nullptr);
    // A second passes before the unlock, to show that an unbuilt station does not launch.
    Run(1.0f);
    EXPECT_FALSE(station->IsLaunching());
    plot.UnlockBuildingsForStationLevel(1);
    EXPECT_TRUE(station->_rocketParticles->ActiveSelf());
    Run(0.4f);  // the station has grown out of the ground
    const glm::vec3 pad = station->_rocket->Position();
    EXPECT_NEAR(pad.y, 0.45f, 1e-3f) << "the rocket stands on its pad";
    // 0.4 s have already run, so this stops about 0.1 s before the delay is over, with the rocket
    // still at rest. Using the station's own fields keeps the test in step with a changed delay or
    // flight time.
    Run(station->_runDelay - 0.5f);
    EXPECT_NEAR(station->_rocket->Position().y, pad.y, 1e-3f);
    // Covers the last 0.1 s of waiting and the whole flight, with about 0.1 s to spare, so the
    // rocket is read at the top of its climb.
    Run(station->_rocketLaunchTime + 0.2f);
    EXPECT_NEAR(station->_rocket->Position().y, 100.0f, 0.5f);
    Run(station->_runDelay + 0.5f);
    EXPECT_NEAR(station->_rocket->Position().y, pad.y, 1e-3f) << "back on its pad for the next launch";
}

TEST(RotateFromDirection, LooksAlongItsDirectionAndKeepsItsTurnForNone) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Game"));
    // Created deferred, so the direction is set before the component wakes and the first turn
    // already follows it.
    auto& object = GameObject::Create("Arrow", nullptr, true);
    auto& rotate = object.AddComponent<Gameplay::World::RotateFromDirection>();
    rotate._lookDirection = {1.0f, 0.0f, 0.0f};
    object.CompleteConstruction();
    EXPECT_NEAR(glm::distance(object.transform().Forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    rotate.UpdateLookRotation({0.0f, 0.0f, -1.0f});
    EXPECT_NEAR(glm::distance(object.transform().Forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    // A zero vector points nowhere, so the last turn, toward -Z, has to stay.
    rotate.UpdateLookRotation(glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(object.transform().Forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    // There is no fixture here, so the test unloads its own scene.
    Engine::SceneManager::UnloadAll();
}
