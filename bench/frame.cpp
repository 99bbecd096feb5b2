// Cost of the engine's frame loop with nothing in it, of frames whose components mostly have no
// per-frame work (and of one where an object changes parent), of world-pose reads, of resolving services from scopes and of calling an
// event's listeners.
#include "platform/core/Event.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"

#include <benchmark/benchmark.h>

namespace {
struct Config {
    int Value = 1;
};
struct Service {
    explicit Service(Config& c) : config(c) {}
    Config& config;
};
struct Spinner : Engine::Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};
// A component with state and callbacks but nothing to do each frame (a marker, a view's data).
struct Idle : Engine::Component {
    int wakes = 0;
    void Awake() override { ++wakes; }
};

// 200 spinners under 40 parents; with `idle`, 4800 idle components beside them and on 800 more
// objects below them, so that the frame has 5000 components of which 200 need Update.
void BuildSpinnerScene(bool idle) {
    auto& scene = Engine::SceneManager::CreateScene("Bench");
    Engine::SceneManager::SetActiveScene(&scene);
    for (int i = 0; i < 40; ++i) {
        auto& parent = Engine::GameObject::Create("P");
        for (int j = 0; j < 5; ++j) {
            auto& spinner = Engine::GameObject::Create("S", &parent.transform());
            spinner.AddComponent<Spinner>();
            if (!idle) continue;
            for (int k = 0; k < 4; ++k) spinner.AddComponent<Idle>();
            for (int k = 0; k < 4; ++k) {
                auto& leaf = Engine::GameObject::Create("L", &spinner.transform());
                for (int m = 0; m < 5; ++m) leaf.AddComponent<Idle>();
            }
        }
    }
}
}  // namespace

static void EmptyFrame(benchmark::State& state) {
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
}
BENCHMARK(EmptyFrame);

