// A build that waits for a resource the player lacks sends the train to a station that makes it:
// Europe at its last level, its exit build short of coffee, with the coffee stations on lines C
// and D. The nearest coffee station changes as the train goes round line A; a target picked anew
// at every junction led past both lines for good. Driven by the scripted player and by idle
// driving alike, the train now goes in, the coffee comes and the player pays the exit build.
#include "support/LaunchSupport.h"
#include "app/Launcher.h"
#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* ExitQuest = "31_UnlockBranch_Exit";

// The first four locations finished, Europe with every line open and the exit left: 6000 coins
// (the build wants 4792) and `coffee` (it wants 40), the train on line A. The coffee stations
// (Warsaw, Kyiv, Vienna, Rome) stand at their levels of the last play unless `coffeeLevel` says.
std::string EuropeAtItsExit(int coffee = 4, int coffeeLevel = 0) {
    std::string completed;
    for (const char* id :
         {"1_VisitStation_Berlin", "2_UpgradeStation_Paris_1", "3_UpgradeTrainStats_Speed_2", "4_UpgradeStation_London_2",
          "5_UpgradeStation_Berlin_2", "6_UpgradeTrainStats_Capacity_2", "7_UpgradeStation_Paris_2",
          "8_UpgradeTrainStats_Income_2", "9_UnlockBranch_B", "10_UpgradeStation_Amsterdam_1",
          "11_UpgradeStation_Copenhagen_1", "12_DeliveryPassengers_Berlin", "13_DeliveryWagon_PalletBricksRed_Berlin",
          "14_UpgradeStation_London_3", "15_DeliveryWagon_Book_Paris", "16_UpgradeTrainStats_Speed_3",
          "17_UpgradeStation_Amsterdam_2", "18_UpgradeTrainStats_Capacity_3", "19_UnlockBranch_C",
          "20_UpgradeStation_Warsaw_1", "21_UpgradeStation_Kyiv_1", "22_UpgradeTrainStats_Speed_4",
          "23_UpgradeStation_Warsaw_2", "24_UpgradeTrainStats_Capacity_4", "25_UnlockBranch_D",
          "26_UpgradeStation_Vienna_1", "27_UpgradeStation_Rome_1", "28_UpgradeTrainStats_Speed_5",
          "29_UpgradeStation_Vienna_2", "30_UpgradeTrainStats_Capacity_5"})
        completed += std::string(completed.empty() ? "" : ",") + "\"" + id + "\"";
    const auto station = [](const char* name, int level) {
        return std::string("\"") + name + R"(":{"IsOpened":true,"Progression":{"Level":)" + std::to_string(level) + "}}";
    };
    return std::string(R"({"GameStateData":{"Version":6,"CurrentLocation":"Europe","CompletedTutorials":[)"
                       R"("ShowControlTrainStep","StopTrainAtFirstStationStep","BoardingPassengersStep",)"
                       R"("TrainUseUpgradeStationStep","PlayerSelectPathOnCrossroadsStep","IdleModeTutorialStep",)"
                       R"("ShowLocationMenuWindowStep"],"Locations":{"Green":{"LocationLevel":6,"Stations":{}},)"
                       R"("Desert":{"LocationLevel":5,"Stations":{}},"Mountains":{"LocationLevel":6,"Stations":{}},)"
                       R"("Islands":{"LocationLevel":6,"Stations":{}},"Europe":{"LocationLevel":4,"Stations":{)") +
           station("London", 8) + "," + station("Berlin", 8) + "," + station("Paris", 8) + "," +
           station("Amsterdam", 6) + "," + station("Copenhagen", 6) + "," + station("Warsaw", coffeeLevel ? coffeeLevel : 5) +
           "," + station("Kyiv", coffeeLevel ? coffeeLevel : 4) + "," + station("Vienna", coffeeLevel ? coffeeLevel : 5) +
           "," + station("Rome", coffeeLevel ? coffeeLevel : 3) +
           R"(}}},"TrainStats":{"Europe":{"Currency":6000,"SpeedLevel":20,"IncomeLevel":20,"CapacityLevel":17,)"
           R"("WagonLevel":5,"FuelLevel":1,"FuelAmount":1.0,"LocationBranchIndex":0,"LocationSplineIndex":1,)"
           R"("LocationSplineProgress":0.65,"LocationTrainDirection":1,"IsChangedLocationData":true,)"
           R"("Resources":{"Bricks":500,"Steel":100,"Coffee":)" + std::to_string(coffee) + R"(}}},)"
           R"("LocationQuests":{"Europe":{"0":{"CompletedQuests":[)" +
           completed + R"(],"CurrentQuests":{")" + ExitQuest + R"(":{"id":")" + ExitQuest +
           R"(","StartValue":0,"CurrentValue":0}}}}}}})";
}

