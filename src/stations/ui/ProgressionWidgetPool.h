#pragma once
// The build widgets over a line's dead ends, kept for the scene and handed out again: a branch's
// unlock takes one per dead end and gives them back when its quest is cleared. The first ones are
// made behind the loading screen, so a quest's start only binds them.
#include "platform/core/Object.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Runtime::UI {

class ProgressionWidget;

class ProgressionWidgetPool final {
public:
    // `make` builds a new widget, hidden, with its camera and the view's services, under `layer`.
    ProgressionWidgetPool(std::function<ProgressionWidget&()> make, Engine::Transform& layer);

    // Makes widgets until `count` wait, each with `costLines` cost lines ready. They wait outside
    // the layer, so the layer's passes over its widgets each frame meet only those in use.
    void Prepare(size_t count, size_t costLines);
    // A waiting widget that has finished hiding, drawn over the widgets made since; else a new one.
    ProgressionWidget& Take();
    // Unbound at once; it is handed out again once it has hidden.
    void Return(ProgressionWidget& widget);

private:
    std::function<ProgressionWidget&()> _make;
    Engine::Transform* _layer;  // the screen's, which outlives its widgets
    Engine::Handle<Engine::GameObject> _holder;
    std::vector<Engine::Handle<ProgressionWidget>> _waiting;
};

}  // namespace Game::Runtime::UI
