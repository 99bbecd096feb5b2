/*
 * Gathers the full-screen windows below its own object once, in Awake, and makes whichever raises
 * Opened the last child of its parent.
 */
#include "ui/windows/FullscreenWindowsContainer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Game::Runtime::UI {

namespace {
// Walks the tree depth first, a parent before its children. The cast is needed because
// IFullscreenWindow is not itself a Component.
void Collect(Engine::GameObject& object, std::vector<IFullscreenWindow*>& out) {
    for (auto* component : object.GetComponents<Engine::Component>())
        if (auto* window = dynamic_cast<IFullscreenWindow*>(component)) out.push_back(window);
    for (auto* child : object.transform().Children()) Collect(child->gameObject(), out);
}
}  // namespace

void FullscreenWindowsContainer::Awake() {
    for (auto* child : transform().Children()) Collect(child->gameObject(), _windows);
    for (auto* window : _windows)
        _subscriptions += window->Opened.Subscribe([](IFullscreenWindow& opened) { opened.Transform().SetAsLastSibling(); });
}

void FullscreenWindowsContainer::OnDestroy() { _subscriptions.Clear(); }

}  // namespace Game::Runtime::UI
