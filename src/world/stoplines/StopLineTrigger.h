#pragma once
// The painted line of a stop line: a stripe across the rails in the location's line colour with a
// stop sign beside the track. It fades in on the side the train comes from and fades out again.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <cstddef>

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Game::Runtime::Gameplay::World {

class StopLineTrigger final : public Engine::Component {
public:
    enum class Orient { Right = 0, Left = 1 };

    Engine::GameObject* _lineViewRoot = nullptr;
    Engine::GameObject* _lineModel = nullptr;
    Engine::MeshRenderer* _lineRenderer = nullptr;
    size_t _stripeVertices = 0;
    bool _withMesh = false;

    void SetLineColor(const glm::vec4& color);
    void ShowLine(Orient orient);
    void HideLine(bool isImmediately);
    // 0 hidden .. 1 fully shown.
    void SetFade(float fade);
    void ResetLineSettings();
    float Fade() const { return _fade; }
    bool IsShown() const;

    void TestShow() { ShowLine(Orient::Right); }
    void TestHide() { HideLine(false); }

    // Builds the line's objects under `root` (a stop line of the world template).
    static StopLineTrigger& Build(Engine::GameObject& root, bool withMeshes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillActive();
    void EnsureMesh();

    glm::vec4 _color{1.0f};

    Engine::TweenPtr _tween;
    float _fade = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::World
