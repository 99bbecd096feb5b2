/*
 * Checks what the location menu reports about the current and the next map, and that selecting a
 * map that is not allowed does nothing. The menu reads progress from a loaded game scope, while
 * the screen and window manager come from a small container built by hand. The same recorder
 * watches two menus, one on the first configured map and one on the last, and must never see a
 * location change.
 */
#include "shared/locations/SelectLocatioManager.h"

#include "frame/providers/ProvidersFixture.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/ticks/UpdateEntityService.h"
#include "hud/GameplayScreen.h"
#include "ui/windows/WindowManager.h"

namespace ProvidersTesting {

using Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager;

// Only refused selections are played here; no selection in this test is expected to switch the
// map.
TEST_F(ProvidersTest, LocationMenuOffersTheNextMapOnlyFromAFinishedOne) {
    const MainConfig config = MakeConfig({2, 2});
    GameStateData state;
    state.CurrentLocation = "Green";
    auto scope = LoadScope(config, state);
    // The menu only keeps the HUD's screen and window queue; a bare scope makes them.
    namespace Factories = Game::Runtime::Services::Factories;
    // This container has no parent, so whatever the window manager needs has to be bound here, and
    // Build has to come before Resolve.
    Engine::Di::Container hudScope(nullptr, "hud");
    hudScope.BindInstance(const_cast<MainConfig&>(config));
    hudScope.Bind<Factories::Factory>();
    hudScope.Bind<Game::Runtime::Services::Entities::UpdateEntityService>();
    hudScope.Bind<Factories::TrainWagonFactory>();
    hudScope.Bind<Factories::VfxFactory>();
    hudScope.Bind<Factories::UIElementFactory>();
    hudScope.Bind<Factories::QuestTriggerFactory>();
    hudScope.Bind<Game::Runtime::Services::Items::ItemGenerator>();
    Game::Runtime::UI::GameplayScreen screen;
    // The one screen object answers both for its own type and for IWindowsHost, so the window
    // manager and the menu work with the same screen.
    hudScope.BindInstance<Game::Runtime::UI::GameplayScreen, Game::Runtime::UI::IWindowsHost>(screen,
                                                                                          Engine::Di::Form::SelfAndInterfaces);
    hudScope.Bind<Game::Runtime::UI::WindowManager>();
    hudScope.Build();
    auto& windows = hudScope.Resolve<Game::Runtime::UI::WindowManager>();
    SelectLocatioManager menu(screen, windows, config, scope->gameData, scope->locations);
    Engine::AnalyticsRecorder recorder;

    auto current = menu.GetCurrentLocationData();
    EXPECT_EQ(current.Id, 0);
    EXPECT_EQ(current.Preview, "preview_0");
    EXPECT_FALSE(current.IsUnlocked);
    const auto next = menu.GetNextLocationData();
    EXPECT_EQ(next.Id, 1);
    EXPECT_EQ(next.Preview, "preview_1");
    EXPECT_FALSE(next.IsComingSoon);

    // Not finished, or the current one: nothing happens.
    menu.OnSelectLocation(1);
    // Level 3 finishes the map, which turns IsUnlocked from false to true. Selecting 0 afterwards
    // is still refused because 0 is the current map.
    scope->locations.SetLocationLevel(3);
    EXPECT_TRUE(menu.GetCurrentLocationData().IsUnlocked);
    menu.OnSelectLocation(0);
    EXPECT_EQ(recorder.Count("analytics", "location_changed"), 0u);

    // From the last configured map the next one is still to come.
    GameStateData last;
    last.CurrentLocation = "Desert";
    auto lastScope = LoadScope(config, last);
    SelectLocatioManager lastMenu(screen, windows, config, lastScope->gameData, lastScope->locations);
    const auto comingSoon = lastMenu.GetNextLocationData();
    // The id stays at 1, that of Desert itself, as there is no slot 2. IsComingSoon is what tells
    // this entry from a real map.
    EXPECT_EQ(comingSoon.Id, 1);
    EXPECT_EQ(comingSoon.Preview, "coming_soon");
    EXPECT_TRUE(comingSoon.IsComingSoon);
    lastScope->locations.SetLocationLevel(3);
    // Even with the last map finished, going back to map 0 is not offered as a selection. The
    // recorder has been running since the first menu, so zero covers both.
    lastMenu.OnSelectLocation(0);
    EXPECT_EQ(recorder.Count("analytics", "location_changed"), 0u);
}

}  // namespace ProvidersTesting
