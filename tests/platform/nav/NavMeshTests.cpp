#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/resources/Resources.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

// Two platforms 6 units apart, joined only by a corridor along their far side (z from 2 to 3.5),
// so a walk between their near corners must go around the gap.
void BuildTwoPlatforms(NavMeshBuildSettings settings = {}) {
    NavMeshBuilder builder(settings);
    builder.AddWalkableBox({-6, 0, 0}, {6, 0.2f, 8});
    builder.AddWalkableBox({6, 0, 0}, {6, 0.2f, 8});
    builder.AddWalkableBox({0, 0, 2.75f}, {6.4f, 0.2f, 1.5f});
    ASSERT_TRUE(builder.Build());
}

class NavTest : public testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        scene = &SceneManager::CreateScene("Nav");
        SceneManager::SetActiveScene(scene);
        BuildTwoPlatforms();
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        NavMesh::Clear();
        FrameLoop::ClearHooks();
        Time::Reset();
    }
    NavMeshAgent& Agent(glm::vec3 at) {
        auto& go = GameObject::Create("Walker");
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.Radius = 0.3f;
        agent.Speed = 3.0f;
        agent.StoppingDistance = 0.2f;
        return agent;
    }
    // Walks until arrival or the time runs out; returns the positions passed.
    std::vector<glm::vec3> Walk(NavMeshAgent& agent, glm::vec3 to, float seconds) {
        std::vector<glm::vec3> trace;
        EXPECT_TRUE(agent.SetDestination(to));
        for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
            FrameLoop::RunFrame(0.02f);
            trace.push_back(agent.transform().Position());
            if (!agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance &&
                glm::length(agent.Velocity()) < 0.05f)
                break;
        }
        return trace;
    }
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(NavTest, AgentWalksAroundTheGapThroughTheCorridor) {
    auto& agent = Agent({-6, 0.1f, -2});
    ASSERT_TRUE(agent.IsOnNavMesh());
    const glm::vec3 target{6, 0.1f, -2};
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(agent.HasPath());

    auto trace = Walk(agent, target, 30.0f);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LE(agent.RemainingDistance(), agent.StoppingDistance);
    EXPECT_LT(glm::length(agent.transform().Position() - target), 0.5f);

    float walked = 0.0f;
    for (size_t i = 1; i < trace.size(); ++i) {
        walked += glm::length(trace[i] - trace[i - 1]);
        // Above the gap only inside the corridor.
        if (std::abs(trace[i].x) < 2.5f) {
            EXPECT_GT(trace[i].z, 2.0f) << i;
        }
        EXPECT_LE(glm::length(trace[i] - trace[i - 1]), agent.Speed * 0.02f + 1e-3f) << i;
    }
    // Up to the corridor, across and back down: longer than the 12 units straight across.
    EXPECT_GT(walked, 15.0f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
}

TEST_F(NavTest, WalksTheSameWayEveryRun) {
    std::vector<glm::vec3> first;
    for (int run = 0; run < 2; ++run) {
        auto& agent = Agent({-6, 0.1f, -2});
        auto trace = Walk(agent, {6, 0.1f, 1}, 30.0f);
        if (run == 0) {
            first = trace;
        } else {
            EXPECT_EQ(trace, first);
        }
        GameObject::Destroy(&agent.gameObject());
        FrameLoop::RunFrame(0.02f);
    }
}

TEST_F(NavTest, SamplePositionFindsTheMeshOnlyWithinReach) {
    // The gap's middle lies 3 units from either platform, and the mesh keeps the agent radius
    // (0.3) from their edges.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.1f, -2}, 3.0f));
    auto hit = NavMesh::SamplePosition({0, 0.1f, -2}, 4.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(std::abs(hit->Position.x), 3.3f, 0.16f);
    EXPECT_NEAR(hit->Distance, glm::length(hit->Position - glm::vec3(0, 0.1f, -2)), 1e-4f);
    auto onTop = NavMesh::SamplePosition({-6, 0.5f, 0}, 1.0f);
    ASSERT_TRUE(onTop);
    EXPECT_NEAR(onTop->Position.y, 0.1f, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({-6, 50, 0}, 2.0f));

    std::vector<glm::vec3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0.1f, -2}, {6, 0.1f, -2}, corners));
    EXPECT_GE(corners.size(), 4u);
    EXPECT_FALSE(NavMesh::CalculatePath({-6, 0.1f, -2}, {0, 0.1f, -2}, corners));
}

