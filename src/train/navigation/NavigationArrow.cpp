/*
 * Builds the chevron template and runs one arrow's short life. Register adds the template to the
 * library; Show places an arrow and starts a sequence that grows, holds and shrinks it and ends in
 * Hide. Hide returns it to its pool, or just deactivates it when no pool was set.
 */
#include "train/navigation/NavigationArrow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Game::Runtime::Gameplay::Train {

namespace {

std::shared_ptr<Engine::Mesh> ChevronMesh() {
    // Built on the first call; all arrows share this one mesh.
    static std::shared_ptr<Engine::Mesh> mesh = [] {
        const glm::vec4 light{0.42f, 1.0f, 0.5f, 1.0f};
        const glm::vec4 edge{0.1f, 0.55f, 0.2f, 1.0f};
        auto result = std::make_shared<Engine::Mesh>();
        // Two slanted bars meeting at the tip, over a darker, slightly wider copy for an outline.
        // About a track's width across, so it reads from the follow camera's height.
        for (const float side : {-1.0f, 1.0f}) {
            // The sign of side mirrors the two bars. On the right one the front end lies about
            // 0.67 inward and 0.80 ahead of the bar's centre, near (0.05, 0.60) in x and z, so the
            // bars meet close to x = 0.
            glm::mat4 bar = glm::translate(glm::mat4(1.0f), {side * 0.72f, 0.0f, -0.2f});
            bar = glm::rotate(bar, side * glm::radians(-40.0f), glm::vec3(0.0f, 1.0f, 0.0f));
            // Raised by 0.06, the light bar's top lies at 0.14 and the edge bar's at 0.05, which
            // keeps the light faces clear of the darker copy.
            Engine::MeshBuilder::Append(*result, Engine::MeshBuilder::Box({0.55f, 0.16f, 2.1f}, light),
                                        glm::translate(glm::mat4(1.0f), {0.0f, 0.06f, 0.0f}) * bar);
            Engine::MeshBuilder::Append(*result, Engine::MeshBuilder::Box({0.8f, 0.1f, 2.35f}, edge), bar);
        }
        return result;
    }();
    return mesh;
}

}  // namespace

void NavigationArrow::Register(Engine::TemplateLibrary& library, const std::string& configured) {
    const std::string name = configured.empty() ? std::string(TemplateName) : configured;
    // A template already registered under this name stays, so a repeated call changes nothing.
    if (library.Find(name)) return;
    library.Add(name, Engine::ObjectTemplate(name, [](Engine::GameObject& root) {
                    auto& model = Engine::GameObject::Create("Chevron", &root.transform());
                    // The lift belongs to the child because Show overwrites the root's position.
                    model.transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
                    auto& renderer = model.AddComponent<Engine::MeshRenderer>();
                    renderer.Mesh = ChevronMesh();
                    renderer.Material.Unlit = true;
                    renderer.CastShadows = false;
                    root.AddComponent<NavigationArrow>();
                }));
}

void NavigationArrow::Show(const glm::vec3& position, const glm::quat& rotation) {
    // Stopped, not completed: completing would send the arrow back to its pool while it is shown.
    if (_tween) _tween->Kill();
    gameObject().SetActive(true);
    transform().SetPositionAndRotation(position, rotation);
    // A reused arrow may still carry a scale from a stopped sequence; it has to grow from nothing.
    transform().SetLocalScale(glm::vec3(0.0f));
    Engine::Handle<NavigationArrow> self(this);
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 1.0f, ShowDuration)->SetEase(Engine::Ease::InSine));
    sequence->AppendInterval(HoldDuration);
    sequence->Append(Engine::TweenShortcuts::Scale(transform(), 0.0f, ShowDuration)->SetEase(Engine::Ease::OutSine));
    sequence->AppendCallback([self] {
        if (auto* arrow = self.Get()) arrow->Hide();
    });
    sequence->SetLink(gameObject());
    // Kept so that the next Show or OnDestroy can stop it before its callback hides the arrow.
    _tween = sequence;
}

void NavigationArrow::Hide() {
    if (_pool)
        _pool->Reclaim(*this);
    else
        gameObject().SetActive(false);
}

void NavigationArrow::OnDestroy() {
    if (_tween) _tween->Kill();
}

}  // namespace Game::Runtime::Gameplay::Train
