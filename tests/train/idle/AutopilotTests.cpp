// The autopilot's pass: rule order, the navigation wish by priority, the crossing rule's geometry
// and the variant switch.
#include "quests/main/QuestManager.h"
#include "train/autopilot/AutopilotContext.h"
#include "train/autopilot/CrossingYieldRule.h"
#include "train/autopilot/IdleAutopilot.h"
#include "train/mode/GameModeSwitcher.h"
#include "train/nitro/NitroService.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Game::Runtime::Gameplay::GameMode;
using Autopilot::AutopilotContext;
using Autopilot::Rules::CrossingYieldRule;
using Autopilot::Rules::IAutopilotRule;
using Game::Runtime::Data::AutoModeVariant;

// Runs the autopilot with recording rules in place of the game's: a rule ticked while locked
// writes its name to a shared log, so the log shows both which rules ran and in what order.
// Switching to idle fills the log just as Tick does, which is why tests clear it before measuring
// a later pass. The tests further down call the navigation context, the crossing rule's static
// geometry and the nitro service directly, with no autopilot in between.
struct Recorder final : Autopilot::Rules::AutopilotRuleBase {
    Recorder(int order, std::string name, std::vector<std::string>& log) : _order(order), _name(std::move(name)), _log(log) {}
    int Order() const override { return _order; }
    void Tick(AutopilotContext&) override {
        if (IsLocked()) _log.push_back(_name);
    }
    int _order;
    std::string _name;
    std::vector<std::string>& _log;
};

// Declaration order matters here: Container comes before the members built from it, Log before the
// recorders that keep a reference to it, and Autopilot last because it is given pointers to the
// recorders.
struct AutopilotParts {
    Engine::Di::Container Container;
    Game::Runtime::Gameplay::Quests::QuestManager Quests{Container};
    GameModeSwitcher Modes;
    AutopilotContext Context{Container, Quests};
    std::vector<std::string> Log;
    // The container's order of the game's rules, with the game's orders.
    Recorder Quest{10, "quest", Log}, Upgrade{60, "upgrade", Log}, Crossing{30, "crossing", Log}, Pause{50, "pause", Log};
    // Handed over as 10, 60, 30, 50, so the expected log can only come from sorting by Order():
    // 10, 30, 50, 60.
    IdleAutopilot Autopilot{Modes, Context, {&Quest, &Upgrade, &Crossing, &Pause}};
};

TEST(IdleAutopilot, PassesRunTheRulesByOrderOnlyInIdleAndNotWhilePaused) {
    AutopilotParts p;
    p.Autopilot.Tick();
    EXPECT_TRUE(p.Log.empty()) << "manual driving runs no pass";
    p.Modes.SwitchTo(GameMode::Idle);
    EXPECT_EQ(p.Log, (std::vector<std::string>{"quest", "crossing", "pause", "upgrade"}))
        << "entering idle runs one pass in the same frame";
    p.Log.clear();
    // Rules are selected by type, and the four recorders share one, so this call disengages them
    // all together.
    p.Autopilot.SetRuleLocked<Recorder>(false);
    p.Autopilot.Tick();
    EXPECT_TRUE(p.Log.empty()) << "disengaged rules do nothing";
    p.Autopilot.SetRuleLocked<Recorder>(true);
    p.Autopilot.Pause();
    p.Autopilot.Tick();
    EXPECT_TRUE(p.Log.empty());
    p.Autopilot.Resume();
    p.Autopilot.Tick();
    // Four entries are exactly one pass. If Resume ran a pass of its own besides the Tick, there
    // would be eight.
    EXPECT_EQ(p.Log.size(), 4u);
}

TEST(IdleAutopilot, ChangingTheVariantLeavesIdleFirstAndNoneRunsNoPass) {
    AutopilotParts p;
    // Starts at a value other than None, so the check after SetVariant proves that the event
    // arrived.
    AutoModeVariant told = AutoModeVariant::A;
    // The mode is read inside the handler because the order of the two changes can no longer be
    // seen once SetVariant has returned.
    auto sub = p.Autopilot.VariantChanged.Subscribe([&](AutoModeVariant v) {
        told = v;
        EXPECT_EQ(p.Modes.CurrentMode(), GameMode::Manual) << "the mode is manual before anyone hears of the variant";
    });
    p.Modes.SwitchTo(GameMode::Idle);
    p.Autopilot.SetVariant(AutoModeVariant::None);
    EXPECT_EQ(told, AutoModeVariant::None);
    EXPECT_EQ(p.Modes.CurrentMode(), GameMode::Manual);
    // Drops what the first switch to idle logged under the starting variant, so the empty log
    // below speaks for None alone.
    p.Log.clear();
    p.Modes.SwitchTo(GameMode::Idle);
    p.Autopilot.Tick();
    EXPECT_TRUE(p.Log.empty());
}

