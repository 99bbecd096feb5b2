// The frame phases call only what overrides them, in hierarchy order, and a pass walks what was
// live when it began: what joins during a pass waits for the next one, what leaves is skipped.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace Engine;

namespace {
// Components reach the running test's log through this pointer. While it is null, notes are
// dropped.
std::vector<std::string>* g_calls = nullptr;

struct Ticker : Component {
    std::string tag;
    std::function<void()> onUpdate;
    explicit Ticker(std::string t) : tag(std::move(t)) {}
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The action is moved out before it runs, so it happens once only, and the local copy
        // stays alive even if the action destroys this component.
        if (auto run = std::exchange(onUpdate, nullptr)) run();
    }
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(tag + ":" + what);
    }
};
// The override is protected here and private in the next type, to show that access does not hide
// it from the phase check.
struct OnlyLate : Component {
protected:
    void LateUpdate() override {}
};
class PrivateFixed final : public Component {
    void FixedUpdate() override {}
};
// Awake is not one of the frame phases, so overriding it alone leaves the mask at zero.
struct Plain : Component {
    void Awake() override {}
};
struct DerivedFromTicker : Ticker {
    DerivedFromTicker() : Ticker("d") {}
};
// The masks are worked out at compile time from what a type overrides, including overrides it
// inherits, as the type derived from Ticker shows. A bit missing here would mean a component whose
// phase is silently not called.
static_assert(Component::PhasesOf<Plain>() == 0);
static_assert(Component::PhasesOf<Component>() == 0);
static_assert(Component::PhasesOf<OnlyLate>() == Component::LateUpdatePhase);
static_assert(Component::PhasesOf<PrivateFixed>() == Component::FixedUpdatePhase);
static_assert(Component::PhasesOf<Ticker>() == (Component::StartPhase | Component::UpdatePhase));
static_assert(Component::PhasesOf<DerivedFromTicker>() == (Component::StartPhase | Component::UpdatePhase));

class FramePhases : public testing::Test {
public:
    void SetUp() override {
        g_calls = &calls;
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Phases"));
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        g_calls = nullptr;
    }
    // Runs the phases directly, without hooks or a time step. The flush comes last, so something
    // marked for destruction during the frame still gets its update in it.
    static void Frame() {
        SceneManager::RunFixedUpdate();
        SceneManager::RunStartAndUpdate();
        SceneManager::RunLateUpdate();
        SceneManager::FlushDestroyed();
    }
    Ticker& Make(const std::string& name, GameObject* parent = nullptr) {
        auto& g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        return g.AddComponent<Ticker>(name);
    }
    std::vector<std::string> calls;
};
}  // namespace

