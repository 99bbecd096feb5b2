/*
 * Checks that a template, whether described in JSON or built by code, becomes a live object tree
 * in the right order: build, inject dependencies, then wake. Small probe components write their
 * lifecycle calls to a shared journal, and the tests compare it with the expected sequence. The
 * fixture registers those components by name, binds a Wallet in a container and supplies the
 * active scene. Other tests cover world placement, one-time reporting of bad input, clean-up after
 * a failed injection, and preparing a template ahead of use.
 */
#include "platform/core/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Templates.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace Engine;

namespace {

// Points at the running fixture's journal and is null between tests. It is global because
// components are created by the engine and have no way to reach the fixture.
std::vector<std::string>* g_journal = nullptr;

void Note(const std::string& line) {
    if (g_journal) g_journal->push_back(line);
}

struct Wallet {
    int Coins = 5;
};

// Records the order of injection and wake-up, and what it could see in Awake.
struct Probe : Component {
    // The starting values cannot pass for real results: a wallet holds 5 coins and the tests place
    // objects elsewhere, so an Awake that did not run or ran too early shows up.
    Wallet* wallet = nullptr;
    int coinsSeenInAwake = -1;
    glm::vec3 positionSeenInAwake{-1.0f};
    // Keeps the address of the injected object, not a copy, so the wallet has to outlive the
    // probe.
    void Construct(Wallet& w) {
        wallet = &w;
        Note("Construct " + gameObject().Name());
    }
    RAILTRIP_INJECT(Construct)
    void Awake() override {
        // Without injection the wallet is still null here, and -1 is recorded instead of crashing.
        coinsSeenInAwake = wallet ? wallet->Coins : -1;
        positionSeenInAwake = transform().Position();
        Note("Awake " + gameObject().Name());
    }
    void OnEnable() override { Note("OnEnable " + gameObject().Name()); }
};

// The macro lists the members that JSON may set, and the keys are the member names exactly as
// spelled, such as "Speed".
struct Spinner : Component {
    float Speed = 0.0f;
    std::string Label;
    std::vector<int> Steps;
    RAILTRIP_FIELDS(Spinner, Speed, Label, Steps)
    void OnEnable() override { Note("OnEnable Spinner " + gameObject().Name()); }
};

// Has no field list, so its JSON is read by the function given at registration.
struct Badge : Component {
    std::string Text;
};

class TemplateInstancing : public testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        scene = &SceneManager::CreateScene("Test");
        SceneManager::SetActiveScene(scene);
        // The string is what a component's "type" in JSON must match.
        ComponentRegistry::Register<Probe>("Probe");
        ComponentRegistry::Register<Spinner>("Spinner");
        // A custom reader chooses its own keys: lower-case "text" fills Text, and a missing key
        // gives "?".
        ComponentRegistry::Register<Badge>("Badge", [](Badge& b, const Json::Value& fields) {
            b.Text = fields.value("text", std::string("?"));
        });
        // Binds this very object, which lets a test compare an injected pointer with &wallet.
        container.BindInstance(wallet);
        container.Build();
    }
    void TearDown() override {
        container.Dispose();
        FrameLoop::ClearHooks();
        SceneManager::UnloadAll();
        // Cleared last, so that notes made while the scenes unload still reach a live vector, and
        // cleared at all because the journal is destroyed with the fixture.
        g_journal = nullptr;
    }
    // Parses a description under the given name. ASSERT macros need a void function, so a failed
    // parse is recorded with EXPECT and an empty template is returned to let the test run on.
    static ObjectTemplate Make(const char* json, std::string name = "Test") {
        auto parsed = ObjectTemplate::Parse(json, std::move(name));
        EXPECT_TRUE(parsed.has_value());
        return parsed.value_or(ObjectTemplate());
    }

    std::vector<std::string> journal;
    Scene* scene = nullptr;
    Wallet wallet;
    Di::Container container{nullptr, "test"};
};

// Compares each component within 0.0001, which absorbs the rounding of rotations and parent
// transforms.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

}  // namespace