TEST_F(NavTest, AgentOffTheMeshRefusesOrdersUntilWarpedOn) {
    auto& agent = Agent({0, 0.1f, -30});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({6, 0.1f, 0}));
    EXPECT_FALSE(agent.Warp({0, 0.1f, -30}));
    ASSERT_TRUE(agent.Warp({-6, 0.1f, 0}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0.1f, -30}));  // target off the mesh
    EXPECT_FALSE(agent.HasPath());

    // Stopped agents keep their destination and do not move; letting go resumes the walk.
    ASSERT_TRUE(agent.SetDestination({-6, 0.1f, 3}));
    agent.SetStopped(true);
    for (int i = 0; i < 25; ++i) FrameLoop::RunFrame(0.02f);
    EXPECT_NEAR(agent.transform().Position().z, 0.0f, 1e-3f);
    agent.SetStopped(false);
    for (int i = 0; i < 150; ++i) FrameLoop::RunFrame(0.02f);
    EXPECT_NEAR(agent.transform().Position().z, 3.0f, 0.3f);

    // A disabled agent is off the mesh; enabling puts it back where it stands.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavTest, BuildWithoutWalkableAreasFailsAndKeepsTheMesh) {
    NavMeshBuilder empty;
    EXPECT_FALSE(empty.Build());
    EXPECT_TRUE(NavMesh::SamplePosition({-6, 0.1f, 0}, 1.0f));
}

// Walkers meeting head on step around each other (the velocity search is on only while someone
// is near), and each still reaches its end of the platform.
TEST_F(NavTest, WalkersMeetingHeadOnStepAroundEachOther) {
    auto& east = Agent({-8.5f, 0.1f, -1});
    auto& west = Agent({-3.5f, 0.1f, -1});
    ASSERT_TRUE(east.SetDestination({-3.5f, 0.1f, -1}));
    ASSERT_TRUE(west.SetDestination({-8.5f, 0.1f, -1}));
    float closest = 1e9f;
    float sideways = 0.0f;
    for (int frame = 0; frame < 400; ++frame) {
        FrameLoop::RunFrame(0.02f);
        const glm::vec3 a = east.transform().Position(), b = west.transform().Position();
        closest = std::min(closest, glm::length(glm::vec2(a.x - b.x, a.z - b.z)));
        sideways = std::max(sideways, std::abs(a.z + 1.0f));
    }
    EXPECT_LT(glm::length(east.transform().Position() - glm::vec3(-3.5f, 0.1f, -1)), 0.5f);
    EXPECT_LT(glm::length(west.transform().Position() - glm::vec3(-8.5f, 0.1f, -1)), 0.5f);
    EXPECT_GT(closest, 0.5f) << "two walkers of radius 0.3 ran into each other";
    EXPECT_GT(sideways, 0.1f) << "nobody stepped aside";
}

// More walkers than the crowd holds: the extra ones stand where they are, with one line each,
// and the others walk as before.
TEST_F(NavTest, WalkersBeyondTheCrowdsRoomStandAndSaySo) {
    LogCapture capture;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 514; ++i) agents.push_back(&Agent({-8.9f + (i % 24) * 0.25f, 0.1f, -3.9f + (i / 24) * 0.25f}));
    int on = 0;
    for (auto* a : agents) on += a->IsOnNavMesh();
    EXPECT_EQ(on, 512);
    EXPECT_FALSE(agents.back()->IsOnNavMesh());
    EXPECT_FALSE(agents.back()->SetDestination({-6, 0.1f, 0}));
    EXPECT_EQ(capture.CountContaining("the crowd is full"), 2u);
    ASSERT_TRUE(agents.front()->SetDestination({-3, 0.1f, 3.5f}));
    for (int frame = 0; frame < 20; ++frame) FrameLoop::RunFrame(0.02f);
    EXPECT_GT(glm::length(agents.front()->Velocity()), 0.1f);
}

