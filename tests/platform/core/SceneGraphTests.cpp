/*
 * Drives a scene through whole frames and checks the order of component callbacks, object
 * lifetime, reparenting and look-ups by type. Recorder components append "tag:callback" to a list
 * owned by the fixture, reached through a global pointer, and the tests compare that list with the
 * exact expected sequence. Frame runs the fixed step, start and update, late update and then the
 * destruction of marked objects, so an object passed to Destroy lives until the end of the next
 * Frame. Tests that look at one stage clear the list first.
 */
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <utility>

using namespace Engine;

namespace {
// Points at the running fixture's list. It is null outside a test, and Note then records nothing.
std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class SceneGraph : public testing::Test {
protected:
    void SetUp() override {
        g_calls = &calls;
        scene = &SceneManager::CreateScene("Test");
        // GameObject::Create takes no scene, so the active one decides where new objects go, and
        // the object counts below rely on that.
        SceneManager::SetActiveScene(scene);
    }
    void TearDown() override {
        // Unload before clearing the pointer: components that go now may still call Note, and the
        // list they write to is alive until the fixture ends.
        SceneManager::UnloadAll();
        g_calls = nullptr;
    }
    void Frame() {
        // The fixed step comes before Start, so a component added between frames gets its first
        // FixedUpdate one frame later than its first Update.
        SceneManager::RunFixedUpdate();
        SceneManager::RunStartAndUpdate();
        SceneManager::RunLateUpdate();
        SceneManager::FlushDestroyed();
    }
    std::vector<std::string> calls;
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(SceneGraph, LifecycleRunsInEngineOrder) {
    auto& go = GameObject::Create("A");
    go.AddComponent<Recorder>();
    Frame();  // not started yet when the fixed step runs
    Frame();
    go.SetActive(false);
    go.SetActive(true);
    GameObject::Destroy(&go);
    Frame();  // still updates in the frame it is destroyed in
    // Switching off and on between frames adds one OnDisable and OnEnable pair but no second Awake
    // or Start. The last frame still runs all its updates before OnDisable and OnDestroy.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                               "r:FixedUpdate", "r:Update", "r:LateUpdate", "r:OnDisable",
                                               "r:OnEnable", "r:FixedUpdate", "r:Update", "r:LateUpdate",
                                               "r:OnDisable", "r:OnDestroy"}));
}

namespace {
// Runs a piece of play from inside its own Awake and OnDestroy.
struct Spawner : Recorder {
    std::function<void()> onAwake, onDestroy;
    Spawner(std::string t, std::function<void()> awake, std::function<void()> destroy)
        : Recorder(std::move(t)), onAwake(std::move(awake)), onDestroy(std::move(destroy)) {}
    void Awake() override {
        Recorder::Awake();
        // The function is taken out of the member before it runs, so it runs at most once even if
        // the callback were entered again.
        if (auto run = std::exchange(onAwake, nullptr)) run();
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (auto run = std::exchange(onDestroy, nullptr)) run();
    }
};
}  // namespace

