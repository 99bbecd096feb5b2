#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/SameBits.h"
#include "platform/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Engine {
namespace {
// Camera space has +Z forward; GL's eye space looks down -Z.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

float SafeAspect(glm::vec2 size) { return size.y > 0.0f && size.x > 0.0f ? size.x / size.y : 1.0f; }

// Every camera alive, in no particular order. Never destroyed: a camera left in a scene nobody
// unloads goes at exit after any static of ours would.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*>& cameras = *new std::vector<Camera*>;
    return cameras;
}

Camera* SearchMain() {
    Camera* first = nullptr;
    for (auto* camera : SceneManager::FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}
}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() { std::erase(AllCameras(), this); }

Camera* Camera::Main() {
    // Asked many times a frame (views turning to the camera, widgets placed over the world), with a
    // camera or two alive: they are looked at directly. Only when several could answer does the
    // hierarchy order decide between them, and that takes the walk of every scene.
    Camera* tagged = nullptr;
    Camera* enabled = nullptr;
    int taggedCount = 0, enabledCount = 0;
    for (Camera* camera : AllCameras()) {
        if (!camera->IsActiveAndEnabled() || !SceneManager::IsLoaded(camera->gameObject().scene())) continue;
        ++enabledCount;
        enabled = camera;
        if (camera->gameObject().CompareTag("MainCamera")) {
            ++taggedCount;
            tagged = camera;
        }
    }
    if (taggedCount == 1) return tagged;
    if (taggedCount == 0 && enabledCount <= 1) return enabled;
    return SearchMain();
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return kFlipZ * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    const float nearPlane = std::max(NearClipPlane, 1e-4f);
    const float farPlane = std::max(FarClipPlane, nearPlane * 1.001f);
    const float fov = std::clamp(FieldOfView, 0.1f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, nearPlane, farPlane);
}

float Camera::TanHalfFieldOfView() const {
    if (!_tanKept || !SameBits(_tanFor, FieldOfView)) {
        _tanFor = FieldOfView;
        _tanHalf = std::tan(glm::radians(std::clamp(FieldOfView, 0.1f, 179.0f)) * 0.5f);
        _tanKept = true;
    }
    return _tanHalf;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::quat rotation = transform().Rotation();
    if (!_inverseKept || !SameBits(_inverseFor, rotation)) {
        _inverseFor = rotation;
        _inverse = glm::inverse(rotation);
        _inverseKept = true;
    }
    const glm::vec3 local = _inverse * (world - transform().Position());
    const float tanHalf = TanHalfFieldOfView();
    const float aspect = SafeAspect(screenSize);
    // Points behind the camera project mirrored, as with any pinhole; callers check z.
    const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    const float ndcX = local.x / (depth * tanHalf * aspect);
    const float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * screenSize.x, (1.0f - ndcY) * 0.5f * screenSize.y, local.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const {
    const float tanHalf = TanHalfFieldOfView();
    const float aspect = SafeAspect(screenSize);
    const float ndcX = screenSize.x > 0.0f ? screen.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    const float ndcY = screenSize.y > 0.0f ? 1.0f - screen.y / screenSize.y * 2.0f : 0.0f;
    const glm::vec3 localDir{ndcX * tanHalf * aspect, ndcY * tanHalf, 1.0f};
    const glm::quat rotation = transform().Rotation();
    const glm::vec3 nearPoint = transform().Position() + rotation * (localDir * std::max(NearClipPlane, 0.0f));
    return Ray{nearPoint, glm::normalize(rotation * localDir)};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenWithDistance, glm::vec2 screenSize) const {
    const float tanHalf = TanHalfFieldOfView();
    const float aspect = SafeAspect(screenSize);
    const float ndcX = screenSize.x > 0.0f ? screenWithDistance.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    const float ndcY = screenSize.y > 0.0f ? 1.0f - screenWithDistance.y / screenSize.y * 2.0f : 0.0f;
    const float z = screenWithDistance.z;
    const glm::vec3 local{ndcX * tanHalf * aspect * z, ndcY * tanHalf * z, z};
    return transform().Position() + transform().Rotation() * local;
}

}  // namespace Engine