// A crowd that starts small and grows while its walkers are on their way walks them exactly as a
// crowd that had room for all of them from the start: each keeps its slot, its path and its speed.
// Walkers join in waves (the crowd fills and doubles between frames), cross the gap and some
// leave again, so freed slots are taken by later walkers in the same order in both runs.
TEST_F(NavTest, AGrowingCrowdWalksEveryoneAsABigOneWould) {
    auto run = [&](int startSize) {
        SceneManager::UnloadAll();
        NavMesh::Clear();
        Time::Reset();
        scene = &SceneManager::CreateScene("Nav");
        SceneManager::SetActiveScene(scene);
        NavMeshBuildSettings settings;
        settings.CrowdStartSize = startSize;
        BuildTwoPlatforms(settings);
        std::vector<NavMeshAgent*> agents;
        std::vector<std::vector<glm::vec3>> traces;
        for (int frame = 0; frame < 240; ++frame) {
            if (frame % 15 == 0 && agents.size() < 44) {
                for (int i = 0; i < 6; ++i) {
                    const int n = static_cast<int>(agents.size());
                    auto& agent = Agent({-8.5f + (n % 8) * 0.6f, 0.1f, -3.5f + (n / 8) * 0.6f});
                    EXPECT_TRUE(agent.IsOnNavMesh()) << n;
                    EXPECT_TRUE(agent.SetDestination({3.5f + (n % 8) * 0.6f, 0.1f, -3.5f + (n / 8) * 0.6f})) << n;
                    agents.push_back(&agent);
                    traces.emplace_back();
                }
            }
            if (frame == 100)
                for (int i = 0; i < 6; ++i) {
                    GameObject::Destroy(&agents[i * 3]->gameObject());
                    agents[i * 3] = nullptr;
                }
            FrameLoop::RunFrame(0.02f);
            for (size_t i = 0; i < agents.size(); ++i)
                if (agents[i]) traces[i].push_back(agents[i]->transform().Position());
        }
        return traces;
    };
    const auto big = run(64);
    const auto grown = run(4);
    ASSERT_EQ(grown.size(), big.size());
    for (size_t i = 0; i < big.size(); ++i) EXPECT_EQ(grown[i], big[i]) << "walker " << i;
    // They did walk, and into each other: the first wave is well on its way round the gap.
    EXPECT_GT(glm::length(big[5].back() - big[5].front()), 4.0f);
}