static void FrameWith500Components(benchmark::State& state) {
    auto& scene = Engine::SceneManager::CreateScene("Bench");
    Engine::SceneManager::SetActiveScene(&scene);
    for (int i = 0; i < 100; ++i) {
        auto& parent = Engine::GameObject::Create("P");
        for (int j = 0; j < 4; ++j) Engine::GameObject::Create("C", &parent.transform()).AddComponent<Spinner>();
        parent.AddComponent<Spinner>();
    }
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(FrameWith500Components);

// The two below compare: the first frame costs less than twice the second.
static void FrameOf5000ComponentsOf200Updating(benchmark::State& state) {
    BuildSpinnerScene(true);
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(FrameOf5000ComponentsOf200Updating);

static void FrameOf200UpdatingComponents(benchmark::State& state) {
    BuildSpinnerScene(false);
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(FrameOf200UpdatingComponents);

// A pool's frame: one object of the 5000-component scene moves to another parent each frame, so
// that the phase lists take it out and put it back at its new place.
static void FrameOf5000ComponentsWithOneReparented(benchmark::State& state) {
    BuildSpinnerScene(true);
    auto& roots = Engine::SceneManager::ActiveScene()->RootObjects();
    Engine::Transform& moving = *roots.front()->transform().GetChild(0);
    size_t next = 1;
    for (auto _ : state) {
        moving.SetParent(&roots[next]->transform());
        next = (next + 1) % roots.size();
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(FrameOf5000ComponentsWithOneReparented);

// A chain eight deep: the pose of its end read again and again, unchanged.
struct Chain {
    Engine::Transform* end = nullptr;
    Engine::Transform* root = nullptr;
    Chain() {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Bench"));
        Engine::Transform* parent = nullptr;
        for (int i = 0; i < 8; ++i) {
            auto& g = Engine::GameObject::Create("C", parent);
            g.transform().SetLocalPosition({1.0f, 0.5f, 2.0f});
            g.transform().SetLocalEulerAngles({0.0f, 15.0f * static_cast<float>(i), 5.0f});
            if (!root) root = &g.transform();
            parent = &g.transform();
        }
        end = parent;
    }
    ~Chain() { Engine::SceneManager::UnloadAll(); }
};

static void WorldMatrixOfUnchangedTransform(benchmark::State& state) {
    Chain chain;
    for (auto _ : state) benchmark::DoNotOptimize(chain.end->LocalToWorldMatrix());
}
BENCHMARK(WorldMatrixOfUnchangedTransform);

static void InverseTransformPointOfUnchangedTransform(benchmark::State& state) {
    Chain chain;
    glm::vec3 p(3.0f, 1.0f, 4.0f);
    for (auto _ : state) {
        p = chain.end->InverseTransformPoint(p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(InverseTransformPointOfUnchangedTransform);

// The root of the chain moves each time: the end's pose is worked out again from the top.
static void WorldPositionAfterTheRootMoved(benchmark::State& state) {
    Chain chain;
    float x = 0.0f;
    for (auto _ : state) {
        chain.root->SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(chain.end->Position());
    }
}
BENCHMARK(WorldPositionAfterTheRootMoved);

static void ResolveFromParentScope(benchmark::State& state) {
    Engine::Di::Container app(nullptr, "app");
    Config config;
    app.BindInstance(config);
    app.Build();
    Engine::Di::Container scene(&app, "scene");
    scene.Bind<Service>();
    scene.Build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&scene.Resolve<Service>());
        benchmark::DoNotOptimize(&scene.Resolve<Config>());
    }
    Engine::FrameLoop::ClearHooks();
}
BENCHMARK(ResolveFromParentScope);

// The few dozen types a frame's helpers ask a scope for, each in turn: what the scope keeps of
// recent answers has to hold them all, or every ask hashes a type name.
template <int N>
struct Asked {
    int value = N;
};
template <int... N>
static void BindAsked(Engine::Di::Container& scope, std::integer_sequence<int, N...>) {
    (scope.BindFactory<Asked<N>>([](Engine::Di::Container&) { return std::make_unique<Asked<N>>(); }), ...);
}
template <int... N>
static int AskAll(Engine::Di::Container& scope, std::integer_sequence<int, N...>) {
    return (scope.Resolve<Asked<N>>().value + ...);
}
static void ResolveFortyTypesInTurn(benchmark::State& state) {
    Engine::Di::Container scope(nullptr, "scene");
    BindAsked(scope, std::make_integer_sequence<int, 40>{});
    scope.Build();
    for (auto _ : state) benchmark::DoNotOptimize(AskAll(scope, std::make_integer_sequence<int, 40>{}));
    Engine::FrameLoop::ClearHooks();
}
BENCHMARK(ResolveFortyTypesInTurn);

// An event with a dozen listeners called once a frame (a timer's tick, a currency change).
static void InvokeEventOfTwelveHandlers(benchmark::State& state) {
    Engine::Event<float> event;
    std::vector<Engine::Subscription> subs;
    float sum = 0.0f;
    for (int i = 0; i < 12; ++i) subs.push_back(event.Subscribe([&sum](float d) { sum += d; }));
    for (auto _ : state) event.Invoke(1.0f);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(InvokeEventOfTwelveHandlers);

// A look-up by type on an object of a few components (the UI asks one for every element it walks).
static void GetComponentOnAnObjectOfFive(benchmark::State& state) {
    auto& scene = Engine::SceneManager::CreateScene("Bench");
    Engine::SceneManager::SetActiveScene(&scene);
    auto& object = Engine::GameObject::Create("O");
    for (int i = 0; i < 4; ++i) object.AddComponent<Idle>();
    object.AddComponent<Spinner>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<Spinner>());
        benchmark::DoNotOptimize(&object.GetComponent<Idle>()->transform());
    }
    Engine::SceneManager::UnloadAll();
}
BENCHMARK(GetComponentOnAnObjectOfFive);