TEST(AutopilotContext, ALowerPriorityNeverOverwritesAndEqualOnesLetTheLastWriterWin) {
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("AutopilotTest"));
    auto& a = Engine::GameObject::Create("A").transform();
    auto& b = Engine::GameObject::Create("B").transform();
    Engine::Di::Container container;
    Game::Runtime::Gameplay::Quests::QuestManager quests(container);
    AutopilotContext context(container, quests);
    context.Tick();
    context.SetNavigation(&a, true, 0);
    // Priority -1 is below the 0 already held, so neither the target nor the centre stop changes.
    // The next call, at an equal 0, replaces both together.
    context.SetNavigation(&b, false, -1);
    EXPECT_EQ(context.NavTarget(), &a);
    EXPECT_TRUE(context.NavCenterStop());
    context.SetNavigation(&b, false, 0);
    EXPECT_EQ(context.NavTarget(), &b);
    EXPECT_FALSE(context.NavCenterStop());
    // Sets the flag that the following Tick must clear along with the target, so a hold has to be
    // requested anew in each pass.
    context.RequestHold();
    context.Tick();
    EXPECT_EQ(context.NavTarget(), nullptr) << "every pass starts without a wish";
    EXPECT_FALSE(context.HoldRequested);
    EXPECT_EQ(context.ActiveWorker, nullptr) << "no quest runs";
    context.Commit();  // no train or interactor bound yet: nothing to hand over, nothing fails
    Engine::SceneManager::UnloadAll();
}

TEST(CrossingYieldRule, StopOffsetAndLookAheadFollowTheSpeed) {
    EXPECT_FLOAT_EQ(CrossingYieldRule::StopOffset(0.0f), 8.0f);
    // The 18 of a standing train is also the look-ahead that the next test passes to
    // FindCrossingAhead.
    EXPECT_FLOAT_EQ(CrossingYieldRule::LookAhead(0.0f), 18.0f);
    EXPECT_FLOAT_EQ(CrossingYieldRule::StopOffset(80.0f), 12.0f);
    EXPECT_FLOAT_EQ(CrossingYieldRule::LookAhead(80.0f), 55.0f);
}

TEST(CrossingYieldRule, KeepsTheNearestCrossingAheadWithinTheSideTolerance) {
    // With the front at the origin and forward along +z, a crossing's z is its distance ahead and
    // its x the offset to the side.
    const glm::vec3 front(0.0f), forward(0.0f, 0.0f, 1.0f);
    struct Case {
        const char* what;
        std::vector<glm::vec3> crossings;
        std::optional<glm::vec3> expected;
    };
    // The rows pin the edges: a distance of 0 is not ahead, exactly 5 to the side still counts,
    // and 18.5 is past the look-ahead of 18. In a tie the first entry stays, so a later one must
    // be strictly nearer to replace it.
    const Case cases[] = {
        {"level with the front", {{0, 0, 0}}, std::nullopt},
        {"behind", {{0, 0, -4}}, std::nullopt},
        {"5 m to the side", {{5, 0, 10}}, glm::vec3(5, 0, 10)},
        {"5.01 m to the side", {{5.01f, 0, 10}}, std::nullopt},
        {"beyond the look-ahead", {{0, 0, 18.5f}}, std::nullopt},
        {"the nearer of two", {{0, 0, 15}, {0, 0, 6}}, glm::vec3(0, 0, 6)},
        {"the first of two equally near", {{1, 0, 9}, {-1, 0, 9}}, glm::vec3(1, 0, 9)},
    };
    for (const auto& c : cases) {
        const auto found = CrossingYieldRule::FindCrossingAhead(c.crossings, front, forward, 18.0f);
        // Has to be an ASSERT: once both sides agree on having a value, c.expected can be
        // dereferenced whenever found can.
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.what;
        if (found) {
            EXPECT_EQ(*found, *c.expected) << c.what;
        }
    }
}

TEST(NitroService, PaysAPortionWithinAHairAndRefusesAShortfall) {
    struct Case {
        float tank, portion;
        bool paid;
        float left;
    };
    // A tank of 0.0995 is 0.0005 short of the portion, yet it pays and ends at 0 rather than below
    // it. A tank of 0.05 is refused, keeps its content and raises no event.
    for (auto [tank, portion, paid, left] : std::initializer_list<Case>{
             {10.0f, 0.1f, true, 9.9f}, {0.1f, 0.1f, true, 0.0f}, {0.0995f, 0.1f, true, 0.0f}, {0.05f, 0.1f, false, 0.05f}}) {
        Game::Runtime::Data::GameStateData state;
        state.Nitro = tank;
        Game::Runtime::Services::Currency::NitroService nitro(state);
        int raised = 0;
        auto sub = nitro.OnNitroChanged.Subscribe([&](float) { ++raised; });
        EXPECT_EQ(nitro.TryRemoveNitro(portion), paid) << tank;
        EXPECT_NEAR(nitro.Nitro(), left, 1e-6f) << tank;
        EXPECT_EQ(raised, paid ? 1 : 0) << tank;
    }
}

}  // namespace