// Walkers that stand with nowhere to go sit the crowd's steps out. Whatever happens around them
// (walkers brushing past and pushing them, others arriving and standing, standers sent off
// again, walkers leaving), every walker is where it would be if the crowd had stepped everyone,
// to the bit, every frame.
TEST_F(NavTest, StandersSittingOutMoveExactlyAsIfStepped) {
    auto run = [&](bool sitOut) {
        SceneManager::UnloadAll();
        NavMesh::Clear();
        Time::Reset();
        scene = &SceneManager::CreateScene("Nav");
        SceneManager::SetActiveScene(scene);
        BuildTwoPlatforms();
        NavMesh::SetStandersSitOut(sitOut);
        std::vector<NavMeshAgent*> agents;
        // A row of standers across the left platform, with room between them.
        for (int i = 0; i < 6; ++i) agents.push_back(&Agent({-8.0f + i * 0.9f, 0.1f, 0.0f}));
        std::vector<std::vector<glm::vec3>> traces(agents.size() + 10);
        for (int frame = 0; frame < 520; ++frame) {
            if (frame == 10)
                // Two walkers cross the row, right through two standers' places.
                for (float x : {-7.1f, -5.3f}) {
                    auto& walker = Agent({x, 0.1f, -3.5f});
                    EXPECT_TRUE(walker.SetDestination({x, 0.1f, 3.5f}));
                    agents.push_back(&walker);
                }
            if (frame == 60) {
                // One walks off to the far platform and stands there; one walks into the first stander's place.
                auto& far = Agent({-3.6f, 0.1f, 3.0f});
                EXPECT_TRUE(far.SetDestination({5.0f, 0.1f, -2.0f}));
                agents.push_back(&far);
                auto& near = Agent({-8.5f, 0.1f, 3.5f});
                EXPECT_TRUE(near.SetDestination({-8.0f, 0.1f, 0.0f}));
                agents.push_back(&near);
            }
            if (frame == 150) {
                EXPECT_TRUE(agents[2]->SetDestination({-4.0f, 0.1f, -3.0f}));  // a stander sets off
            }
            if (frame == 200) {
                GameObject::Destroy(&agents[4]->gameObject());
                agents[4] = nullptr;
            }
            if (frame == 250) agents[0]->Warp({-8.0f, 0.1f, -2.0f});
            if (frame == 300) agents.push_back(&Agent({-3.7f, 0.1f, 0.15f}));  // put down against the last stander
            if (frame == 320) {
                // Two standers on the far platform, and walkers passing them at arm's length and
                // brushing one: near enough to be neighbours, some never near enough to touch.
                for (float x : {3.0f, 6.0f}) agents.push_back(&Agent({x, 0.1f, 0.0f}));
                for (float z : {1.6f, -2.2f, 0.5f}) {
                    auto& passer = Agent({1.0f, 0.1f, z});
                    EXPECT_TRUE(passer.SetDestination({8.5f, 0.1f, z}));
                    agents.push_back(&passer);
                }
            }
            FrameLoop::RunFrame(0.02f);
            for (size_t i = 0; i < agents.size(); ++i)
                if (agents[i]) traces[i].push_back(agents[i]->transform().Position());
        }
        NavMesh::SetStandersSitOut(true);
        return traces;
    };
    const auto stepped = run(false);
    const auto sat = run(true);
    ASSERT_EQ(sat.size(), stepped.size());
    for (size_t i = 0; i < stepped.size(); ++i) {
        ASSERT_EQ(sat[i].size(), stepped[i].size()) << "walker " << i;
        for (size_t f = 0; f < stepped[i].size(); ++f) {
            ASSERT_EQ(std::memcmp(&sat[i][f], &stepped[i][f], sizeof(glm::vec3)), 0)
                << "walker " << i << " frame " << f << ": " << sat[i][f].x << "," << sat[i][f].z << " against "
                << stepped[i][f].x << "," << stepped[i][f].z;
        }
    }
    // The walker put down against the last stander pushed it aside, and the stander sent off walked.
    EXPECT_GT(glm::length(stepped[5].back() - stepped[5].front()), 0.05f);
    EXPECT_GT(glm::length(stepped[2].back() - stepped[2].front()), 2.0f);
}

namespace {
// The mesh's data as Detour holds it (one tile): polygons, their order and the detail meshes.
std::vector<unsigned char> MeshBytes() {
    const dtNavMesh* mesh = NavMesh::Query() ? NavMesh::Query()->getAttachedNavMesh() : nullptr;
    if (!mesh) return {};
    const dtMeshTile* tile = mesh->getTile(0);
    if (!tile || !tile->data) return {};
    return {tile->data, tile->data + tile->dataSize};
}

NavMeshBuilder Platforms() {
    NavMeshBuilder builder;
    builder.AddWalkableBox({-6, 0, 0}, {6, 0.2f, 8});
    builder.AddWalkableBox({6, 0, 0}, {6, 0.2f, 8}, 30.0f);
    builder.AddWalkableBox({0, 0, 2.75f}, {6.4f, 0.2f, 1.5f});
    builder.AddObstacleBox({-6, 1, -2}, {2, 2, 2});
    return builder;
}
}  // namespace

