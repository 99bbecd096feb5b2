// The stadium's footballers ask every frame whether teammates crowd them (an overlap of a small
// sphere against the team's colliders): one question of each of the 22 players.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "world/football/FootballPlayer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Game::Runtime::Gameplay::World;

void BM_FootballersAskIfCrowded(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Bench"));
    Engine::Physics::Install();
    std::vector<Football::FootballPlayer*> players;
    for (int i = 0; i < 22; ++i) {
        auto& root = Engine::GameObject::Create("Footballer");
        root.transform().SetPosition({static_cast<float>(i % 6) * 2.5f, 0.0f, static_cast<float>(i / 6) * 3.0f});
        auto& body = root.AddComponent<Engine::CapsuleCollider>();
        body.Radius = 0.35f;
        body.Height = 1.6f;
        body.Center = {0.0f, 0.8f, 0.0f};
        auto& player = root.AddComponent<Football::FootballPlayer>();
        player.Team = i % 2 == 0 ? Football::Team::RED : Football::Team::BLUE;
        players.push_back(&player);
    }
    for (auto _ : state)
        for (const auto* player : players) benchmark::DoNotOptimize(player->CheckTeammatesAreNearby());
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_FootballersAskIfCrowded);

}  // namespace