// Random edits between frames; each frame must update exactly the enabled components of active
// objects, depth first in hierarchy order, like a walk over the whole tree would.
TEST_F(FramePhases, UpdateOrderMatchesAWalkOfTheTreeAfterAnyEdit) {
    // The fixed seed makes a failing step come back on the next run.
    std::mt19937 rng(11);
    // Gives an index from 0 to n - 1, so n must be at least 1: zero would wrap around to a huge
    // upper bound.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // These are plain pointers into the scene. An edit that destroys something must also take it
    // out of these lists, or a later pick would use a dead object.
    std::vector<GameObject*> objects;
    std::vector<Ticker*> tickers;
    int made = 0;
    auto makeOne = [&] {
        GameObject* parent = objects.empty() || pick(3) == 0 ? nullptr : objects[pick(objects.size())];
        auto& t = Make("T" + std::to_string(made++), parent);
        if (pick(3) == 0) t.gameObject().AddComponent<Plain>();  // no phase: never in a list
        objects.push_back(&t.gameObject());
        tickers.push_back(&t);
    };
    std::vector<GameObject*> deferred;  // made with deferAwake, not completed yet
    for (int i = 0; i < 20; ++i) makeOne();
    Frame();

    for (int step = 0; step < 400; ++step) {
        // Several edits share one frame, so their combined effect on the update lists is tested
        // too.
        for (int e = 0; e < 3; ++e) {
            GameObject& g = *objects[pick(objects.size())];
            switch (pick(11)) {
                case 0: g.SetActive(!g.ActiveSelf()); break;
                case 1: {
                    Ticker& t = *tickers[pick(tickers.size())];
                    t.SetEnabled(!t.Enabled());
                    break;
                }
                // The pick may be the object itself or one below it. That needs no special case,
                // because the expected order is read from the tree as it stands after the edits.
                case 2: g.transform().SetParent(pick(4) == 0 ? nullptr : &objects[pick(objects.size())]->transform()); break;
                case 3: g.transform().SetSiblingIndex(static_cast<int>(pick(3))); break;
                case 4: makeOne(); break;
                // A second ticker on the same object, with its own tag, so the order of components
                // within an object is checked as well.
                case 5: tickers.push_back(&g.AddComponent<Ticker>(g.Name() + "+")); break;
                case 6:
                    if (objects.size() > 8) {
                        // Gone with its children: forget them all.
                        std::vector<GameObject*> gone;
                        // The list has to include g itself, so this counts on IsChildOf being true
                        // for the object it is asked about.
                        for (GameObject* o : objects)
                            if (o->transform().IsChildOf(g.transform())) gone.push_back(o);
                        // Must happen before the destruction below, since it still reads each
                        // ticker's object.
                        std::erase_if(tickers, [&](Ticker* t) {
                            return std::find(gone.begin(), gone.end(), &t->gameObject()) != gone.end();
                        });
                        auto isGone = [&](GameObject* o) { return std::find(gone.begin(), gone.end(), o) != gone.end(); };
                        std::erase_if(objects, isGone);
                        std::erase_if(deferred, isGone);
                        GameObject::DestroyImmediate(&g);
                    }
                    break;
                case 7: {
                    // Waits, with what is added below it meanwhile, until its construction completes.
                    auto& d = GameObject::Create("D" + std::to_string(made), pick(2) ? &g.transform() : nullptr, true);
                    tickers.push_back(&d.AddComponent<Ticker>("D" + std::to_string(made++)));
                    objects.push_back(&d);
                    deferred.push_back(&d);
                    break;
                }
                case 8:
                    if (!deferred.empty()) {
                        const size_t i = pick(deferred.size());
                        // Completion comes in random order, so a child can be finished while its
                        // parent still waits; it then stays out of the updates until the parent is
                        // done too.
                        deferred[i]->CompleteConstruction();
                        deferred.erase(deferred.begin() + static_cast<std::ptrdiff_t>(i));
                    }
                    break;
                case 9:
                    // Goes at the end of the frame, after this frame's update.
                    if (tickers.size() > 4) {
                        const size_t i = pick(tickers.size());
                        GameObject::Destroy(tickers[i]);
                        // Forgotten now so that later edits leave it alone. The walk below still
                        // counts it, because it reads the object's own component list.
                        tickers.erase(tickers.begin() + static_cast<std::ptrdiff_t>(i));
                    }
                    break;
                default: break;  // a frame with no edit
            }
        }
        std::vector<std::string> expected;
        auto walk = [&](auto& self, GameObject& o) -> void {
            // An inactive or unfinished object hides everything below it, so the walk stops here
            // and does not visit the children.
            if (!o.ActiveSelf() || o.IsUnderConstruction()) return;
            // An object's own components come before those of its children, and the cast passes
            // over components that are not tickers.
            for (auto& c : o.Components())
                if (auto* t = dynamic_cast<Ticker*>(c.get()); t && t->Enabled()) expected.push_back(t->tag + ":Update");
            for (auto* child : o.transform().Children()) self(self, child->gameObject());
        };
        for (auto* root : SceneManager::ActiveScene()->RootObjects()) walk(walk, *root);

        calls.clear();
        Frame();
        // The walk predicts updates only, while Start appears just in the frame where a component
        // first runs, so those notes are dropped.
        std::erase_if(calls, [](const std::string& c) { return c.ends_with(":Start"); });
        // Stops at the first difference, because each later step builds on the same tree.
        ASSERT_EQ(calls, expected) << "after step " << step;
    }
}

