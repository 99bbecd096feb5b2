/*
 * Wobbles the prop in a loop: ShakeAnim plays one 0.8 second squash, and its completion starts the
 * next with a new random height until Deactive or OnDestroy kills the sequence.
 */
#include "quests/world/QuestItemGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Quests::Items {

// Values below 0.85 all give 0.85: 0.4 becomes 0.85, while 0.93 stays.
float ItemGenerator::WobbleHeight(float random01) { return std::clamp(random01, 0.85f, 1.0f); }

void ItemGenerator::Active() {
    if (_vfx) _vfx->SetActive(true);
    ShakeAnim();
}

void ItemGenerator::Deactive() {
    // Awake also comes through here, before any sequence exists, hence the null checks.
    if (_vfx) _vfx->SetActive(false);
    if (_sec) _sec->Kill();
    _sec.reset();
}

void ItemGenerator::OnDestroy() {
    if (_sec) _sec->Kill();
    _sec.reset();
}

void ItemGenerator::ShakeAnim() {
    // A finished sequence calls in from its own end: only a running one is killed.
    if (_sec && _sec->IsActive()) _sec->Kill();
    if (!_model) return;
    const float height = WobbleHeight(Engine::Random::Value());
    _sec = Engine::Tween::NewSequence();
    _sec->Append(Engine::TweenShortcuts::Scale(*_model, glm::vec3(1.1f, height, 1.1f), 0.5f));
    _sec->Append(Engine::TweenShortcuts::Scale(*_model, glm::vec3(1.0f), 0.3f));
    _sec->SetLink(gameObject());
    _sec->OnComplete([this] { ShakeAnim(); });
}

}  // namespace Game::Runtime::Gameplay::Quests::Items