// Once paid, the build's timer start is stored with the quest (it completes 300 s later).
bool ExitBuildPaid(const Engine::Json::Value& state) {
    const auto& europe = state["LocationQuests"]["Europe"]["0"];
    for (const auto& id : europe["CompletedQuests"])
        if (id.get<std::string>() == ExitQuest) return true;
    const auto& quest = europe["CurrentQuests"][ExitQuest];
    return quest.is_object() && quest.value("StartValue", 0) > 0;
}

TEST(ResourceGatherScenario, TheTrainFetchesTheCoffeeTheExitBuildLacksAndThePlayerPaysIt) {
    struct Case {
        const char* name;
        const char* idle;  // idle driving's variant, or none: the scripted player drives
    };
    for (const auto& c : {Case{"scripted player", ""}, Case{"idle driving", "A"}}) {
        SCOPED_TRACE(c.name);
        const auto dir = TestSupport::FreshFolder(std::string("gather-") + (*c.idle ? "idle" : "driven"));
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
        Engine::PlayerPrefs::SetString("GameState", EuropeAtItsExit());
        Engine::PlayerPrefs::Close();

        auto options = TestSupport::HeadlessOptions(dir, 300.0, 1);
        // The scripted player taps the build once it is lit, also while idle driving steers.
        options.Autoplay = true;
        options.Idle = c.idle;
        ASSERT_EQ(App::Run(options), 0);
        auto report = Engine::Json::Parse(App::LastRunReport(), "run report");
        ASSERT_TRUE(report);
        EXPECT_EQ(report->value("location", std::string()), "Europe") << App::LastRunReport();
        bool coffeeLine = false;
        for (const auto& line : (*report)["lines_driven"])
            coffeeLine = coffeeLine || line.get<std::string>() == "C" || line.get<std::string>() == "D";
        EXPECT_TRUE(coffeeLine) << "the train never went onto a coffee line: " << App::LastRunReport();

        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
        auto saved = Engine::Json::Parse(Engine::PlayerPrefs::GetString("GameState"), "saved game");
        Engine::PlayerPrefs::Close();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(ExitBuildPaid((*saved)["GameStateData"])) << "the exit build was never paid";
        std::filesystem::remove_all(dir);
    }
}

// Idle driving offers a coffee station's upgrade at each stop (15 coffee or less at level 1); the
// player saving 30 coffee toward the exit build's 40 leaves the offer, as at a stop of its own.
// (Once the build is paid, near a minute in, upgrades may take the coffee again.)
TEST(ResourceGatherScenario, OfferedUpgradesKeepTheCoffeeTheExitBuildNeeds) {
    const auto dir = TestSupport::FreshFolder("gather-offers");
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    Engine::PlayerPrefs::SetString("GameState", EuropeAtItsExit(30, 1));
    Engine::PlayerPrefs::Close();

    auto options = TestSupport::HeadlessOptions(dir, 50.0, 1);
    options.Autoplay = true;
    options.Idle = "A";
    ASSERT_EQ(App::Run(options), 0);

    ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.string()));
    auto saved = Engine::Json::Parse(Engine::PlayerPrefs::GetString("GameState"), "saved game");
    Engine::PlayerPrefs::Close();
    ASSERT_TRUE(saved);
    const auto& stations = (*saved)["GameStateData"]["Locations"]["Europe"]["Stations"];
    for (const char* name : {"Warsaw", "Kyiv", "Vienna", "Rome"})
        EXPECT_EQ(stations[name]["Progression"].value("Level", 0), 1) << name << "'s upgrade spent the coffee";
    EXPECT_GE((*saved)["GameStateData"]["TrainStats"]["Europe"]["Resources"].value("Coffee", 0), 30);
    std::filesystem::remove_all(dir);
}

}  // namespace
