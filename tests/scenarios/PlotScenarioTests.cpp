// A station's plot in the game itself: the next level raises the next building with its dust
// cloud and its sparkle out of the scene's own effect pools, and both go back to their pools.
#include "support/GameSceneFixture.h"

#include "shared/factories/VfxFactory.h"
#include "stations/StationController.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/StationUpgradeProvider.h"
#include "world/map/MapController.h"
#include "world/plots/Building.h"
#include "world/plots/BuildingPlotController.h"

namespace {

using namespace Game::Runtime;
using Game::Runtime::Gameplay::World::ConstructionStage;

class PlotScenario : public SceneTest::GameScene {};

size_t Out(Services::Factories::VfxFactory& effects, Data::VFXType type) {
    auto* pool = effects.GetPool(type);
    return pool && pool->Holder() ? pool->Holder()->transform().ChildCount() - pool->CountInactive() : 0;
}

}  // namespace

TEST_F(PlotScenario, AnEarnedLevelRaisesTheNextBuildingWithTheScenesEffects) {
    StartGame();
    Gameplay::Stations::StationController* police = nullptr;
    for (auto* station : Get<Gameplay::World::MapController>().GetAllStations())
        if (station->StationID() == Data::StationID::Police) police = station;
    ASSERT_NE(police, nullptr);
    auto* plot = police->BuildingPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_GE(plot->Buildings().size(), 2u);
    Frames(3.0f);
    auto& effects = Get<Services::Factories::VfxFactory>();
    ASSERT_EQ(plot->Buildings()[1]->Stage(), ConstructionStage::Closed);

    police->UpgradeViewModel()->CurrentTask()->TimeEnded();
    EXPECT_EQ(plot->Buildings()[1]->Stage(), ConstructionStage::Completed);
    EXPECT_EQ(Out(effects, Data::VFXType::ConstructionSpawn), 1u);
    Frames(0.5f);
    EXPECT_EQ(Out(effects, Data::VFXType::ConstructionCompleted), 1u);
    Frames(3.0f);
    EXPECT_EQ(Out(effects, Data::VFXType::ConstructionSpawn), 0u);
    EXPECT_EQ(Out(effects, Data::VFXType::ConstructionCompleted), 0u);
}
