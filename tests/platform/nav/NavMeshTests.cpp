#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/QueueWalkers.h"
#include "platform/nav/WalkerGrid.h"
#include "platform/resources/Resources.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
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

TEST_F(NavTest, NearestPolygonAnswersAreTheMeshsOwnAlsoAskedAgainAndAfterARebuild) {
    // Every answer, also one asked before (and kept), is what the mesh standing then gives.
    auto direct = [](glm::vec3 point, glm::vec3 extents, glm::vec3& nearest) -> uint64_t {
        dtQueryFilter filter;
        dtPolyRef ref = 0;
        if (dtStatusFailed(NavMesh::Query()->findNearestPoly(&point.x, &extents.x, &filter, &ref, &nearest.x))) return 0;
        return ref;
    };
    auto raised = [] {
        NavMeshBuilder builder;
        builder.AddWalkableBox({-6, 0.6f, 0}, {6, 0.2f, 8});
        ASSERT_TRUE(builder.Build());
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        glm::vec3 point;
    };
    const std::vector<Case> cases{
        {"on a platform", [] {}, {-6, 0.1f, 1}},
        {"the same again", [] {}, {-6, 0.1f, 1}},
        {"beside the gap", [] {}, {1.5f, 0.1f, 0.5f}},
        {"off the mesh", [] {}, {40, 0, 40}},
        {"off the mesh again", [] {}, {40, 0, 40}},
        {"the first point on a raised mesh", raised, {-6, 0.1f, 1}},
        {"beside the gap, now off the mesh", [] {}, {1.5f, 0.1f, 0.5f}},
        {"the first mesh back", [] { BuildTwoPlatforms(); }, {-6, 0.1f, 1}},
    };
    for (const auto& c : cases) {
        c.change();
        for (int asked = 0; asked < 2; ++asked) {
            glm::vec3 kept(0.0f), fresh(0.0f);
            const uint64_t keptRef = NavMesh::FindPolygon(c.point, 2.0f, kept);
            const uint64_t freshRef = direct(c.point, {2.0f, 4.0f, 2.0f}, fresh);
            EXPECT_EQ(keptRef, freshRef) << c.name;
            if (freshRef) {
                EXPECT_EQ(0, std::memcmp(&kept, &fresh, sizeof(glm::vec3))) << c.name;
            }
            glm::vec3 sampled(0.0f);
            const bool within = direct(c.point, glm::vec3(2.0f), sampled) && glm::length(sampled - c.point) <= 2.0f;
            const auto hit = NavMesh::SamplePosition(c.point, 2.0f);
            ASSERT_EQ(hit.has_value(), within) << c.name;
            if (hit) {
                EXPECT_EQ(0, std::memcmp(&hit->Position, &sampled, sizeof(glm::vec3))) << c.name;
            }
        }
    }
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
        {"Walkers", [] { return NavMesh::Walkers() != nullptr; }},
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

// Agents read the walkers and the mesh's generation without a call, from values kept beside the
// mesh's state: after every kind of change they name the walkers that now hold them.
TEST_F(NavTest, TheWalkersAndGenerationAgentsReadFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool generationMoves;
        int walkers;  // on the mesh afterwards; -1 for no mesh
    };
    NavMeshBuildSettings small;
    small.CrowdStartSize = 2;
    const std::vector<Case> cases{
        {"cleared", [] { NavMesh::Clear(); }, true, -1},
        {"built at once", [&] { BuildTwoPlatforms(small); }, true, 0},
        {"grown by a third walker",
         [&] {
             BuildTwoPlatforms(small);
             for (int i = 0; i < 3; ++i) ASSERT_TRUE(Agent({-8.0f + i, 0.1f, -3.0f}).IsOnNavMesh());
         },
         true, 3},
        {"built in the background, taken up by a path query",
         [] {
             ASSERT_TRUE(Platforms().BuildInBackground());
             std::vector<glm::vec3> corners;
             NavMesh::CalculatePath({-8, 0.1f, -3}, {-4, 0.1f, 3}, corners);
         },
         true, 0},
        {"built in the background, taken up by the walkers themselves",
         [] { ASSERT_TRUE(Platforms().BuildInBackground()); }, true, 0},
        {"taken from its bake",
         [] {
             BakeFolder folder;
             const auto platforms = Platforms();
             folder.Put(platforms.BakedName(), platforms.Bake().value_or(""));
             ASSERT_TRUE(platforms.BuildInBackground());
         },
         true, 0},
        {"a background build that fails",
         [] {
             NavMeshBuilder tooSmall;
             tooSmall.AddWalkableBox({50, 0, 50}, {0.3f, 0.2f, 0.3f});
             ASSERT_TRUE(tooSmall.BuildInBackground());
             NavMesh::SamplePosition({0, 0, 0}, 1.0f);
         },
         false, 0},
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
        QueueWalkers* walkers = NavMesh::Walkers();
        ASSERT_EQ(walkers != nullptr, c.walkers >= 0) << c.name;
        if (!walkers) continue;
        EXPECT_EQ(walkers->Count(), c.walkers) << c.name;
        // A walker put down now walks with them.
        auto& walker = Agent({-6, 0.1f, 2});
        ASSERT_TRUE(walker.SetDestination({-6, 0.1f, -2})) << c.name;
        for (int frame = 0; frame < 10; ++frame) FrameLoop::RunFrame(0.02f);
        EXPECT_EQ(NavMesh::Walkers(), walkers) << c.name;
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

namespace {
// One platform 12 by 8 with a kiosk 2 by 2 in its middle, and a second platform apart from it.
void BuildPlatformWithKiosk() {
    NavMeshBuilder builder;
    builder.AddWalkableBox({0, 0, 0}, {12, 0.2f, 8});
    builder.AddObstacleBox({0, 1, 0}, {2, 2, 2});
    builder.AddWalkableBox({20, 0, 0}, {6, 0.2f, 6});
    ASSERT_TRUE(builder.Build());
}

float Apart(const NavMeshAgent& a, const NavMeshAgent& b) {
    const glm::vec3 d = a.transform().Position() - b.transform().Position();
    return glm::length(glm::vec2(d.x, d.z));
}
}  // namespace

// A walker reaches its destination by the corners of its way: around the kiosk, never through it
// (nor nearer its walls than its radius, less a little for the mesh's cells), at no more than its
// speed, and it stands once there.
TEST_F(NavTest, WalkersReachTheirDestinationsByTheCorners) {
    BuildPlatformWithKiosk();
    struct Case {
        const char* name;
        glm::vec3 from, to;
        float shortest;  // the straight line, or more where the kiosk stands between
    };
    const std::vector<Case> cases{
        {"straight across open ground", {-4, 0.1f, -3}, {4, 0.1f, -3}, 8.0f},
        {"round the kiosk", {-4, 0.1f, 0}, {4, 0.1f, 0}, 8.6f},
        {"round the kiosk's corner", {-3, 0.1f, -0.5f}, {0.5f, 0.1f, 3}, 5.0f},
        {"a step away", {-4, 0.1f, 2}, {-3.6f, 0.1f, 2}, 0.4f},
    };
    for (const auto& c : cases) {
        auto& agent = Agent(c.from);
        ASSERT_TRUE(agent.IsOnNavMesh()) << c.name;
        const auto trace = Walk(agent, c.to, 20.0f);
        EXPECT_LE(agent.RemainingDistance(), agent.StoppingDistance) << c.name;
        EXPECT_LT(glm::length(agent.transform().Position() - c.to), agent.StoppingDistance + 0.1f) << c.name;
        EXPECT_LT(glm::length(agent.Velocity()), 0.05f) << c.name;
        float walked = 0.0f;
        for (size_t i = 1; i < trace.size(); ++i) {
            walked += glm::length(trace[i] - trace[i - 1]);
            EXPECT_LE(glm::length(trace[i] - trace[i - 1]), agent.Speed * 0.02f + 1e-3f) << c.name << " frame " << i;
            EXPECT_FALSE(std::abs(trace[i].x) < 1.15f && std::abs(trace[i].z) < 1.15f)
                << c.name << " walked into the kiosk at " << trace[i].x << "," << trace[i].z;
        }
        EXPECT_GT(walked, c.shortest - agent.StoppingDistance - 0.05f) << c.name;
        EXPECT_LT(walked, c.shortest * 1.3f + 0.5f) << c.name;
        GameObject::DestroyImmediate(&agent.gameObject());
    }
}

// Walkers sent to one point walk there one after the other: nobody runs into the one ahead, and
// once the first stands at the point the others wait behind it in lines with room between them
// (one line for walkers that came one way, a line for each way they came).
TEST_F(NavTest, WalkersBoundForOnePointQueueWithRoomBetween) {
    BuildPlatformWithKiosk();
    const glm::vec3 door{5.0f, 0.1f, -3.0f};
    struct Case {
        const char* name;
        std::vector<glm::vec3> starts;
    };
    const std::vector<Case> cases{
        {"in a row along the way", {{-5, 0.1f, -3}, {-4, 0.1f, -3}, {-3, 0.1f, -3}, {-2, 0.1f, -3}, {-1, 0.1f, -3}}},
        {"in a row across the way", {{-3, 0.1f, -3.6f}, {-3, 0.1f, -2.8f}, {-3, 0.1f, -2.0f}, {-3, 0.1f, -1.2f}}},
        {"scattered", {{-5, 0.1f, 3}, {-2, 0.1f, -2}, {2, 0.1f, 2.5f}, {-4.5f, 0.1f, -3.5f}, {1.5f, 0.1f, -3.3f}}},
    };
    for (const auto& c : cases) {
        std::vector<NavMeshAgent*> agents;
        for (const auto& at : c.starts) {
            agents.push_back(&Agent(at));
            agents.back()->Speed = 2.5f + 0.2f * static_cast<float>(agents.size());  // the back ones faster
            ASSERT_TRUE(agents.back()->SetDestination(door)) << c.name;
        }
        float closest = 1e9f;
        for (int frame = 0; frame < 600; ++frame) {
            FrameLoop::RunFrame(0.02f);
            for (size_t i = 0; i < agents.size(); ++i)
                for (size_t j = i + 1; j < agents.size(); ++j) closest = std::min(closest, Apart(*agents[i], *agents[j]));
        }
        EXPECT_GT(closest, 0.5f) << c.name << ": walkers of radius 0.3 ran into each other";
        // From the door outwards, each stands behind one nearer the door, with room and not far.
        std::vector<NavMeshAgent*> line = agents;
        std::sort(line.begin(), line.end(), [&](auto* a, auto* b) {
            return glm::length(a->transform().Position() - door) < glm::length(b->transform().Position() - door);
        });
        EXPECT_LT(glm::length(line[0]->transform().Position() - door), line[0]->StoppingDistance + 0.05f) << c.name;
        for (size_t i = 1; i < line.size(); ++i) {
            float gap = 1e9f;
            for (size_t j = 0; j < i; ++j) gap = std::min(gap, Apart(*line[i], *line[j]));
            EXPECT_GT(gap, 0.75f) << c.name << " place " << i;
            EXPECT_LT(gap, 1.3f) << c.name << " place " << i;
            EXPECT_LT(glm::length(line[i]->Velocity()), 0.05f) << c.name << " place " << i;
        }
        for (auto* a : agents) GameObject::DestroyImmediate(&a->gameObject());
    }
}

// The way is planned once for each destination: sending a walker to where it already goes keeps
// its way, and a new destination, even halfway, is planned at the next step and walked.
TEST_F(NavTest, AWalkerPlansItsWayAgainOnlyForANewDestination) {
    BuildPlatformWithKiosk();
    auto& agent = Agent({-4, 0.1f, 0});
    struct Step {
        const char* name;
        glm::vec3 to;
        bool pending;  // right after it is sent
        int frames;    // walked afterwards
    };
    const std::vector<Step> steps{
        {"sent off", {4, 0.1f, 0}, true, 1},
        {"sent again where it goes", {4, 0.1f, 0}, false, 40},
        {"and again on its way", {4, 0.1f, 0}, false, 10},
        {"turned round halfway", {-4, 0.1f, -3}, true, 1},
        {"sent again after the turn", {-4, 0.1f, -3}, false, 300},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(agent.SetDestination(step.to)) << step.name;
        EXPECT_EQ(agent.PathPending(), step.pending) << step.name;
        EXPECT_EQ(std::isinf(agent.RemainingDistance()), step.pending) << step.name;
        for (int frame = 0; frame < step.frames; ++frame) FrameLoop::RunFrame(0.02f);
        EXPECT_FALSE(agent.PathPending()) << step.name;
        EXPECT_TRUE(agent.HasPath()) << step.name;
    }
    EXPECT_LT(glm::length(agent.transform().Position() - glm::vec3(-4, 0.1f, -3)), agent.StoppingDistance + 0.05f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
}

// A destination on ground no way reaches (the second platform) is said once, however often the
// walker is sent there; it walks to the nearest point it can reach and stands there, on the mesh.
TEST_F(NavTest, AWalkerWithNoWayThereSaysSoOnceAndStandsSafely) {
    BuildPlatformWithKiosk();
    struct Case {
        const char* name;
        glm::vec3 from, to;
        bool sentEveryFrame;
    };
    const std::vector<Case> cases{
        {"sent once", {2, 0.1f, 2}, {20, 0.1f, 2}, false},
        {"sent every frame", {-2, 0.1f, -3}, {20, 0.1f, -1}, true},
        {"from behind the kiosk", {-4, 0.1f, 0}, {18, 0.1f, 0}, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto& agent = Agent(c.from);
        ASSERT_TRUE(agent.SetDestination(c.to)) << c.name;
        for (int frame = 0; frame < 400; ++frame) {
            if (c.sentEveryFrame) agent.SetDestination(c.to);
            FrameLoop::RunFrame(0.02f);
        }
        EXPECT_EQ(log.CountContaining("no way reaches"), 1u) << c.name;
        const glm::vec3 at = agent.transform().Position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << c.name;
        EXPECT_TRUE(agent.IsOnNavMesh()) << c.name;
        EXPECT_GT(at.x, 5.0f) << c.name << ": stopped short of the platform's edge nearest the target";
        EXPECT_LT(at.x, 6.0f) << c.name << ": left the platform";
        EXPECT_LT(glm::length(agent.Velocity()), 0.05f) << c.name;
        const auto hit = NavMesh::SamplePosition(at, 0.3f);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_LT(hit->Distance, 0.15f) << c.name;
        GameObject::DestroyImmediate(&agent.gameObject());
    }
}

// The grid gives each walker in the box once, cell row by cell row and within a cell in walker
// order, whatever number of buckets the crowd's size gives it: the walkers' pushes add up in
// that order, so a crowd that grows or shrinks must not reorder anyone's neighbours.
TEST(WalkerGrid, GivesEveryoneInTheBoxOnceInCellThenWalkerOrderAtEveryCrowdSize) {
    uint32_t seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (size_t count : {1u, 5u, 8u, 9u, 40u, 200u, 300u}) {
        // About one walker a square unit, so that every box holds several in different cells.
        const float side = std::max(3.0f, std::sqrt(static_cast<float>(count)));
        std::vector<glm::vec2> positions(count);
        std::vector<bool> present(count);
        for (size_t i = 0; i < count; ++i) {
            positions[i] = {(next() - 0.5f) * side, (next() - 0.5f) * side};
            present[i] = i % 7 != 3;
        }
        WalkerGrid grid;
        grid.Build(positions, present, 1.1f);
        for (size_t probe = 0; probe < count; probe += 3) {
            const glm::vec2 low = positions[probe] - glm::vec2(1.5f, 2.5f), high = positions[probe] + glm::vec2(3.0f, 1.0f);
            std::vector<int> seen;
            grid.ForEachIn(low, high, [&](int index) { seen.push_back(index); });
            auto cell = [](float v) { return static_cast<int>(std::floor(v / 1.1f)); };
            std::vector<std::tuple<int, int, int>> expected;
            for (size_t i = 0; i < count; ++i) {
                const int x = cell(positions[i].x), z = cell(positions[i].y);
                if (present[i] && x >= cell(low.x) && x <= cell(high.x) && z >= cell(low.y) && z <= cell(high.y))
                    expected.emplace_back(z, x, static_cast<int>(i));
            }
            std::sort(expected.begin(), expected.end());
            std::vector<int> order;
            for (const auto& e : expected) order.push_back(std::get<2>(e));
            EXPECT_EQ(seen, order) << count << " walkers, probe " << probe;
        }
    }
}

// A walker stands at the mesh's own height wherever it walks: on the flat platform, where a
// polygon's one height serves, and up a ramp, where the height changes within each polygon.
TEST_F(NavTest, AWalkerStandsAtTheMeshsHeightOnTheFlatAndUpARamp) {
    NavMeshBuilder builder;
    builder.AddWalkableBox({-4, 0, 0}, {8, 0.2f, 6});
    const std::vector<glm::vec3> ramp{{0, 0.1f, -3}, {8, 2.1f, -3}, {8, 2.1f, 3}, {0, 0.1f, 3}};
    builder.AddWalkablePolygon(ramp);
    ASSERT_TRUE(builder.Build());
    const dtNavMeshQuery& query = *NavMesh::Query();
    QueueWalkers& walkers = *NavMesh::Walkers();
    glm::vec3 start, end;
    const uint64_t from = NavMesh::FindPolygon({-7, 0.1f, -1}, 1.0f, start);
    const uint64_t to = NavMesh::FindPolygon({7, 1.9f, 1.5f}, 1.0f, end);
    ASSERT_NE(from, 0u);
    ASSERT_NE(to, 0u);
    const int index = walkers.Add(start, from, {3.0f, 8.0f, 0.3f, 2.0f});
    walkers.RequestTarget(index, end, to);
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 400 && walkers.RemainingDistance(index) > 0.05f; ++frame) {
        walkers.Step(0.02f);
        const QueueWalkers::Walker& w = *walkers.Get(index);
        float height = 0.0f;
        ASSERT_TRUE(dtStatusSucceed(query.getPolyHeight(static_cast<dtPolyRef>(w.polygon), &w.position.x, &height)))
            << frame;
        EXPECT_EQ(w.position.y, height) << frame << " at x " << w.position.x;
        lowest = std::min(lowest, w.position.y);
        highest = std::max(highest, w.position.y);
    }
    EXPECT_LT(walkers.RemainingDistance(index), 0.1f);
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 1.5f);
}
