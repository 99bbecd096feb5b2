// The world's ambient life: the football match's line-ups and kicks, the piranhas' leaps, the
// boats' roll and the camels' walks.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/templates/Templates.h"
#include "world/animals/AnimalsBuilder.h"
#include "world/animals/Camel.h"
#include "world/football/FootballController.h"
#include "world/football/FootballPlayer.h"
#include "world/water/Boat.h"
#include "world/water/PiranhaController.h"

#include <gtest/gtest.h>

using namespace Game::Runtime::Gameplay::World;

namespace {

struct SceneGuard {
    SceneGuard() {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Life"));
        Engine::Random::Seed(5);
    }
    ~SceneGuard() {
        Engine::SceneManager::UnloadAll();
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
};

Engine::ObjectTemplate Footballer(Football::Team team) {
    return Engine::ObjectTemplate("F", [team](Engine::GameObject& root) { root.AddComponent<Football::FootballPlayer>().Team = team; });
}

}  // namespace

TEST(FootballMatch, HalfThePlacesGoToEachTeamAndAnOddOneStaysEmpty) {
    struct Case { int places; int blue; int red; };
    for (auto c : std::initializer_list<Case>{{6, 3, 3}, {7, 3, 3}, {1, 0, 0}}) {
        SceneGuard scene;
        auto& holder = Engine::GameObject::Create("Holder");
        auto& object = Engine::GameObject::Create("Match", &holder.transform());
        auto& match = object.AddComponent<Football::FootballController>();
        match._playerBluePrefab = Footballer(Football::Team::BLUE);
        match._playerRedPrefab = Footballer(Football::Team::RED);
        for (int i = 0; i < c.places; ++i) {
            auto& place = Engine::GameObject::Create("Place", &holder.transform());
            place.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            match._playersPositions.push_back(&place.transform());
        }
        Engine::FrameLoop::RunFrame(0.02f);
        int blue = 0, red = 0;
        for (size_t i = 0; i < match.Players().size(); ++i) {
            auto* p = match.Players()[i];
            (p->Team == Football::Team::BLUE ? blue : red)++;
            // Blue stands on the first half of the places, red on the second.
            EXPECT_EQ(p->Team == Football::Team::BLUE, i < static_cast<size_t>(c.places / 2)) << c.places;
            EXPECT_FLOAT_EQ(p->transform().Position().x, static_cast<float>(i)) << c.places;
        }
        EXPECT_EQ(blue, c.blue) << c.places;
        EXPECT_EQ(red, c.red) << c.places;
    }
}

// The kick rises `h` above the ball and comes down on the target after the flight time.
TEST(FootballMatch, ABallKickedWithTheComputedVelocityLandsOnItsTarget) {
    struct Case { glm::vec3 from, to; float h; };
    for (auto c : std::initializer_list<Case>{{{0, 0.3f, 0}, {8, 0.3f, 3}, 1.0f}, {{1, 0.5f, 1}, {-6, 0.2f, 4}, 3.0f}}) {
        const glm::vec3 v = Football::FootballController::CalculateBallVelocity(c.from, c.to, c.h);
        const float g = Football::FootballController::GRAVITY;
        const float t = (c.to.x - c.from.x) / v.x;
        const float y = c.from.y + v.y * t + 0.5f * g * t * t;
        EXPECT_NEAR(y, c.to.y, 1e-3f);
        EXPECT_NEAR(c.from.z + v.z * t, c.to.z, 1e-3f);
        EXPECT_NEAR(v.y * v.y / (-2.0f * g), c.h, 1e-3f) << "apex height";
    }
}

namespace {

PiranhaController& MakeFish(int leftPoints, int rightPoints) {
    auto& fish = Engine::GameObject::Create("Fish");
    auto& piranha = fish.AddComponent<PiranhaController>();
    for (int i = 0; i < leftPoints + rightPoints; ++i) {
        auto& point = Engine::GameObject::Create("Point");
        const bool left = i < leftPoints;
        point.transform().SetPosition({static_cast<float>(i) * 2.0f, 0.0f, left ? -4.0f : 4.0f});
        (left ? piranha._leftPoints : piranha._rightPoints).push_back(&point.transform());
    }
    auto& model = Engine::GameObject::Create("Model", &fish.transform());
    piranha._model = &model.transform();
    return piranha;
}

}  // namespace

TEST(Piranha, LeapsAcrossOnlyWhenTheOtherBankHasPoints) {
    struct Case { int right; float chance; bool leaps; };
    for (auto c : std::initializer_list<Case>{{2, 1.0f, true}, {0, 1.0f, false}, {2, 0.0f, false}}) {
        SceneGuard scene;
        auto& fish = MakeFish(2, c.right);
        fish.SetCrossChance(c.chance);
        for (int i = 0; i < 300; ++i) Engine::FrameLoop::RunFrame(0.02f);
        EXPECT_EQ(fish.Leaps() > 0, c.leaps) << c.right << " " << c.chance;
    }
}

TEST(Piranha, ZeroPhaseTimesEndInTheirFirstFrameAndTheTrainChanceIsClamped) {
    SceneGuard scene;
    auto& fish = MakeFish(1, 1);
    fish._anticipationTime = 0.0f;
    fish._jumpDuration = 0.0f;
    fish._landTime = 0.0f;
    fish.SetCrossChance(7.0f);
    EXPECT_FLOAT_EQ(fish.CrossChance(), 1.0f);
    Engine::FrameLoop::RunFrame(0.02f);  // Start: idle
    for (int i = 0; i < 100 && fish.CurrentState() == PiranhaController::State::Idle; ++i) Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(fish.CurrentState(), PiranhaController::State::Anticipate) << "its first choice can be a leap";
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(fish.CurrentState(), PiranhaController::State::Jump);
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(fish.CurrentState(), PiranhaController::State::Land);
    EXPECT_EQ(fish.CurrentBank(), PiranhaController::Bank::Right);
    fish.ResetCrossChance();
    EXPECT_FLOAT_EQ(fish.CrossChance(), fish._crossChance);
}

TEST(Boat, RollStartsAtTheTiltAndPassesZeroAfterAQuarter) {
    SceneGuard scene;
    auto& object = Engine::GameObject::Create("Boat");
    auto& boat = object.AddComponent<Boat>();
    EXPECT_NEAR(boat.Roll(), boat._tiltAngle, 1e-4f);
    for (int i = 0; i < 25; ++i) Engine::FrameLoop::RunFrame(0.02f);  // a quarter of 2 s
    EXPECT_NEAR(boat.Roll(), 0.0f, 1e-3f);
}

TEST(Camel, StandsForItsIdleBeforeEachWalk) {
    SceneGuard scene;
    auto& path = Engine::GameObject::Create("Path");
    auto& spline = path.AddComponent<Engine::SplineComputer>();
    spline.SetPoints({Engine::SplinePoint::At({0, 0, 0}), Engine::SplinePoint::At({0, 0, 50}), Engine::SplinePoint::At({10, 0, 50})},
                     Engine::SplineSpace::World);
    spline.SetClosed(true);
    auto& object = Engine::Templates::Instantiate(Animals::AnimalsBuilder::CamelTemplate(false));
    auto& camel = *object.GetComponent<Animals::Camel>();
    camel._config.MoveTimeRange = {20.0f, 20.0f};
    camel._config.Speed = 0.8f;
    camel.Init(spline);
    camel.OnUpdate();  // a zero timer: it starts to walk at once, with the idle stand first
    EXPECT_TRUE(camel.IsMoving());
    EXPECT_EQ(camel.AnimationState(), Animals::Camel::IDLE);
    EXPECT_FLOAT_EQ(camel.FollowSpeed(), 0.0f);
    for (int i = 0; i < 70; ++i) Engine::FrameLoop::RunFrame(0.025f);
    EXPECT_EQ(camel.AnimationState(), Animals::Camel::MOVE);
    EXPECT_FLOAT_EQ(camel.FollowSpeed(), 0.8f);
}

namespace {

// A footballer as the stadium stands one: a capsule body and the player on one object.
Football::FootballPlayer& MakeFootballer(Football::Team team, glm::vec3 at) {
    auto& root = Engine::GameObject::Create("Footballer");
    root.transform().SetPosition(at);
    auto& body = root.AddComponent<Engine::CapsuleCollider>();
    body.Radius = 0.35f;
    body.Height = 1.6f;
    body.Center = {0.0f, 0.8f, 0.0f};
    auto& player = root.AddComponent<Football::FootballPlayer>();
    player.Team = team;
    return player;
}

}  // namespace

// Whether two teammates crowd a footballer is answered by the overlap of a 1.5 m sphere, counting
// the team's footballer colliders (its own among them). The answer is the overlap's own in every
// layout: teammates just inside and just outside the sphere, above it, opponents close by, a
// teammate with a second collider, a teammate switched off.
TEST(FootballMatch, CrowdedByTeammatesAnswersAsTheOverlapCounts) {
    SceneGuard guard;
    using Football::FootballPlayer;
    using Football::Team;
    auto overlapCount = [](const FootballPlayer& asking) {
        std::array<Engine::Collider*, 20> results{};
        const int n = Engine::Physics::OverlapSphereNonAlloc(asking.transform().Position(), 1.5f, results);
        int count = 0;
        for (int i = 0; i < n; ++i)
            if (auto* other = results[static_cast<size_t>(i)]->gameObject().GetComponent<FootballPlayer>())
                if (other->Team == asking.Team) ++count;
        return count > 2;
    };
    // A capsule standing beside the sphere's centre touches it up to about 1.817 m away (its lower
    // cap's centre is 0.35 m up); from 1.83 m its bounds still reach the sphere, the capsule does not.
    const float inside = 1.78f, outside = 1.83f;
    struct Other {
        Team team;
        glm::vec3 at;
        bool secondCollider = false;
        bool switchedOff = false;
    };
    struct Case {
        const char* name;
        std::vector<Other> others;
        bool crowded;
    };
    const std::vector<Case> cases = {
        {"alone", {}, false},
        {"one teammate close", {{Team::RED, {0.5f, 0, 0}}}, false},
        {"two teammates close", {{Team::RED, {0.5f, 0, 0}}, {Team::RED, {0, 0, -0.7f}}}, true},
        {"two just inside", {{Team::RED, {inside, 0, 0}}, {Team::RED, {0, 0, -inside}}}, true},
        {"one just outside", {{Team::RED, {outside, 0, 0}}, {Team::RED, {0, 0, inside}}}, false},
        {"both just outside", {{Team::RED, {outside, 0, 0}}, {Team::RED, {0, 0, -outside}}}, false},
        {"two above the sphere", {{Team::RED, {0, 1.6f, 0}}, {Team::RED, {0.3f, 1.55f, 0}}}, false},
        {"opponents close", {{Team::BLUE, {0.4f, 0, 0}}, {Team::BLUE, {0, 0, 0.4f}}, {Team::RED, {-0.5f, 0, 0}}}, false},
        {"a teammate with two colliders", {{Team::RED, {0.6f, 0, 0}, true}}, true},
        {"a teammate switched off", {{Team::RED, {0.6f, 0, 0}}, {Team::RED, {0, 0, 0.6f}, false, true}}, false},
    };
    for (const Case& c : cases) {
        FootballPlayer& asking = MakeFootballer(Team::RED, {0, 0, 0});
        std::vector<Engine::GameObject*> made{&asking.gameObject()};
        for (const Other& o : c.others) {
            FootballPlayer& p = MakeFootballer(o.team, o.at);
            if (o.secondCollider) p.gameObject().AddComponent<Engine::SphereCollider>().Radius = 0.2f;
            if (o.switchedOff) p.gameObject().SetActive(false);
            made.push_back(&p.gameObject());
        }
        EXPECT_EQ(overlapCount(asking), c.crowded) << c.name << " (the layout itself)";
        EXPECT_EQ(asking.CheckTeammatesAreNearby(), c.crowded) << c.name;
        for (auto* object : made) Engine::GameObject::Destroy(object);
        Engine::SceneManager::FlushDestroyed();
    }
}

// Whether an opponent is close is the overlap's answer for the footballer's defend sphere (1 m)
// in every layout: opponents just inside and just outside it, only teammates close, an opponent
// switched off, one with a second collider, one that joins after the first question.
TEST(FootballMatch, OpponentsCloseAnswersAsTheOverlapFinds) {
    SceneGuard guard;
    using Football::FootballPlayer;
    using Football::Team;
    auto overlapFinds = [](const FootballPlayer& asking) {
        std::array<Engine::Collider*, 20> results{};
        const int n = Engine::Physics::OverlapSphereNonAlloc(asking.transform().Position(), 1.0f, results);
        for (int i = 0; i < n; ++i)
            if (auto* other = results[static_cast<size_t>(i)]->gameObject().GetComponent<FootballPlayer>())
                if (other->Team != asking.Team) return true;
        return false;
    };
    // The capsule beside the centre touches the sphere up to about 1.304 m away; its bounds reach
    // it up to 1.35 m.
    const float inside = 1.28f, outside = 1.33f;
    struct Other {
        Team team;
        glm::vec3 at;
        bool secondCollider = false;
        bool switchedOff = false;
    };
    struct Case {
        const char* name;
        std::vector<Other> others;
        bool close;
    };
    const std::vector<Case> cases = {
        {"alone", {}, false},
        {"an opponent close", {{Team::BLUE, {0.5f, 0, 0}}}, true},
        {"an opponent just inside", {{Team::BLUE, {inside, 0, 0}}}, true},
        {"an opponent just outside", {{Team::BLUE, {outside, 0, 0}}}, false},
        {"only teammates close", {{Team::RED, {0.3f, 0, 0}}, {Team::RED, {0, 0, 0.3f}}}, false},
        {"an opponent switched off", {{Team::BLUE, {0.4f, 0, 0}, false, true}}, false},
        {"an opponent whose second collider reaches", {{Team::BLUE, {1.6f, 0, 0}, true}}, true},
    };
    for (const Case& c : cases) {
        FootballPlayer& asking = MakeFootballer(Team::RED, {0, 0, 0});
        std::vector<Engine::GameObject*> made{&asking.gameObject()};
        for (const Other& o : c.others) {
            FootballPlayer& p = MakeFootballer(o.team, o.at);
            if (o.secondCollider) {
                auto& reach = p.gameObject().AddComponent<Engine::SphereCollider>();
                reach.Radius = 0.7f;
            }
            if (o.switchedOff) p.gameObject().SetActive(false);
            made.push_back(&p.gameObject());
        }
        EXPECT_EQ(overlapFinds(asking), c.close) << c.name << " (the layout itself)";
        EXPECT_EQ(asking.CheckOpponentsAreNearby(), c.close) << c.name;
        if (c.others.empty()) {
            // An opponent arrives after the first question.
            made.push_back(&MakeFootballer(Team::BLUE, {0.5f, 0, 0}).gameObject());
            EXPECT_TRUE(asking.CheckOpponentsAreNearby()) << "an opponent joined";
        }
        for (auto* object : made) Engine::GameObject::Destroy(object);
        Engine::SceneManager::FlushDestroyed();
    }
}

// A footballer's colliders are looked up again whenever its components change: a teammate that
// gains a second collider after the first question crowds the asking player, one that loses it
// no longer does.
TEST(FootballMatch, CrowdingFollowsCollidersAddedAndRemovedBetweenQuestions) {
    SceneGuard guard;
    using Football::FootballPlayer;
    using Football::Team;
    FootballPlayer& asking = MakeFootballer(Team::RED, {0, 0, 0});
    FootballPlayer& mate = MakeFootballer(Team::RED, {0.6f, 0, 0});
    EXPECT_FALSE(asking.CheckTeammatesAreNearby()) << "one teammate, one collider";
    auto& extra = mate.gameObject().AddComponent<Engine::SphereCollider>();
    extra.Radius = 0.2f;
    EXPECT_TRUE(asking.CheckTeammatesAreNearby()) << "the teammate gained a collider";
    Engine::GameObject::Destroy(&extra);
    Engine::SceneManager::FlushDestroyed();
    EXPECT_FALSE(asking.CheckTeammatesAreNearby()) << "the teammate lost it again";
}
