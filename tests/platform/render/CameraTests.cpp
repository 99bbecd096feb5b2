/*
 * Checks how cameras map between world and screen, and which camera counts as the main one.
 * Projections are compared with known pixels, with their own inverse and with a calculation
 * repeated from scratch; the main camera is compared with a plain search over the scenes. The
 * tests that change things do so step by step on the same objects, so each step starts from the
 * state the earlier ones left. Every test runs in a new active scene, and all scenes are unloaded
 * after it.
 */
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using namespace Engine;

namespace {

class CameraProjection : public testing::Test {
protected:
    void SetUp() override {
        scene = &SceneManager::CreateScene("CameraTest");
        SceneManager::SetActiveScene(scene);
    }
    // Camera::Main looks across the loaded scenes, so a camera left behind here could become the
    // answer in the next test.
    void TearDown() override { SceneManager::UnloadAll(); }
    Camera& MakeCamera(glm::vec3 position, glm::vec3 lookAt, std::string tag = "Untagged") {
        auto& go = GameObject::Create("Camera");
        go.SetTag(std::move(tag));
        // The position comes first because LookAt aims at a point: moving the camera afterwards
        // would leave it facing past the target.
        go.transform().SetPosition(position);
        go.transform().LookAt(lookAt);
        return go.AddComponent<Camera>();
    }
    Scene* scene = nullptr;
};

TEST_F(CameraProjection, ScreenAxesFollowTheCamera) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    const glm::vec2 screen{540, 960};
    // A point straight ahead lands in the middle of the screen, 540 / 2 and 960 / 2, and z carries
    // its distance along the view, not a normalised depth.
    const glm::vec3 ahead = camera.WorldToScreenPoint({0, 0, 10}, screen);
    EXPECT_NEAR(ahead.x, 270.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 480.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}, screen).x, 270.0f);  // +X is screen right
    EXPECT_LT(camera.WorldToScreenPoint({0, 1, 10}, screen).y, 480.0f);  // +Y is up: smaller y
    // The top edge of the vertical field of view is row 0.
    const float top = std::tan(glm::radians(camera.FieldOfView * 0.5f)) * 10.0f;
    // At depth 10 this height gives a normalised y of 1, and (1 - 1) * 0.5 * 960 is row 0.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, top, 10}, screen).y, 0.0f, 1e-2f);
}

