// The run report's completed quests: what the save already held when the run began is not
// reported, each later completion is reported once in the order it came, per location instance.
#include "app/QuestsCompletedReport.h"
#include "frame/save/data/GameStateData.h"
#include "platform/host/RunReport.h"

#include <gtest/gtest.h>

using Game::App::QuestsCompletedReport;
using Game::Runtime::Data::GameStateData;
using Game::Runtime::Data::LocationQuestsData;

namespace {
void Complete(GameStateData& state, const std::string& location, const std::string& id) {
    if (!state.LocationQuests) state.LocationQuests.emplace();
    auto& groups = (*state.LocationQuests)[location];
    auto& data = groups[0];
    if (!data.CompletedQuests) data.CompletedQuests.emplace();
    data.CompletedQuests->insert(id);
}
}  // namespace

TEST(QuestsCompletedReport, ReportsOnlyTheQuestsCompletedAfterTheRunBegan) {
    GameStateData state;
    Complete(state, "Green_0", "1_VisitStation_Police");
    {
        QuestsCompletedReport report;
        report.Observe(state);
        Complete(state, "Green_0", "2_UpgradeStation_Hospital_1");
        report.Observe(state);
        report.Observe(state);
        Complete(state, "Desert_1", "1_VisitStation_Pyramids");
        report.Observe(state);
        Complete(state, "Green_0", "3_DeliveryPassengers_Police");
        report.Observe(state);
        const auto line = Engine::RunReport::Collect();
        EXPECT_EQ(line[QuestsCompletedReport::Key],
                  Engine::Json::Value::array({"2_UpgradeStation_Hospital_1", "1_VisitStation_Pyramids", "3_DeliveryPassengers_Police"}));
    }
    EXPECT_FALSE(Engine::RunReport::Collect().contains(QuestsCompletedReport::Key)) << "the field goes with the report";
}

// The report looks every frame and skips a look that finds the lists as they were: a list that
// keeps its length but changes its ids (a save read over the running one) must still be seen.
TEST(QuestsCompletedReport, SeesAListThatKeepsItsLengthButChangesItsIds) {
    GameStateData state;
    Complete(state, "Green_0", "1_VisitStation_Police");
    QuestsCompletedReport report;
    report.Observe(state);
    (*state.LocationQuests)["Green_0"][0].CompletedQuests.emplace();
    Complete(state, "Green_0", "2_UpgradeStation_Hospital_1");
    report.Observe(state);
    state.LocationQuests.emplace();
    Complete(state, "Desert_1", "2_UpgradeStation_Hospital_1");
    report.Observe(state);
    report.Observe(state);
    EXPECT_EQ(report.CompletedIds(), (std::vector<std::string>{"2_UpgradeStation_Hospital_1", "2_UpgradeStation_Hospital_1"}))
        << "the same id in another location counts again, and a changed list is read however long it is";
}
