/*
 * Keeps returned widgets in one waiting list and builds a new one when none is ready. Prepare
 * fills the list ahead of time under an inactive holder, Take moves a ready widget to the end of
 * the layer, and Return releases it back into the list. A returned widget may still be playing its
 * hide, so being listed does not yet mean being free.
 */
#include "stations/ui/ProgressionWidgetPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "stations/ui/ProgressionView.h"
#include "stations/ui/ProgressionWidget.h"

#include <algorithm>

namespace Game::Runtime::UI {

ProgressionWidgetPool::ProgressionWidgetPool(std::function<ProgressionWidget&()> make, Engine::Transform& layer)
    : _make(std::move(make)), _layer(&layer) {}

void ProgressionWidgetPool::Prepare(size_t count, size_t costLines) {
    // Counts the entries already there: with one waiting, a count of four makes three.
    while (_waiting.size() < count) {
        auto& widget = _make();
        if (auto* view = widget.View()) view->PrepareLines(costLines);
        if (!_holder) {
            auto& holder = Engine::GameObject::Create("[BranchBuildWidgets]");
            holder.SetActive(false);
            _holder = Engine::Handle<Engine::GameObject>(holder);
        }
        widget.transform().SetParent(&_holder->transform(), false);
        _waiting.emplace_back(&widget);
    }
}

ProgressionWidget& ProgressionWidgetPool::Take() {
    // The oldest first; a widget still playing its hide stays where it is until that ends.
    _waiting.erase(std::remove_if(_waiting.begin(), _waiting.end(),
                                  [](const Engine::Handle<ProgressionWidget>& h) {
                                      auto* w = h.Get();
                                      return !w || w->gameObject().IsDestroyPending();
                                  }),
                   _waiting.end());
    for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
        auto* widget = it->Get();
        // The widget's own active flag tells whether its hide has ended; the holder's inactive
        // state does not enter into it.
        if (widget->gameObject().ActiveSelf()) continue;
        _waiting.erase(it);
        // A new widget would be the layer's last child: drawn over the others, as this one is now.
        if (widget->transform().Parent() != _layer) widget->transform().SetParent(_layer, false);
        widget->transform().SetAsLastSibling();
        widget->ResetLook();
        return *widget;
    }
    return _make();
}

void ProgressionWidgetPool::Return(ProgressionWidget& widget) {
    // A second return is ignored; listed twice, the widget could be handed to two users at once.
    for (const auto& waiting : _waiting)
        if (waiting.Get() == &widget) return;
    widget.Release();
    _waiting.emplace_back(&widget);
}

}  // namespace Game::Runtime::UI
