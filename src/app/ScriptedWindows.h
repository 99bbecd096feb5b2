#pragma once
// The scripted player's look at a window: the window manager keeps the one window of each class
// it has made, so a frame's question "is it up?" is a map lookup instead of a walk of the screen.
#include "app/SceneServices.h"
#include "composition/GameStartup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/Container.h"
#include "ui/windows/WindowManager.h"

#include <typeinfo>

namespace Game::App {

// The window of class T when it is made and shown in the hierarchy (open, or still closing); null otherwise.
template <class T>
T* ShownWindow() {
    auto* windows = SceneService<Runtime::UI::WindowManager>();
    auto* window = windows ? dynamic_cast<T*>(windows->CachedWindow(typeid(T))) : nullptr;
    return window && window->gameObject().ActiveInHierarchy() ? window : nullptr;
}

// The same question asked every frame: the manager replaces the window it keeps of a class only
// once that window is destroyed, so within one playing scene a window found is held by a handle
// and only its state is read again.
template <class T>
class KeptWindow {
public:
    T* Shown() {
        auto* startup = Game::App::LiveStartup();
        if (!startup || !startup->IsInitialized()) return nullptr;
        T* window = _startup.Get() == startup ? _window.Get() : nullptr;
        if (!window) {
            window = ShownWindow<T>();
            if (!window) return nullptr;
            _startup = startup;
            _window = window;
        }
        return window->gameObject().ActiveInHierarchy() ? window : nullptr;
    }

private:
    Engine::Handle<Runtime::Boot::GameStartup> _startup;
    Engine::Handle<T> _window;
};

}  // namespace Game::App
