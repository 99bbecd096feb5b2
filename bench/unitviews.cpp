// One frame of the gameplay HUD over a crowd: 200 passengers bobbing with their step animation,
// each asking for its emotion icon in turn (the screen keeps three shown), and 20 reward icons
// in the air (coin flights of five icons, each started again when it lands), then the UI's
// layout and batching into draw commands (no GPU).
#include "../tests/support/HudWorld.h"

#include "platform/core/Log.h"
#include "shared/factories/Factory.h"
#include "stations/units/IUnitWidgets.h"
#include "stations/units/SimplePassenger.h"
#include "stations/units/views/PassengerUnitView.h"
#include "stations/units/views/UnitAnimation.h"
#include "ui/rewardfly/RewardAnimationProvider.h"
#include "hud/windows/UiTemplates.h"

#include <benchmark/benchmark.h>

#include <vector>

static void FrameWith200PassengersAndEmotionsAnd20FlyingIcons(benchmark::State& state) {
    using namespace Game::Runtime;
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    RailtripTest::HudWorld hud;
    hud.config.Factory.UIItems.UnitSmileWidgetPrefab = "ui/UnitSmileWidget";
    hud.config.Factory.UIItems.CurrencyItems = {{Data::CurrencyType::Soft, "ui/CurrencyItem_Soft"}};
    UI::UiTemplates::RegisterHudItems(hud.library, hud.config.Factory);
    auto* provider = hud.gameplay->RewardProvider();
    provider->InjectDependencies(hud.container);

    std::vector<Gameplay::Units::PassengerUnitView*> views;
    std::vector<Gameplay::Units::UnitAnimation*> animations;
    for (int i = 0; i < 200; ++i) {
        auto& figure = Engine::GameObject::Create("Passenger" + std::to_string(i));
        Gameplay::Units::SimplePassenger::BuildModel(figure);
        figure.transform().SetPosition({static_cast<float>(i % 20) * 1.5f - 15.0f, 0.0f, static_cast<float>(i / 20) * 2.0f + 5.0f});
        auto& view = figure.AddComponent<Gameplay::Units::PassengerUnitView>();
        view.Construct(&hud.container.Resolve<Gameplay::Units::IUnitWidgets>());
        auto& animation = figure.AddComponent<Gameplay::Units::UnitAnimation>();
        animation._model = figure.transform().Find("Model");
        if (i % 3 == 0) animation.Move();
        views.push_back(&view);
        animations.push_back(&animation);
    }
    hud.camera->transform().SetPosition({0.0f, 25.0f, -15.0f});
    hud.camera->transform().LookAt({0.0f, 0.0f, 15.0f});

    // Flights of five icons each; five run at once, which keeps about twenty icons in the air (a
    // flight's icons leave 0.07 s apart and it ends when its last one lands).
    constexpr int Flights = 5;
    int running = 0, started = 0;
    const auto keepFlying = [&] {
        while (running < Flights) {
            ++running;
            const float x = 200.0f + 150.0f * static_cast<float>(started++ % 4);
            provider->PlayFlyRewardAsync(25, Data::CurrencyType::Soft, {x, 600.0f, 0.0f}, [](int32_t) {}, [&running] { --running; })
                .Forget();
            hud.Frames(12);
        }
    };
    keepFlying();
    hud.Seconds(1.0f);

    size_t next = 0;
    int64_t frames = 0;
    double icons = 0.0, smiles = 0.0;
    for (auto _ : state) {
        views[next]->PlayHappyEmotion();
        next = (next + 1) % views.size();
        while (running < Flights) {
            ++running;
            const float x = 200.0f + 150.0f * static_cast<float>(started++ % 4);
            provider->PlayFlyRewardAsync(25, Data::CurrencyType::Soft, {x, 600.0f, 0.0f}, [](int32_t) {}, [&running] { --running; })
                .Forget();
        }
        Engine::FrameLoop::RunFrame(RailtripTest::HudWorld::Dt);
        icons += provider->FlyingIcons();
        smiles += static_cast<double>(hud.gameplay->ShownEmotions().size());
        ++frames;
    }
    state.counters["passengers"] = static_cast<double>(views.size());
    state.counters["flying_icons_avg"] = frames ? icons / static_cast<double>(frames) : 0.0;
    state.counters["emotion_icons_avg"] = frames ? smiles / static_cast<double>(frames) : 0.0;
    state.counters["draw_commands"] = static_cast<double>(hud.canvas->DrawList().Commands.size());
}
BENCHMARK(FrameWith200PassengersAndEmotionsAnd20FlyingIcons)->Unit(benchmark::kMicrosecond);