TEST_F(FramePhases, APassWalksWhatWasLiveWhenItBegan) {
    struct Case {
        const char* what;
        // Called from the first component's Update in the second frame; `later` comes after it.
        std::function<void(GameObject& later, Ticker& laterTicker, FramePhases& test)> edit;
        std::vector<std::string> secondFrame, thirdFrame;
    };
    const std::vector<Case> cases = {
        {"a later one is disabled",
         [](GameObject&, Ticker& t, FramePhases&) { t.SetEnabled(false); },
         {"a:Update"},
         {"a:Update"}},
        {"a later one is deactivated through its parent",
         [](GameObject& later, Ticker&, FramePhases&) { later.transform().Parent()->gameObject().SetActive(false); },
         {"a:Update"},
         {"a:Update"}},
        {"a later one is destroyed at once",
         [](GameObject& later, Ticker&, FramePhases&) { GameObject::DestroyImmediate(&later); },
         {"a:Update"},
         {"a:Update"}},
        {"a later one is destroyed at the end of the frame",
         [](GameObject& later, Ticker&, FramePhases&) { GameObject::Destroy(&later); },
         {"a:Update", "b:Update"},
         {"a:Update"}},
        {"a later one is disabled and enabled again",
         [](GameObject&, Ticker& t, FramePhases&) {
             // Switching off and on within the pass leaves it live by the time its turn comes, so
             // it keeps its place and is not held back like a new one.
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         {"a:Update", "b:Update"},
         {"a:Update", "b:Update"}},
        {"a new one is made",
         [](GameObject&, Ticker&, FramePhases& test) { test.Make("n"); },
         {"a:Update", "b:Update"},
         {"n:Start", "a:Update", "b:Update", "n:Update"}},
        {"a component is added to a later object",
         [](GameObject& later, Ticker&, FramePhases&) { later.AddComponent<Ticker>("b2"); },
         {"a:Update", "b:Update"},
         {"b2:Start", "a:Update", "b:Update", "b2:Update"}},
        {"a later one moves to the front",
         [](GameObject& later, Ticker&, FramePhases&) {
             // It must become a root first, since the sibling order is counted among objects with
             // the same parent. The running pass keeps the old order, and the next one has b in
             // front.
             later.transform().SetParent(nullptr);
             later.transform().SetAsFirstSibling();
         },
         {"a:Update", "b:Update"},
         {"b:Update", "a:Update"}},
    };
    for (auto& c : cases) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Phases"));
        Ticker& a = Make("a");
        // Has no ticker of its own; it gives b a parent that can be switched off.
        auto& holder = GameObject::Create("holder");
        Ticker& b = Make("b", &holder);
        // Uses up the Start calls, so the second frame's log holds only what the edit causes.
        Frame();
        // Ticker notes its update before running this, so "a:Update" comes first in the second
        // frame whatever the edit does.
        a.onUpdate = [&] { c.edit(b.gameObject(), b, *this); };
        calls.clear();
        Frame();
        EXPECT_EQ(calls, c.secondFrame) << c.what;
        calls.clear();
        Frame();
        EXPECT_EQ(calls, c.thirdFrame) << c.what;
    }
}

TEST_F(FramePhases, HooksAddedOrRemovedWhileTheirPhaseRunsWaitForTheNextFrame) {
    std::vector<std::string> log;
    int second = 0;
    int third = 0;
    // Registered first but sorted last by its order of 2, so the log shows that the order number
    // decides and not the time of adding.
    third = FrameLoop::AddHook(FramePhase::Update, [&] { log.push_back("third"); }, 2);
    FrameLoop::AddHook(FramePhase::Update, [&] {
        log.push_back("first");
        // Makes the edit happen in the first frame only, which relies on AddHook returning an id
        // other than zero.
        if (second == 0) {
            // A new hook sorted before this one, and the removal of a later one.
            second = FrameLoop::AddHook(FramePhase::Update, [&] { log.push_back("zero"); }, -1);
            FrameLoop::RemoveHook(third);
        }
    }, 0);
    FrameLoop::AddHook(FramePhase::Update, [&] { log.push_back("one"); }, 1);
    FrameLoop::RunFrame(1.0f / 60.0f);
    // The removed hook is skipped in the same frame, as its turn had not come yet, while the added
    // one is missing although it sorts first. In the next frame it leads with its order of -1.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "one"}));
    log.clear();
    FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "first", "one"}));
}