// A mesh built on a worker thread is the same mesh, byte for byte, and the first question asked
// after the build, of any kind, already sees it (it waits for the worker).
TEST_F(NavTest, ABackgroundBuildGivesTheMeshBuiltAtOnceToTheFirstQuestion) {
    ASSERT_TRUE(Platforms().Build());
    const auto atOnce = MeshBytes();
    ASSERT_FALSE(atOnce.empty());
    std::vector<glm::vec3> expected;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0.1f, -3}, {-4, 0.1f, 3}, expected));

    struct Case {
        const char* name;
        std::function<bool()> ask;
    };
    const std::vector<Case> cases{
        {"IsBuilt", [] { return NavMesh::IsBuilt(); }},
        {"SamplePosition", [] { return NavMesh::SamplePosition({6, 0.1f, 0}, 0.5f).has_value(); }},
        {"CalculatePath",
         [&] {
             std::vector<glm::vec3> corners;
             return NavMesh::CalculatePath({-8, 0.1f, -3}, {-4, 0.1f, 3}, corners) && corners == expected;
         }},
        {"Crowd", [] { return NavMesh::Crowd() != nullptr; }},
    };
    for (const auto& c : cases) {
        NavMesh::Clear();
        const int before = NavMesh::Generation();
        ASSERT_TRUE(Platforms().BuildInBackground()) << c.name;
        EXPECT_TRUE(c.ask()) << c.name;
        EXPECT_NE(NavMesh::Generation(), before) << c.name;
        EXPECT_EQ(MeshBytes(), atOnce) << c.name;
    }
    // A walker placed at once stands on the new mesh.
    NavMesh::Clear();
    ASSERT_TRUE(Platforms().BuildInBackground());
    auto& walker = Agent({-6, 0.1f, 2});
    FrameLoop::RunFrame(0.02f);
    EXPECT_TRUE(walker.IsOnNavMesh());
}

// Builds started one after another end with the last one's mesh; a build that fails on the worker
// says so once, when it is taken up, and leaves the mesh before it in place.
TEST_F(NavTest, BackgroundBuildsFollowEachOtherAndAFailedOneKeepsTheMesh) {
    ASSERT_TRUE(Platforms().Build());
    const auto platforms = MeshBytes();
    BuildTwoPlatforms();
    const auto two = MeshBytes();
    ASSERT_NE(platforms, two);

    ASSERT_TRUE(Platforms().BuildInBackground());
    NavMeshBuilder second;
    second.AddWalkableBox({-6, 0, 0}, {6, 0.2f, 8});
    second.AddWalkableBox({6, 0, 0}, {6, 0.2f, 8});
    second.AddWalkableBox({0, 0, 2.75f}, {6.4f, 0.2f, 1.5f});
    ASSERT_TRUE(second.BuildInBackground());
    EXPECT_EQ(MeshBytes(), two);

    LogCapture log;
    NavMeshBuilder tooSmall;
    tooSmall.AddWalkableBox({50, 0, 50}, {0.3f, 0.2f, 0.3f});  // narrower than a walker
    ASSERT_TRUE(tooSmall.BuildInBackground());
    EXPECT_EQ(log.CountContaining("[NavMeshBuilder]"), 0u);  // not yet taken up
    EXPECT_TRUE(NavMesh::SamplePosition({-6, 0.1f, 0}, 1.0f));
    EXPECT_EQ(log.CountContaining("[NavMeshBuilder]"), 1u);
    EXPECT_EQ(MeshBytes(), two);

    NavMeshBuilder empty;
    EXPECT_FALSE(empty.BuildInBackground());
    EXPECT_EQ(MeshBytes(), two);
}

