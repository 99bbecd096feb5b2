#pragma once
// The scripted player's look at a window: the window manager keeps the one window of each class
// it has made, so a frame's question "is it up?" is a map lookup instead of a walk of the screen.
#include "composition/GameStartup.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "ui/windows/WindowManager.h"

#include <typeinfo>

namespace Game::App {

// The window of class T when it is made and shown in the hierarchy (open, or still closing); null otherwise.
template <class T>
T* ShownWindow() {
    auto* startup = Runtime::Boot::GameStartup::Current();
    auto* scope = startup && startup->IsInitialized() ? startup->Scope() : nullptr;
    auto* windows = scope ? scope->TryResolve<Runtime::UI::WindowManager>() : nullptr;
    auto* window = windows ? dynamic_cast<T*>(windows->CachedWindow(typeid(T))) : nullptr;
    return window && window->gameObject().ActiveInHierarchy() ? window : nullptr;
}

}  // namespace Game::App
