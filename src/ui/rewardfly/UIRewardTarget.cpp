/*
 * Gives a counter's landing point and plays one short scale punch per arrival.
 */
#include "ui/rewardfly/UIRewardTarget.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

namespace Game::Runtime::UI {

glm::vec2 UIRewardTarget::MyPosition() const {
    const glm::vec3 p = transform().Position();
    return {p.x, p.y};
}

void UIRewardTarget::PlayReceive(int32_t) {
    // The old bounce is killed before the reset, so an arrival in mid-bounce starts from scale 1
    // and punches don't add up.
    if (_sec) _sec->Kill();
    Engine::Transform* root = &Root();
    root->SetLocalScale(glm::vec3(1.0f));
    _sec = Engine::TweenShortcuts::PunchScale(*root, {0.1f, 0.0f, 0.0f}, 0.1f, 2, 1.0f);
    _sec->SetLink(gameObject());
    Engine::Handle<UIRewardTarget> self(this);
    _sec->OnKill([self] {
        if (auto* target = self.Get()) target->Root().SetLocalScale(glm::vec3(1.0f));
    });
}

void UIRewardTarget::OnDestroy() {
    if (_sec) _sec->Kill();
    _sec.reset();
}

}  // namespace Game::Runtime::UI