TEST_F(TemplateInstancing, JsonDescriptionBuildsTheHierarchyAndFillsComponents) {
    const auto train = Make(R"({
        "name": "Train", "tag": "Player", "layer": 3,
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": [ { "type": "Spinner", "Speed": 45.5, "Label": "it's \"fast\"", "Steps": [1, 2] },
                        { "type": "Badge", "text": "VIP" },
                        { "type": "Spinner", "enabled": false } ],
        "children": [
            { "name": "Body", "children": [ { "name": "Door_L", "position": [-1, 0, 0] } ] },
            { "name": "Smoke", "active": false, "layer": 5 }
        ] })");
    GameObject& parent = GameObject::Create("World");
    GameObject& root = Templates::Instantiate(train, &parent.transform());

    EXPECT_EQ(root.Name(), "Train");
    EXPECT_EQ(root.transform().Parent(), &parent.transform());
    EXPECT_EQ(root.Tag(), "Player");
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_TRUE(Near(root.transform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(root.transform().Forward(), {1, 0, 0})) << "90 degrees about Y turns +Z to +X";
    EXPECT_TRUE(Near(root.transform().LocalScale(), {2, 2, 2}));

    // Two entries of one type make two components, kept in the order they are listed. The size is
    // asserted first because both are indexed below.
    auto spinners = root.GetComponents<Spinner>();
    ASSERT_EQ(spinners.size(), 2u);
    // Exact comparison works because 45.5 has an exact binary form.
    EXPECT_EQ(spinners[0]->Speed, 45.5f);
    EXPECT_EQ(spinners[0]->Label, "it's \"fast\"");
    EXPECT_EQ(spinners[0]->Steps, (std::vector<int>{1, 2}));
    EXPECT_TRUE(spinners[0]->Enabled());
    EXPECT_FALSE(spinners[1]->Enabled());
    ASSERT_NE(root.GetComponent<Badge>(), nullptr);
    EXPECT_EQ(root.GetComponent<Badge>()->Text, "VIP");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnEnable Spinner Train"), 1) << "the disabled one never enables";

    // Find accepts a slash-separated path, here reaching a grandchild.
    Transform* door = root.transform().Find("Body/Door_L");
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(Near(door->LocalPosition(), {-1, 0, 0}));
    ASSERT_EQ(root.transform().ChildCount(), 2u);
    // Children keep the order of the description, so index 1 is Smoke.
    GameObject& smoke = root.transform().GetChild(1)->gameObject();
    EXPECT_EQ(smoke.Name(), "Smoke");
    EXPECT_FALSE(smoke.ActiveSelf());
    EXPECT_EQ(smoke.Layer(), 5);
    // The tag is not inherited: the root is "Player", while a child that names none gets the
    // default.
    EXPECT_EQ(smoke.Tag(), "Untagged");
}

TEST_F(TemplateInstancing, DependenciesArriveBeforeAwakeAndReachInactiveChildren) {
    // The same tree is made twice, once from JSON and once by code, so that both kinds of template
    // are held to one order of events.
    const auto fromJson = Make(R"({ "name": "Station", "components": [ { "type": "Probe" } ],
        "children": [ { "name": "Hidden", "active": false, "components": [ { "type": "Probe" } ] } ] })");
    const ObjectTemplate fromCode("Station", [](GameObject& root) {
        root.SetName("Station");
        root.AddComponent<Probe>();
        GameObject& hidden = GameObject::Create("Hidden", &root.transform());
        hidden.SetActive(false);
        hidden.AddComponent<Probe>();
    });
    for (const ObjectTemplate* source : {&fromJson, &fromCode}) {
        SCOPED_TRACE(source->Description() ? "json" : "code");
        // Drops the notes of the previous pass, since the journal is compared as a whole.
        journal.clear();
        GameObject& root = Templates::Instantiate(*source, nullptr, &container);
        // Both objects are injected before the first Awake, so a component may use dependencies on
        // other objects when it wakes. Hidden is injected although it is inactive, but does not
        // wake yet.
        EXPECT_EQ(journal, (std::vector<std::string>{"Construct Station", "Construct Hidden", "Awake Station",
                                                      "OnEnable Station"}));
        EXPECT_EQ(root.GetComponent<Probe>()->coinsSeenInAwake, 5);

        GameObject& hidden = root.transform().GetChild(0)->gameObject();
        Probe* hiddenProbe = hidden.GetComponent<Probe>();
        EXPECT_EQ(hiddenProbe->wallet, &wallet);
        // Activation wakes the object now, long after Instantiate returned, and the wallet it was
        // given then is still in place.
        hidden.SetActive(true);
        EXPECT_EQ(hiddenProbe->coinsSeenInAwake, 5);
    }
}

TEST_F(TemplateInstancing, InstantiateAtPlacesTheRootInTheWorldBeforeAwake) {
    // The template's own position differs from the requested one, so the checks show that the
    // caller's placement wins.
    const auto coin = Make(R"({ "name": "Coin", "position": [7, 7, 7], "components": [ { "type": "Probe" } ] })");
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({1, 2, 3});
    const glm::quat facingLeft = LookRotation({-1, 0, 0});
    GameObject& root = Templates::InstantiateAt(coin, {10, 0, 0}, facingLeft, &parent.transform(), &container);
    // World position as Awake saw it, which proves that placement came first and was not corrected
    // afterwards.
    EXPECT_TRUE(Near(root.GetComponent<Probe>()->positionSeenInAwake, {10, 0, 0}));
    // The parent is only moved, so local is world minus parent: 10 - 1 = 9, 0 - 2 = -2, 0 - 3 =
    // -3.
    EXPECT_TRUE(Near(root.transform().LocalPosition(), {9, -2, -3}));
    EXPECT_TRUE(Near(root.transform().Forward(), {-1, 0, 0}));
}