TEST_F(CameraProjection, WorldToScreenToRayComesBackToThePoint) {
    Camera& camera = MakeCamera({4, 7, -9}, {1, 0, 3});
    camera.FieldOfView = 45.0f;
    const glm::vec2 screen{540, 960};
    for (glm::vec3 world : {glm::vec3(1, 0, 3), glm::vec3(-3, 2, 8), glm::vec3(6, -1, 0.5f), glm::vec3(0, 5, 20)}) {
        const glm::vec3 s = camera.WorldToScreenPoint(world, screen);
        ASSERT_GT(s.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay({s.x, s.y}, screen);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
        // The dot product is a distance along the ray only because Direction has length 1, as
        // checked above. The closest point on the ray must then be the world point itself.
        const float along = glm::dot(world - ray.Origin, ray.Direction);
        const glm::vec3 closest = ray.GetPoint(along);
        EXPECT_LT(glm::length(closest - world), 1e-3f) << world.x << "," << world.y << "," << world.z;
        const glm::vec3 back = camera.ScreenToWorldPoint(s, screen);
        EXPECT_LT(glm::length(back - world), 1e-3f);
    }
    // The ray starts on the near plane.
    const Ray centre = camera.ScreenPointToRay({270, 480}, screen);
    // This holds for the centre pixel only: towards the edges the near plane is farther from the
    // camera than NearClipPlane.
    EXPECT_NEAR(glm::length(centre.Origin - camera.transform().Position()), camera.NearClipPlane, 1e-4f);
}

TEST_F(CameraProjection, MainPrefersTheTaggedEnabledCamera) {
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 1});
    // The tagged camera is made second, so the tag has to win over hierarchy order. Disabling the
    // component and then deactivating the other object covers both ways a camera drops out.
    Camera& tagged = MakeCamera({0, 0, 0}, {0, 0, 1}, "MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The main camera by the rule itself: the first enabled camera in hierarchy order over the loaded
// scenes that is tagged "MainCamera", else the first enabled one.
Camera* SearchedMain() {
    Camera* first = nullptr;
    for (auto* camera : SceneManager::FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        // Only a fallback: the loop goes on, since a tagged camera may still follow. This relies
        // on FindObjectsOfType returning hierarchy order.
        if (!first) first = camera;
    }
    return first;
}

// Every change that can alter the answer, one after another: the answer always equals the search
// over the scenes, including where several cameras qualify and hierarchy order decides.
TEST_F(CameraProjection, MainFollowsEveryChangeAsTheSearchDoes) {
    Camera& a = MakeCamera({0, 0, 0}, {0, 0, 1});
    auto& holder = GameObject::Create("Holder");
    // b sits under a holder so that it can be switched off through its parent while its own object
    // stays active.
    Camera* b = &GameObject::Create("B", &holder.transform()).AddComponent<Camera>();
    Scene* other = nullptr;
    Camera* c = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and can't be reordered: c exists only once the later scene is
    // made, and b is gone after its destruction. The winner runs a, b, a, b, a, b, a, a, c, b, c,
    // a and finally none.
    const std::vector<Step> steps{
        {"two untagged: the first in hierarchy order", [] {}},
        {"the second tagged", [&] { b->gameObject().SetTag("MainCamera"); }},
        {"the tagged one's parent switched off", [&] { holder.SetActive(false); }},
        {"and on again", [&] { holder.SetActive(true); }},
        {"both tagged: hierarchy order", [&] { a.gameObject().SetTag("MainCamera"); }},
        {"the first moved below the second", [&] { a.transform().SetParent(&holder.transform()); }},
        {"the second disabled", [&] { b->SetEnabled(false); }},
        {"retagged away", [&] { a.gameObject().SetTag("Untagged"); }},
        {"a tagged camera in a scene loaded later",
         [&] {
             other = &SceneManager::CreateScene("Other");
             c = &GameObject::CreateIn(*other, "C").AddComponent<Camera>();
             c->gameObject().SetTag("MainCamera");
         }},
        {"the second enabled again: both tagged, the first scene's first", [&] { b->SetEnabled(true); }},
        {"the second destroyed", [&] {
             // Destroyed at once, because Main is compared right after the step.
             GameObject::DestroyImmediate(&b->gameObject());
             b = nullptr;
         }},
        {"the later scene unloaded", [&] {
             SceneManager::UnloadScene(*other);
             c = nullptr;
         }},
        {"the last one destroyed", [&] { GameObject::DestroyImmediate(&a.gameObject()); }},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(Camera::Main(), SearchedMain()) << step.what;
    }
    EXPECT_EQ(Camera::Main(), nullptr);
}

// A scene on its way out is no longer searched: its camera is not the main one for the callbacks
// its own objects run as they go.
TEST_F(CameraProjection, AnUnloadingScenesCameraIsNotMain) {
    struct Watch : Component {
        Camera** seen = nullptr;
        // Runs while the scene is being unloaded. The answer goes through a pointer to the test's
        // local variable, as the component itself is gone by the time it is checked.
        void OnDisable() override { *seen = Camera::Main(); }
    };
    Camera& kept = MakeCamera({0, 0, 0}, {0, 0, 1});
    Scene& leaving = SceneManager::CreateScene("Leaving");
    auto& go = GameObject::CreateIn(leaving, "Leaving camera");
    go.SetTag("MainCamera");
    go.AddComponent<Camera>();
    Camera* seen = nullptr;
    go.AddComponent<Watch>().seen = &seen;
    // Shows that the leaving camera does win beforehand; otherwise finding the kept one later
    // would prove nothing.
    ASSERT_EQ(Camera::Main(), go.GetComponent<Camera>());
    SceneManager::UnloadScene(leaving);
    EXPECT_EQ(seen, &kept);
}

}  // namespace