TEST_F(SceneGraph, ObjectsMadeAndDestroyedInsideCallbacksKeepTheEngineOrder) {
    auto& a = GameObject::Create("A");
    auto& victim = GameObject::Create("V");
    victim.AddComponent<Recorder>("v");
    Frame();
    calls.clear();
    // The handles are declared out here because the callbacks capture by reference and the second
    // one runs much later, inside a Frame.
    Handle<GameObject> kid, heir, gone(victim), ha(a);
    a.AddComponent<Spawner>(
        "a",
        [&] {
            kid = Handle<GameObject>(GameObject::Create("Kid", &a.transform()));
            kid->AddComponent<Recorder>("kid");
        },
        [&] {
            heir = Handle<GameObject>(GameObject::Create("Heir"));
            heir->AddComponent<Recorder>("heir");
            GameObject::Destroy(&victim);
        });
    // The kid is made while a's Awake is still running, so it is awake and enabled before a's own
    // OnEnable.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "kid:Awake", "kid:OnEnable", "a:OnEnable"}));
    EXPECT_EQ(scene->ObjectCount(), 3u);
    calls.clear();
    Frame();
    // Only v was started in an earlier frame, so only v gets the fixed step. The rest follows the
    // hierarchy, A with its child and then V, although v's component was added first.
    EXPECT_EQ(calls, (std::vector<std::string>{"v:FixedUpdate", "a:Start", "kid:Start", "a:Update", "kid:Update",
                                               "v:Update", "a:LateUpdate", "kid:LateUpdate", "v:LateUpdate"}));
    calls.clear();
    GameObject::Destroy(&a);
    Frame();
    // Children go first; what the last OnDestroy makes is awake at once, what it destroys goes in
    // the same end of frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:FixedUpdate", "kid:FixedUpdate", "v:FixedUpdate", "a:Update",
                                               "kid:Update", "v:Update", "a:LateUpdate", "kid:LateUpdate",
                                               "v:LateUpdate", "kid:OnDisable", "kid:OnDestroy", "a:OnDisable",
                                               "a:OnDestroy", "heir:Awake", "heir:OnEnable", "v:OnDisable",
                                               "v:OnDestroy"}));
    EXPECT_FALSE(ha);
    EXPECT_FALSE(kid);
    EXPECT_FALSE(gone);
    ASSERT_TRUE(heir);
    // A, Kid and V are gone, which leaves the object made during the destruction.
    EXPECT_EQ(scene->ObjectCount(), 1u);
    EXPECT_TRUE(scene->Owns(heir.Get()));
    calls.clear();
    Frame();
    // No FixedUpdate yet: heir had not started when the fixed step of this frame ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"heir:Start", "heir:Update", "heir:LateUpdate"}));
    // Moved out and back, it is owned by one scene at a time and still updated once a frame.
    SceneManager::DontDestroyOnLoad(*heir);
    EXPECT_FALSE(scene->Owns(heir.Get()));
    EXPECT_TRUE(SceneManager::Persistent().Owns(heir.Get()));
    SceneManager::MoveToScene(*heir, *scene);
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"heir:FixedUpdate", "heir:Update", "heir:LateUpdate"}));
    EXPECT_EQ(scene->ObjectCount(), 1u);
    EXPECT_EQ(SceneManager::Persistent().ObjectCount(), 0u);
}

TEST_F(SceneGraph, DeferredConstructionWaitsForCompletion) {
    // The third argument holds back Awake and OnEnable for this object and for what is later put
    // under it, until CompleteConstruction.
    auto& root = GameObject::Create("Template", nullptr, true);
    root.AddComponent<Recorder>("root");
    auto& child = GameObject::Create("Child", &root.transform());
    child.AddComponent<Recorder>("child");
    EXPECT_TRUE(calls.empty());
    root.CompleteConstruction();
    // Each object gets Awake and OnEnable together, parent before child, rather than all Awakes
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
}

TEST_F(SceneGraph, InactiveParentHidesChildrenAndSkipsTheirAwake) {
    auto& parent = GameObject::Create("P");
    parent.SetActive(false);
    auto& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Recorder>("child");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(calls.empty());
    // The search skips inactive objects unless true is passed, so the same component is missed
    // here and found on the next line.
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
}

TEST_F(SceneGraph, HandlesReadNullAfterTheEndOfFrameDestroy) {
    auto& go = GameObject::Create("A");
    auto& rec = go.AddComponent<Recorder>();
    Handle<GameObject> h(go);
    Handle<Recorder> hc(rec);
    GameObject::Destroy(&go);
    // Destroy only marks the object. The handle stays valid until FlushDestroyed at the end of
    // Frame.
    EXPECT_TRUE(h);
    Frame();
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(SceneGraph, ReparentingKeepsTheWorldPose) {
    auto& a = GameObject::Create("A");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetEulerAngles({0, 90, 0});
    auto& b = GameObject::Create("B");
    b.transform().SetPosition({10, 0, 5});
    b.transform().SetParent(&a.transform());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b.transform().Position(), glm::vec3(10, 0, 5), 1e-4f)));
    // Forward of a 90 degree yaw is +X, so a point 5 ahead along world +Z sits at local -X.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(b.transform().LocalPosition(), glm::vec3(-5, 0, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a.transform().Forward(), glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_EQ(a.transform().Find("B"), &b.transform());
    b.transform().SetParent(nullptr);
    // Once detached, B is a root again beside A.
    EXPECT_EQ(scene->RootObjects().size(), 2u);
}

TEST_F(SceneGraph, DontDestroyOnLoadSurvivesUnload) {
    auto& keep = GameObject::Create("Keep");
    GameObject::Create("Child", &keep.transform());
    GameObject::Create("Lose");
    SceneManager::DontDestroyOnLoad(keep);
    Handle<GameObject> h(keep);
    SceneManager::UnloadScene(*scene);
    ASSERT_TRUE(h);
    EXPECT_EQ(&h->scene(), &SceneManager::Persistent());
    // The child went along with its parent, so two objects persist, and "Lose" went with its
    // scene.
    EXPECT_EQ(SceneManager::Persistent().ObjectCount(), 2u);
}

