// World files whose points cannot be built (not finite, or far out of any world) are refused when
// they are read, with one line naming the place; the shipped worlds all read.
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/resources/Resources.h"
#include "world/build/WorldLayout.h"
#include "world/build/WorldTemplates.h"

#include <gtest/gtest.h>

#include <functional>

using Game::Runtime::Gameplay::World::WorldLayout;
using Game::Runtime::Gameplay::World::WorldTemplates;
using Engine::LogCapture;
using Engine::LogLevel;
using Json = Engine::Json::Value;

// Each case breaks one value of an otherwise valid world, so the place named in the refusal can
// only be the damaged one.
TEST(WorldPoints, AWorldWithAPointOutOfRangeIsRefusedWithOneLine) {
    const auto text = Engine::Resources::LoadText("worlds/green.json");
    ASSERT_TRUE(text);
    struct Case {
        const char* place;  // named in the error
        std::function<void(Json&)> damage;
    };
    // Two kinds of bad value appear. 1e39 and 1e300 are beyond the largest float, about 3.4e38, so
    // they cannot stay finite as one; 3e38, -3e38 and 200000 do fit a float and must be refused
    // for their range alone.
    for (const auto& c : std::vector<Case>{
             {"Splines[0].Points[1]", [](Json& w) { w["Splines"][0]["Points"][1][0] = 1e39; }},
             {"Splines[0].Points[0]", [](Json& w) { w["Splines"][0]["Points"][0][2] = -3e38; }},
             {"Terrain.Size", [](Json& w) { w["Terrain"]["Size"][0] = 3e38; }},
             {"Houses[0].Position", [](Json& w) { w["Houses"][0]["Position"][1] = 1e39; }},
             {"Houses[0].Yaw", [](Json& w) { w["Houses"][0]["Yaw"] = -1e39; }},
             {"RailGraph.Edges[0].End", [](Json& w) { w["RailGraph"]["Edges"][0]["End"] = 1e300; }},
             {"Nodes[0].Position", [](Json& w) { w["Nodes"][0]["Position"][0] = 200000.0; }}}) {
        // The text is parsed afresh for each case, so the damage of one never carries over into
        // the next.
        Json world = Json::parse(*text);
        c.damage(world);
        LogCapture log;
        EXPECT_FALSE(WorldLayout::Parse(Engine::Json::Dump(world), "green.json")) << c.place;
        // Warnings and errors are added up: the refusal may use either level, but a second line at
        // either fails.
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1u) << c.place;
        EXPECT_TRUE(log.Contains(std::string("green.json: ") + c.place)) << c.place;
    }
}

TEST(WorldPoints, TheShippedWorldsRead) {
    for (int32_t i = 0; i < Game::Runtime::Data::LocationCount; ++i) {
        const std::string file =
            WorldTemplates::TemplateName(static_cast<Game::Runtime::Data::LocationID>(i)) + ".json";
        // A location with no world file is skipped, not failed.
        if (!Engine::Resources::Exists(file)) continue;
        LogCapture log;
        EXPECT_TRUE(WorldLayout::Load(file)) << file;
        // Warnings are still allowed here.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << file;
    }
}
