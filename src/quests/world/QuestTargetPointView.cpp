#include "quests/world/QuestTargetPointView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "quests/world/IQuestAreaHint.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Game::Runtime::Gameplay::Quests {

void QuestTargetPointView::BuildTemplate(Engine::GameObject& root) {
    auto& view = root.AddComponent<QuestTargetPointView>();
    auto& marker = Engine::GameObject::Create("Root", &root.transform());
    view._root = &marker;
    // A flat ring on the platform and a post carrying a diamond, in the quest colour.
    const glm::vec4 gold{0.98f, 0.76f, 0.18f, 1.0f};
    Engine::Mesh mesh;
    for (int i = 0; i < 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        Engine::MeshBuilder::Append(mesh, Engine::MeshBuilder::Box({1.3f, 0.08f, 0.35f}, gold),
                                    glm::rotate(glm::translate(glm::mat4(1.0f), {4.0f * std::cos(a), 0.05f, 4.0f * std::sin(a)}),
                                                -a, glm::vec3(0, 1, 0)));
    }
    Engine::MeshBuilder::Append(mesh, Engine::MeshBuilder::Cylinder(0.12f, 3.0f, 6, {0.95f, 0.95f, 0.92f, 1.0f}),
                                glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, 0.0f}));
    Engine::MeshBuilder::Append(mesh, Engine::MeshBuilder::Sphere(0.6f, 4, 2, gold), glm::translate(glm::mat4(1.0f), {0.0f, 3.6f, 0.0f}));
    marker.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(mesh)), Engine::Material{});
    view._bg = &marker.transform();
}

void QuestTargetPointView::InjectDependencies(Engine::Di::Container& container) {
    _questArea = container.TryResolve<IQuestAreaHint>();
}

bool QuestTargetPointView::IsShown() const { return _root && _root->ActiveSelf(); }

void QuestTargetPointView::ActiveView() {
    if (_root) _root->SetActive(true);
    if (_questArea)
        _questArea->Bind(&transform(), _isDestination ? DestinationLabel : FromLabel);
}

void QuestTargetPointView::HideView() {
    if (_root) _root->SetActive(false);
    if (_questArea) _questArea->Unbind();
}

void QuestTargetPointView::Reclaim() {
    if (_questArea) _questArea->Unbind();
    Engine::GameObject::Destroy(&gameObject());
}

float QuestTargetPointView::PulseAlpha(double time) {
    const float r = std::clamp(static_cast<float>(std::fmod(time, 0.6)), 0.0f, 0.6f);
    return 0.2f + 0.3f - std::abs(r - 0.3f);
}

void QuestTargetPointView::Update() {
    // No transparent ring material yet: the pulse breathes the ring's size instead.
    if (_bg && IsShown()) _bg->SetLocalScale(glm::vec3(0.9f + 0.4f * PulseAlpha(Engine::Time::TimeSinceStart())));
}

}  // namespace Game::Runtime::Gameplay::Quests
