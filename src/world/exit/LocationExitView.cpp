/*
 * Switches a gate between its closed and open look by turning one list of decorations off and the
 * other on, passing over null entries. The plain calls flip both lists at once. The awaited one
 * also sinks each open piece and tweens it back to its place.
 */
#include "world/exit/LocationExitView.h"

#include "platform/async/Awaitables.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"

namespace Game::Runtime::Gameplay::Locations {

void LocationExitView::ShowClosed() {
    for (auto* decoration : NotActiveDecorations)
        if (decoration) decoration->SetActive(true);
    for (auto* decoration : ActiveDecorations)
        if (decoration) decoration->SetActive(false);
}

void LocationExitView::Activate() {
    for (auto* decoration : NotActiveDecorations)
        if (decoration) decoration->SetActive(false);
    for (auto* decoration : ActiveDecorations)
        if (decoration) decoration->SetActive(true);
}

Engine::Task<void> LocationExitView::ActivateAsync(Engine::CancellationToken token) {
    for (auto* decoration : NotActiveDecorations)
        if (decoration) decoration->SetActive(false);
    const glm::vec3 down(0.0f, RiseDepth, 0.0f);
    for (auto* decoration : ActiveDecorations) {
        if (!decoration) continue;
        auto& t = decoration->transform();
        // A piece standing at y 1 starts at -1, shoots up to 3 and settles at 1.
        const glm::vec3 lowered = t.Position() - down;
        t.SetPosition(lowered);
        decoration->SetActive(true);
        auto rise = Engine::Tween::NewSequence();
        rise->Append(Engine::TweenShortcuts::Move(t, lowered + 2.0f * down, RiseStepSeconds)->SetEase(Engine::Ease::OutBack));
        rise->Append(Engine::TweenShortcuts::Move(t, lowered + down, RiseStepSeconds));
        rise->SetLink(*decoration);
    }
    // The rises are not awaited themselves: their two steps take 0.5 s, so this wait outlasts them
    // by half a second.
    co_await Engine::Async::Delay(SettleSeconds, token);
}

}  // namespace Game::Runtime::Gameplay::Locations