namespace {
// An assets folder of its own for one test, with the bakes the test writes into it.
struct BakeFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("railtrip-navbake-" + std::to_string(::getpid()));
    std::string previous = Resources::AssetsRoot();
    BakeFolder() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "navmesh");
        Resources::SetAssetsRoot(root.string());
    }
    ~BakeFolder() {
        Resources::SetAssetsRoot(previous);
        std::filesystem::remove_all(root);
    }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(root / name, std::ios::binary | std::ios::trunc) << bytes;
    }
};
}  // namespace

// A bake is taken only for exactly the areas and settings it was made from: every kind of change to
// the inputs gives another name, and a bake found under a builder's name that holds other inputs (or
// is cut short or damaged) is passed over with one line, the mesh then built as usual.
TEST_F(NavTest, ABakeIsTakenOnlyForTheAreasItWasMadeOf) {
    BakeFolder folder;
    ASSERT_TRUE(Platforms().Build());
    const auto platforms = MeshBytes();
    BuildTwoPlatforms();
    const auto two = MeshBytes();

    // The bake of the platforms, carrying the mesh of the two platforms: taken, it shows as the
    // latter, so a build never ran.
    const auto base = Platforms();
    const auto bake = base.Bake();
    ASSERT_TRUE(bake.has_value());
    NavMeshBuilder twoBuilder;
    twoBuilder.AddWalkableBox({-6, 0, 0}, {6, 0.2f, 8});
    twoBuilder.AddWalkableBox({6, 0, 0}, {6, 0.2f, 8});
    twoBuilder.AddWalkableBox({0, 0, 2.75f}, {6.4f, 0.2f, 1.5f});
    const auto twoBake = twoBuilder.Bake();
    ASSERT_TRUE(twoBake.has_value());
    const size_t inputsEnd = bake->size() - platforms.size();
    const std::string marked = bake->substr(0, inputsEnd) + twoBake->substr(twoBake->size() - two.size());
    folder.Put(base.BakedName(), marked);
    {
        LogCapture log;
        NavMesh::Clear();
        const int before = NavMesh::Generation();
        ASSERT_TRUE(Platforms().BuildInBackground());
        EXPECT_NE(NavMesh::Generation(), before);  // adopted at once
        EXPECT_EQ(MeshBytes(), two);
        EXPECT_EQ(log.CountContaining("[NavMeshBuilder]"), 0u);
    }
    // The true bake gives the mesh a build gives, walked on as that one.
    folder.Put(base.BakedName(), *bake);
    NavMesh::Clear();
    ASSERT_TRUE(Platforms().BuildInBackground());
    EXPECT_EQ(MeshBytes(), platforms);
    auto& walker = Agent({-6, 0.1f, 2});
    FrameLoop::RunFrame(0.02f);
    EXPECT_TRUE(walker.IsOnNavMesh());

    // The platforms with one thing changed.
    struct Change {
        const char* name;
        glm::vec3 firstAt{-6, 0, 0}, firstSize{6, 0.2f, 8};
        float secondYaw = 30.0f;
        std::function<void(NavMeshBuilder&)> add = [](NavMeshBuilder&) {};
        NavMeshBuildSettings settings{};
        NavMeshBuilder Make() const {
            NavMeshBuilder b(settings);
            b.AddWalkableBox(firstAt, firstSize);
            b.AddWalkableBox({6, 0, 0}, {6, 0.2f, 8}, secondYaw);
            b.AddWalkableBox({0, 0, 2.75f}, {6.4f, 0.2f, 1.5f});
            b.AddObstacleBox({-6, 1, -2}, {2, 2, 2});
            add(b);
            return b;
        }
    };
    NavMeshBuildSettings finer, wider, roomier;
    finer.CellSize = 0.1f;
    wider.AgentRadius = 0.4f;
    roomier.CrowdStartSize = 64;
    std::vector<Change> changes(9);
    changes[0].name = "a box moved";
    changes[0].firstAt = {-6, 0, 0.5f};
    changes[1].name = "a box resized";
    changes[1].firstSize = {6, 0.2f, 7};
    changes[2].name = "a box turned";
    changes[2].secondYaw = 31.0f;
    changes[3].name = "a box added";
    changes[3].add = [](NavMeshBuilder& b) { b.AddWalkableBox({20, 0, 0}, {4, 0.2f, 4}); };
    changes[4].name = "a polygon added";
    changes[4].add = [](NavMeshBuilder& b) {
        const glm::vec3 outline[3] = {{20, 0, 0}, {24, 0, 0}, {22, 0, 3}};
        b.AddWalkablePolygon(outline);
    };
    changes[5].name = "an obstacle added";
    changes[5].add = [](NavMeshBuilder& b) { b.AddObstacleBox({6, 1, 2}, {1, 2, 1}); };
    changes[6].name = "finer cells";
    changes[6].settings = finer;
    changes[7].name = "a wider walker";
    changes[7].settings = wider;
    changes[8].name = "a roomier crowd";
    changes[8].settings = roomier;
    for (const auto& c : changes) {
        EXPECT_NE(c.Make().BakedName(), base.BakedName()) << c.name;
        ASSERT_TRUE(c.Make().Build()) << c.name;
        const auto built = MeshBytes();
        // The platforms' bake put under the changed builder's name is passed over.
        folder.Put(c.Make().BakedName(), *bake);
        LogCapture log;
        NavMesh::Clear();
        ASSERT_TRUE(c.Make().BuildInBackground()) << c.name;
        EXPECT_EQ(MeshBytes(), built) << c.name;
        EXPECT_EQ(log.CountContaining("is not of these walkable areas"), 1u) << c.name;
    }

    const std::vector<std::pair<const char*, std::string>> damaged{
        {"empty", ""},
        {"cut inside the inputs", bake->substr(0, inputsEnd - 5)},
        {"no mesh", bake->substr(0, inputsEnd)},
        {"another tag", "XXNAVM01" + bake->substr(8)},
        {"a damaged mesh", bake->substr(0, inputsEnd) + std::string(platforms.size(), '\x5a')},
    };
    for (const auto& [what, bytes] : damaged) {
        folder.Put(base.BakedName(), bytes);
        LogCapture log;
        NavMesh::Clear();
        ASSERT_TRUE(Platforms().BuildInBackground()) << what;
        EXPECT_EQ(MeshBytes(), platforms) << what;
        EXPECT_EQ(log.CountContaining("[NavMeshBuilder]"), 1u) << what;
    }
}

