// The run report's starts of play, as the start sequence tells them: a start in another location
// than the one before counts as a location entered, a restart of the same one does not, and the
// report's fields read what the observer was told.
#include "app/GameRunReport.h"
#include "frame/save/data/GameStateData.h"
#include "platform/host/RunReport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using Game::App::GameRunReport;

TEST(GameRunReport, CountsLocationsEnteredAndPlayReachedFromTheStartsItIsTold) {
    struct Case {
        std::vector<std::string> starts;
        int plays;
        int32_t entered;
    };
    for (const auto& [starts, plays, entered] : std::initializer_list<Case>{
             {{}, 0, 0},
             {{"Green"}, 0, 0},
             {{"Green"}, 1, 0},
             {{"Green", "Green"}, 2, 0},
             {{"Green", "Desert"}, 2, 1},
             {{"Green", "Desert", "Desert", "Green"}, 3, 2},
         }) {
        Engine::RunReport::Clear();
        Game::Runtime::Data::GameStateData state;
        Engine::Di::Container app(nullptr, "app");
        app.BindInstance(state);
        GameRunReport report;
        report.Install(app);
        app.Build();
        auto* observer = app.TryResolve<Game::Runtime::Boot::IGameStartObserver>();
        ASSERT_EQ(observer, &report) << "the game finds the report as its start observer";
        for (const auto& location : starts) observer->OnLocationStarting(location);
        for (int i = 0; i < plays; ++i) observer->OnPlaying();

        const std::string seen = ::testing::PrintToString(starts);
        EXPECT_EQ(report.HasStartedOnce(), plays > 0) << seen;
        EXPECT_EQ(report.LocationsEntered(), entered) << seen;
        const auto fields = Engine::RunReport::Collect();
        EXPECT_EQ(fields["started"], plays > 0) << seen;
        EXPECT_EQ(fields["locations_entered"], entered) << seen;
        app.Dispose();
    }
    Engine::RunReport::Clear();
}
