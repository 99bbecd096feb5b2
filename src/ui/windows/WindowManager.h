#pragma once
// Owns the windows of one gameplay scene: one window per window class, made from its configured
// template on its first request and kept. Requests queue: an ordinary request waits until the
// gameplay screen is active, no window is open and no priority request waits; a priority request
// waits only for the gameplay screen and stacks on top. Requests still waiting when the scene ends
// end with it (their callers see the cancellation), and so does a request whose own token fires.
//
//   auto* window = co_await _windows.OpenWindowAsync<SettingsPanel>(/*isPriority=*/false, scope);
#include "platform/async/Async.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "ui/windows/BaseUIWindow.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace Engine {
class Transform;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::UI {

class IWindowsHost;

class WindowManager final : public Engine::Di::IDisposable {
public:
    // The host is the screen the windows open over (the gameplay screen).
    WindowManager(Services::Items::ItemGenerator& itemGenerator, IWindowsHost& gameplayScreen);
    ~WindowManager() override;

    // Completes with the one window of class T, shown and in front of the others.
    template <class T>
    Engine::Task<T*> OpenWindowAsync(bool isPriority, Engine::CancellationToken token = {}) {
        BaseUIWindow* window = co_await OpenAsync(_queue, this, typeid(T), isPriority, token);
        auto* typed = dynamic_cast<T*>(window);
        if (!typed) throw std::runtime_error("[WindowManager] The window made for the request is of another class");
        co_return typed;
    }

    // Closes (animated) the first open window that is a T; nothing when none is open.
    template <class T>
    void TryCloseWindow() {
        for (auto* window : _openedWindows)
            if (dynamic_cast<T*>(window)) {
                window->Close(true);
                return;
            }
    }

    // Completes at the first frame at which no window is open and no request waits.
    Engine::Task<void> WaitForAllWindowsToClose(Engine::CancellationToken token = {});
    bool IsAllWindowsClosed() const { return _openedWindows.empty() && _queue->waiting == 0; }

    int WaitingCount() const { return _queue->waiting; }
    int WaitingPriorityCount() const { return _queue->waitingPriority; }
    const std::vector<BaseUIWindow*>& OpenedWindows() const { return _openedWindows; }
    // The window of a class made so far, or null.
    BaseUIWindow* CachedWindow(std::type_index windowClass) const;

    // The scene ends: every waiting request is cancelled.
    void Dispose() override;

    Engine::Event<BaseUIWindow&> OnOpenWindowEvent;
    Engine::Event<BaseUIWindow&> OnCloseWindowEvent;

private:
    // What a waiting request may still touch after the manager has gone.
    struct Queue {
        int waiting = 0;
        int waitingPriority = 0;
        bool disposed = false;
        Engine::CancellationTokenSource scene;
    };

    static Engine::Task<BaseUIWindow*> OpenAsync(std::shared_ptr<Queue> queue, WindowManager* self,
                                                 std::type_index windowClass, bool isPriority,
                                                 Engine::CancellationToken token);
    bool CanOpen(bool isPriority) const;
    BaseUIWindow* CreateAndShow(std::type_index windowClass);
    BaseUIWindow* CreateWindow(std::type_index windowClass);
    void Show(BaseUIWindow& window);
    void OnWindowClose(BaseUIWindow& window);

    Services::Items::ItemGenerator& _itemGenerator;
    IWindowsHost& _gameplayScreen;
    Engine::Transform* _windowsRoot = nullptr;
    std::map<std::type_index, Engine::Handle<BaseUIWindow>> _cashedWindows;
    std::vector<BaseUIWindow*> _openedWindows;
    std::map<BaseUIWindow*, Engine::Subscription> _closeSubscriptions;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};

}  // namespace Game::Runtime::UI