// Walkers read the crowd and the mesh's generation without a call, from values kept beside the
// mesh's state: after every kind of change they name the crowd that now holds the walkers.
TEST_F(NavTest, TheCrowdAndGenerationWalkersReadFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool generationMoves;
        int capacity;  // of the crowd afterwards; 0 for none
    };
    NavMeshBuildSettings small;
    small.CrowdStartSize = 2;
    const std::vector<Case> cases{
        {"cleared", [] { NavMesh::Clear(); }, true, 0},
        {"built at once", [&] { BuildTwoPlatforms(small); }, true, 2},
        {"grown by a third walker",
         [&] {
             BuildTwoPlatforms(small);
             for (int i = 0; i < 3; ++i) ASSERT_TRUE(Agent({-8.0f + i, 0.1f, -3.0f}).IsOnNavMesh());
         },
         true, 4},
        {"built in the background, taken up by a path query",
         [] {
             ASSERT_TRUE(Platforms().BuildInBackground());
             std::vector<glm::vec3> corners;
             NavMesh::CalculatePath({-8, 0.1f, -3}, {-4, 0.1f, 3}, corners);
         },
         true, 32},
        {"built in the background, taken up by the crowd itself",
         [] { ASSERT_TRUE(Platforms().BuildInBackground()); }, true, 32},
        {"taken from its bake",
         [] {
             BakeFolder folder;
             const auto platforms = Platforms();
             folder.Put(platforms.BakedName(), platforms.Bake().value_or(""));
             ASSERT_TRUE(platforms.BuildInBackground());
         },
         true, 32},
        {"a background build that fails",
         [] {
             NavMeshBuilder tooSmall;
             tooSmall.AddWalkableBox({50, 0, 50}, {0.3f, 0.2f, 0.3f});
             ASSERT_TRUE(tooSmall.BuildInBackground());
             NavMesh::SamplePosition({0, 0, 0}, 1.0f);
         },
         false, 32},
    };
    LogCapture quiet;
    for (const auto& c : cases) {
        SceneManager::UnloadAll();
        scene = &SceneManager::CreateScene("Nav");
        SceneManager::SetActiveScene(scene);
        BuildTwoPlatforms();
        const int before = NavMesh::Generation();
        c.change();
        EXPECT_EQ(NavMesh::Generation() != before, c.generationMoves) << c.name;
        dtCrowd* crowd = NavMesh::Crowd();
        ASSERT_EQ(crowd != nullptr, c.capacity > 0) << c.name;
        if (!crowd) continue;
        EXPECT_EQ(crowd->getAgentCount(), c.capacity) << c.name;
        // A walker put down now walks in that crowd.
        auto& walker = Agent({-6, 0.1f, 2});
        ASSERT_TRUE(walker.SetDestination({-6, 0.1f, -2})) << c.name;
        for (int frame = 0; frame < 10; ++frame) FrameLoop::RunFrame(0.02f);
        EXPECT_EQ(NavMesh::Crowd(), crowd) << c.name;
        EXPECT_GT(glm::length(walker.Velocity()), 0.1f) << c.name;
    }
}