TEST(Euler, RoundTripsThroughQuaternions) {
    // The comparison is per component without wrapping, so the conversion has to give back the
    // same form of each angle: 350 must not return as -10, nor 300 as -60.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(45, 0, 350), glm::vec3(300, 120, 15)}) {
        const glm::vec3 back = QuatToEuler(EulerToQuat(e));
        EXPECT_TRUE(glm::all(glm::epsilonEqual(back, e, 1e-2f))) << e.x << " " << e.y << " " << e.z;
    }
}

namespace {
struct IHasValue {
    virtual ~IHasValue() = default;
    virtual int Value() const = 0;
};
// Has a vtable and three doubles, so that bases listed after it do not start at the address of the
// whole object. A look-up that reused the object's address without adjusting it would then return
// a wrong pointer.
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {1, 2, 3};
};
// The interface sits at a different offset in each type, and not at all in the last.
struct ValueFirst : IHasValue, Component {
    int Value() const override { return 1; }
};
struct ValueLast : Padding, Component, IHasValue {
    int Value() const override { return 2; }
};
// Registered as a type of its own, yet it must also be found when its base ValueLast is asked for.
struct ValueLastChild : ValueLast {
    int Value() const override { return 3; }
};
struct NoValue : Padding, Component {};
// Types first added once the look-ups above have been asked, so that the kept casts grow.
template <int N>
struct LateValue : Padding, Component, IHasValue {
    int Value() const override { return 10 + N; }
};
}  // namespace

// Look-ups by type remember each component type's cast: asked again and again, across objects
// and types, they must keep returning the right object at the right address.
TEST_F(SceneGraph, LookUpsByTypeFindInterfacesAtAnyOffsetEveryTime) {
    auto& a = GameObject::Create("A");
    auto& none = a.AddComponent<NoValue>();
    auto& last = a.AddComponent<ValueLast>();
    auto& b = GameObject::Create("B", &a.transform());
    auto& first = b.AddComponent<ValueFirst>();
    auto& child = b.AddComponent<ValueLastChild>();
    // The first round may have to work out the casts, and the later rounds must get the same
    // answers from what was remembered.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(a.GetComponent<IHasValue>(), static_cast<IHasValue*>(&last));
        EXPECT_EQ(a.GetComponent<IHasValue>()->Value(), 2);
        // Both components on b offer the interface; the one added first wins. The same rule makes
        // NoValue the answer for Padding on a.
        EXPECT_EQ(b.GetComponent<IHasValue>(), static_cast<IHasValue*>(&first));
        EXPECT_EQ(b.GetComponent<ValueLast>(), static_cast<ValueLast*>(&child));
        EXPECT_EQ(a.GetComponent<ValueLast>(), &last);
        EXPECT_EQ(a.GetComponent<NoValue>(), &none);
        EXPECT_EQ(b.GetComponent<NoValue>(), nullptr);
        EXPECT_EQ(a.GetComponent<Padding>(), static_cast<Padding*>(&none));
        const auto values = a.GetComponentsInChildren<IHasValue>();
        ASSERT_EQ(values.size(), 3u);
        // Packs the order into one number: 2 from the parent, then 1 and 3 from the child object
        // in the order they were added, gives 213.
        EXPECT_EQ(values[0]->Value() * 100 + values[1]->Value() * 10 + values[2]->Value(), 213);
    }
    auto& late = GameObject::Create("Late");
    // The fold adds LateValue<0> to LateValue<39> in order, forty distinct component types. The
    // first match for the interface is therefore 10 + 0, and the last type answers 10 + 39 = 49.
    auto addLate = [&]<int... N>(std::integer_sequence<int, N...>) { (late.AddComponent<LateValue<N>>(), ...); };
    addLate(std::make_integer_sequence<int, 40>{});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(late.GetComponent<IHasValue>()->Value(), 10);
        EXPECT_EQ(late.GetComponent<LateValue<39>>()->Value(), 49);
        EXPECT_EQ(late.GetComponent<NoValue>(), nullptr);
        EXPECT_EQ(late.GetComponents<IHasValue>().size(), 40u);
        EXPECT_EQ(a.GetComponent<IHasValue>(), static_cast<IHasValue*>(&last)) << "rows kept from before still read";
        EXPECT_EQ(b.GetComponent<NoValue>(), nullptr);
    }
}
