/*
 * Runs an endless pizza meal once the building reports Completed. OnProgress swaps the whole pizza
 * for its pieces and starts EatPizza, which slides out one piece at a time, hides its children one
 * by one, then restores them all and begins again. The coroutine resolves its handle anew after
 * waits, because the component may be destroyed during them.
 */
#include "world/plots/views/Pizzeria.h"

#include "platform/core/Transform.h"
#include "platform/async/Awaitables.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/plots/Building.h"

namespace Game::Runtime::Gameplay::World {

namespace {
constexpr float SlideDistance = 0.4f;
constexpr float SlideSeconds = 0.5f;
constexpr float BiteSeconds = 0.1f;
constexpr float ServeSeconds = 0.2f;
}  // namespace

void Pizzeria::Awake() {
    if (_piecesParent) _piecesParent->SetActive(false);
    if (!_building) return;
    _progressSubscription = _building->ChangeProgressEvent.Subscribe([this](Building* building) { OnProgress(*building); });
}

void Pizzeria::OnDestroy() {
    // The slide and serve tweens act on transforms this component only points to, so they are
    // ended along with it.
    for (auto* piece : _pieces) Engine::Tween::KillTarget(piece);
    if (_piecesParent) Engine::Tween::KillTarget(&_piecesParent->transform());
}

// The smoke's visibility tells whether the meal already runs, so a repeated event starts no
// second one.
void Pizzeria::OnProgress(Building& building) {
    // Awake does not hide the smoke, so it has to arrive inactive: smoke that is already active,
    // or missing, means the meal never starts.
    if (building.Stage() != ConstructionStage::Completed || !_smoke || _smoke->ActiveSelf()) return;
    if (_piecesParent) _piecesParent->SetActive(true);
    if (_pizzaWhole) _pizzaWhole->SetActive(false);
    _smoke->SetActive(true);
    _eating = true;
    EatPizza(Engine::Handle<Pizzeria>(this), Engine::Async::LifetimeToken(*this)).Forget();
}

Engine::Task<void> Pizzeria::EatPizza(Engine::Handle<Pizzeria> self, Engine::CancellationToken token) {
    for (;;) {
        auto* me = self.Get();
        if (!me) co_return;
        const size_t count = me->_pieces.size();
        for (size_t i = 0; i < count; ++i) {
            me = self.Get();
            if (!me) co_return;
            auto* piece = me->_pieces[i];
            // Along its own up in its parent's space, so a pizzeria still growing moves it alike.
            Engine::TweenShortcuts::LocalMove(*piece, piece->LocalPosition() + piece->LocalRotation() * glm::vec3(0.0f, SlideDistance, 0.0f), SlideSeconds);
            co_await Engine::Async::Delay(SlideSeconds, token);
            me = self.Get();
            if (!me) co_return;
            const auto children = me->_pieces[i]->Children();
            for (auto* child : children) {
                // Children are hidden, not destroyed, so the serving step can show them again. A
                // piece with four children takes 0.5 + 4 * 0.1 = 0.9 seconds.
                child->gameObject().SetActive(false);
                co_await Engine::Async::Delay(BiteSeconds, token);
                if (!self.Get()) co_return;
            }
        }
        me = self.Get();
        if (!me) co_return;
        for (auto* piece : me->_pieces) {
            // The slide's target is worked out from the current position, so without this reset a
            // piece would end 0.4 further out each round. It also means that a piece's resting
            // place is its parent's origin.
            piece->SetLocalPosition(glm::vec3(0.0f));
            for (auto* child : piece->Children()) child->gameObject().SetActive(true);
        }
        if (me->_piecesParent) {
            auto& parent = me->_piecesParent->transform();
            parent.SetLocalScale(glm::vec3(0.0f));
            Engine::TweenShortcuts::Scale(parent, 1.0f, ServeSeconds)->SetEase(Engine::Ease::OutBack);
        }
        // Lets the serving tween finish before the next slide. With no pieces this is also the
        // loop's only wait.
        co_await Engine::Async::Delay(ServeSeconds, token);
    }
}

}  // namespace Game::Runtime::Gameplay::World