TEST_F(NavTest, ADestinationAskedAgainIsFoundOnTheMeshAsItIsNow) {
    // Each step sends the walker somewhere after a change; it must end up with the spot a walker
    // that never walked before finds for that point on the mesh standing then.
    struct Step {
        const char* name;
        std::function<void()> change;
        glm::vec3 target;
    };
    auto raised = [] {
        NavMeshBuilder builder;
        builder.AddWalkableBox({-6, 0.6f, 0}, {6, 0.2f, 8});
        builder.AddWalkableBox({3, 0.6f, 2.75f}, {6.4f, 0.2f, 1.5f});
        ASSERT_TRUE(builder.Build());
    };
    const glm::vec3 nearTheGap{1.5f, 0.1f, 0.5f};
    const std::vector<Step> steps{
        {"first asked", [] {}, nearTheGap},
        {"asked again", [] {}, nearTheGap},
        {"another point", [] {}, {-6, 0.1f, 2}},
        {"the first point again", [] {}, nearTheGap},
        {"the mesh rebuilt otherwise", raised, nearTheGap},
        {"asked again on it", [] {}, nearTheGap},
        {"the first mesh back", [] { BuildTwoPlatforms(); }, nearTheGap},
        {"a point off the mesh", [] {}, {40, 0, 40}},
        {"the same point off the mesh", [] {}, {40, 0, 40}},
    };
    auto& walker = Agent({-6, 0.1f, -2});
    for (const auto& step : steps) {
        step.change();
        FrameLoop::RunFrame(0.02f);  // a walker takes up a new mesh on its next step
        ASSERT_TRUE(walker.IsOnNavMesh()) << step.name;
        const glm::vec3 before = walker.Destination();
        const bool accepted = walker.SetDestination(step.target);
        auto& fresh = Agent(walker.transform().Position());
        ASSERT_TRUE(fresh.IsOnNavMesh()) << step.name;
        const bool freshAccepted = fresh.SetDestination(step.target);
        EXPECT_EQ(accepted, freshAccepted) << step.name;
        const glm::vec3 expected = freshAccepted ? fresh.Destination() : before;
        const glm::vec3 got = walker.Destination();
        EXPECT_EQ(0, std::memcmp(&expected, &got, sizeof(glm::vec3))) << step.name;
        GameObject::DestroyImmediate(&fresh.gameObject());
    }
}
