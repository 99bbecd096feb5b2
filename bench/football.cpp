// The stadium's footballers ask every frame whether teammates crowd them (an overlap of a small
// sphere against the team's colliders): one question of each of the 22 players. The ball's owner
// asks whether an opponent is close, in a world of 600 other colliders.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "world/football/FootballPlayer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Game::Runtime::Gameplay::World;

// 22 footballers in a block on the pitch, two teams alternating, among `props` boxes nearby.
std::vector<Football::FootballPlayer*> Pitch(int props) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Bench"));
    Engine::Physics::Install();
    for (int i = 0; i < props; ++i) {
        auto& prop = Engine::GameObject::Create("Prop");
        prop.transform().SetPosition({static_cast<float>(i % 30) * 7.0f - 100.0f, 0.0f, static_cast<float>(i / 30) * 7.0f + 40.0f});
        prop.AddComponent<Engine::BoxCollider>().Size = {2.0f, 2.0f, 2.0f};
    }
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
    return players;
}

void BM_FootballersAskIfCrowded(benchmark::State& state) {
    const auto players = Pitch(0);
    for (auto _ : state)
        for (const auto* player : players) benchmark::DoNotOptimize(player->CheckTeammatesAreNearby());
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_FootballersAskIfCrowded);

void BM_FootballersAskIfOpponentsClose(benchmark::State& state) {
    const auto players = Pitch(600);
    for (auto _ : state)
        for (const auto* player : players) benchmark::DoNotOptimize(player->CheckOpponentsAreNearby());
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_FootballersAskIfOpponentsClose);

}  // namespace