TEST_F(TemplateInstancing, UnknownTypesAndFieldsAreReportedOnceAndTheRestBuilds) {
    LogCapture log;
    const auto depot = Make(R"({ "name": "Depot", "components": [
        { "type": "Rocket" }, { "type": "Spinner", "Sped": 3, "Speed": 2 }, { "Speed": 1 } ] })",
                            "templates/Depot");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the entry without a type is refused when read";
    // Clears the error logged while parsing, so the counts below cover instantiation alone.
    log.Clear();

    // The same template is instantiated three times to show that its problems are logged once, not
    // once per instance. The unknown type and field do not stop the valid Speed from being
    // applied.
    for (int i = 0; i < 3; ++i) {
        GameObject& root = Templates::Instantiate(depot, nullptr, &container);
        ASSERT_NE(root.GetComponent<Spinner>(), nullptr) << i;
        EXPECT_EQ(root.GetComponent<Spinner>()->Speed, 2.0f) << i;
    }
    // One error for the unknown type and, further down, one warning for the unknown field, across
    // all three instances.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining("'Rocket'"), 1u);
    EXPECT_TRUE(log.Contains("templates/Depot")) << "the lines name the template";
    EXPECT_EQ(log.CountContaining("'Sped'"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(TemplateInstancing, ValuesOfTheWrongShapeWarnAndKeepDefaults) {
    struct Case { const char* json; const char* key; };
    // Each description has one fault: too few numbers, a string for a vector, a number for a
    // boolean, a fraction for a whole number, an object for a list, or an unknown key.
    for (auto c : std::initializer_list<Case>{{R"({ "position": [1, 2] })", "'position'"},
                                              {R"({ "scale": "big" })", "'scale'"},
                                              {R"({ "active": 0 })", "'active'"},
                                              {R"({ "layer": 1.5 })", "'layer'"},
                                              {R"({ "children": {} })", "'children'"},
                                              {R"({ "colour": "red" })", "'colour'"}}) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        // The template is a temporary that is gone after this statement, while the instance is
        // still used below.
        GameObject& root = Templates::Instantiate(Make(c.json, "Plain"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(c.key));
        // With no "name" in the description, the root takes the name passed to Make.
        EXPECT_EQ(root.Name(), "Plain");
        EXPECT_TRUE(root.ActiveSelf());
        EXPECT_EQ(root.Layer(), 0);
        EXPECT_TRUE(Near(root.transform().LocalPosition(), {0, 0, 0}));
        EXPECT_TRUE(Near(root.transform().LocalScale(), {1, 1, 1}));
        EXPECT_EQ(root.transform().ChildCount(), 0u);
    }
    LogCapture log;
    // Valid JSON whose top level is not an object is refused just like text that does not parse,
    // with one error each.
    EXPECT_FALSE(ObjectTemplate::Parse("[1, 2]", "List").has_value());
    EXPECT_FALSE(ObjectTemplate::Parse("{ nope", "Broken").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(TemplateInstancing, MissingBindingThrowsAndLeavesNothingBehind) {
    // Nothing binds this type in the container, so resolving it has to fail.
    struct Other {};
    struct NeedsOther : Component {
        void Construct(Other&) {}
        RAILTRIP_INJECT(Construct)
    };
    // The failing component sits on a child, so the clean-up has to remove the parent built before
    // it as well.
    const ObjectTemplate needy("Needy", [](GameObject& root) {
        GameObject::Create("Child", &root.transform()).AddComponent<NeedsOther>();
    });
    const size_t before = scene->ObjectCount();
    // Injection fails after the tree has been built, and the exception reaches the caller only
    // once that tree is gone from the scene.
    EXPECT_THROW(Templates::Instantiate(needy, nullptr, &container), Di::ResolveError);
    EXPECT_EQ(scene->ObjectCount(), before);
    EXPECT_TRUE(scene->RootObjects().empty());
}

// Preparing a code-built template runs its builder once and leaves nothing behind: no object in
// any scene and no lifecycle call (a Probe would note its Awake and OnEnable), so what it shares
// is made without anything starting to live.
TEST_F(TemplateInstancing, PrepareRunsTheBuilderOnceAndWakesNothing) {
    int built = 0;
    // The builder captures the counter by reference, so built has to outlive the template.
    const ObjectTemplate coded("Coded", [&built](GameObject& root) {
        ++built;
        root.AddComponent<Probe>();
        GameObject::Create("Child", &root.transform()).AddComponent<Probe>();
    });
    const size_t before = scene->ObjectCount();
    // The persistent scene is counted as well, so an object left there instead of in the active
    // scene would be noticed.
    const size_t persistentBefore = SceneManager::Persistent().ObjectCount();
    Templates::Prepare(coded);
    EXPECT_EQ(built, 1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(scene->ObjectCount(), before);
    EXPECT_EQ(SceneManager::Persistent().ObjectCount(), persistentBefore);
    // The next scene registers it again: what it shares is made already.
    Templates::Prepare(coded);
    EXPECT_EQ(built, 1);
    // A described template has nothing to make ahead.
    Templates::Prepare(Make(R"({"name": "Described", "components": [{"type": "Probe"}]})"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(SceneManager::Persistent().ObjectCount(), persistentBefore);
}