namespace {
// The projection worked out from scratch, as the camera does it.
glm::vec3 ProjectAfresh(const Camera& camera, const glm::vec3& world, glm::vec2 screen) {
    // Undoes the camera's position and turn, leaving x to the right, y up and z ahead. The results
    // are compared bit for bit, so even regrouping these float operations could make the
    // comparison fail.
    const glm::vec3 local = glm::inverse(camera.transform().Rotation()) * (world - camera.transform().Position());
    const float tanHalf = std::tan(glm::radians(std::clamp(camera.FieldOfView, 0.1f, 179.0f)) * 0.5f);
    const float aspect = screen.x / screen.y;
    // Keeps a point level with the camera from dividing by zero. The sign survives for points
    // behind it, and the returned z is the untouched depth.
    const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    const float ndcX = local.x / (depth * tanHalf * aspect);
    const float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * screen.x, (1.0f - ndcY) * 0.5f * screen.y, local.z};
}
}  // namespace

// What the camera keeps between projections (its lens and its turn) follows every change that
// can alter them: each projection equals one worked out from scratch, to the bit.
TEST_F(CameraProjection, KeptLensAndTurnFollowEveryChange) {
    auto& rig = GameObject::Create("Rig");
    Camera& camera = MakeCamera({0, 5, -10}, {0, 0, 0});
    camera.transform().SetParent(&rig.transform());
    Transform& t = camera.transform();
    // Taken after the parenting, so the later step can restore this turn although the rig has
    // turned meanwhile.
    const glm::quat start = t.Rotation();
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // Changes stay in force: the field of view set to 500 counts as 179 through all the moves and
    // turns, until the last case puts it back to 60.
    const std::vector<Case> cases{
        {"nothing", [] {}},
        {"field of view", [&] { camera.FieldOfView = 42.5f; }},
        {"field of view clamped", [&] { camera.FieldOfView = 500.0f; }},
        {"moved", [&] { t.SetPosition({3, 4, -12}); }},
        {"turned", [&] { t.LookAt({5, 0, 5}); }},
        {"parent turned", [&] { rig.transform().SetRotation(EulerToQuat({0, 30, 0})); }},
        {"parent moved", [&] { rig.transform().SetPosition({-2, 0, 1}); }},
        {"turned back", [&] { t.SetRotation(start); }},
        {"field of view back", [&] { camera.FieldOfView = 60.0f; }},
    };
    const glm::vec2 screen{540, 960};
    const std::vector<glm::vec3> points{{0, 0, 0}, {4, 1, 3}, {-6, 2, 8}};
    for (const auto& c : cases) {
        c.apply();
        // Several points per change, so that later projections can run on the values kept by the
        // first.
        for (const auto& p : points) {
            const glm::vec3 got = camera.WorldToScreenPoint(p, screen), want = ProjectAfresh(camera, p, screen);
            // Stricter than comparing floats with ==, which would let 0 and -0 pass as equal.
            EXPECT_EQ(std::memcmp(&got, &want, sizeof(got)), 0)
                << c.change << ": " << got.x << "," << got.y << " against " << want.x << "," << want.y;
        }
        const glm::vec3 back = camera.ScreenToWorldPoint({100, 200, 7}, screen);
        const Ray ray = camera.ScreenPointToRay({100, 200}, screen);
        // With a direction of length 1, the cross product's length is the distance from the ray's
        // line, so the point at depth 7 must lie on the ray through the same pixel.
        EXPECT_NEAR(glm::length(glm::cross(back - ray.Origin, ray.Direction)), 0.0f, 1e-3f) << c.change;
    }
}
