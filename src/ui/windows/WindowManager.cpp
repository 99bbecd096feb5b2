/*
 * Turns window requests into shown windows. Each request is a coroutine that counts itself in the
 * shared Queue and looks once per frame whether CanOpen lets it through; CreateAndShow then reuses
 * the cached window or makes one. Show lists the window as open and subscribes to its close event,
 * and OnWindowClose takes it off the list, which lets the next ordinary request pass.
 */
#include "ui/windows/WindowManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "ui/windows/IWindowsHost.h"

#include <algorithm>

namespace Game::Runtime::UI {

WindowManager::WindowManager(Services::Items::ItemGenerator& itemGenerator, IWindowsHost& gameplayScreen)
    : _itemGenerator(itemGenerator), _gameplayScreen(gameplayScreen) {}

WindowManager::~WindowManager() { Dispose(); }

void WindowManager::Dispose() {
    // The destructor calls Dispose again, so a second call must do nothing.
    if (_queue->disposed) return;
    // Set before the cancellation, so a request that resumes sees the flag and does not touch the
    // manager.
    _queue->disposed = true;
    _closeSubscriptions.clear();
    _queue->scene.Cancel();
}

bool WindowManager::CanOpen(bool isPriority) const {
    if (!_gameplayScreen.IsHostShown()) return false;
    // Two ordinary requests in one frame do not both pass: the first puts its window in
    // _openedWindows, and the second then keeps waiting.
    return isPriority || (_queue->waitingPriority == 0 && _openedWindows.empty());
}

Engine::Task<BaseUIWindow*> WindowManager::OpenAsync(std::shared_ptr<Queue> queue, WindowManager* self,
                                                     std::type_index windowClass, bool isPriority,
                                                     Engine::CancellationToken token) {
    // The function is static and holds its own share of the queue, so the counters stay valid even
    // if the manager is destroyed during the wait.
    ++queue->waiting;
    if (isPriority) ++queue->waitingPriority;
    auto uncount = [&queue, isPriority] {
        if (isPriority) --queue->waitingPriority;
        --queue->waiting;
    };
    const auto linked = Engine::CancellationTokenSource::CreateLinked({queue->scene.Token(), token});
    const auto wait = linked.Token();
    try {
        // The first look is at the next frame, never at the moment of the request.
        do {
            // Throws when either the scene or the caller's token is cancelled; the catch below
            // takes the request out of the counts first.
            co_await Engine::Async::NextFrame(wait);
        } while (queue->disposed || !self->CanOpen(isPriority));
    } catch (...) {
        uncount();
        throw;
    }
    // No suspension lies between this and the window's listing, so a frame check finds the request
    // either waiting or open.
    uncount();
    BaseUIWindow* window = self->CreateAndShow(windowClass);
    if (!window)
        throw std::runtime_error("[WindowManager] No window template of class " + Engine::Di::TypeName(windowClass));
    co_return window;
}

BaseUIWindow* WindowManager::CachedWindow(std::type_index windowClass) const {
    auto it = _cashedWindows.find(windowClass);
    // The handle yields null for a destroyed window, and CreateAndShow then makes a new one.
    return it == _cashedWindows.end() ? nullptr : it->second.Get();
}

BaseUIWindow* WindowManager::CreateAndShow(std::type_index windowClass) {
    if (BaseUIWindow* cached = CachedWindow(windowClass)) {
        cached->transform().SetAsLastSibling();
        // A priority request may ask for a window that is already open; it is only brought to the
        // front, without a second open event.
        if (!cached->IsOpened()) Show(*cached);
        return cached;
    }
    BaseUIWindow* window = CreateWindow(windowClass);
    if (window) Show(*window);
    return window;
}

BaseUIWindow* WindowManager::CreateWindow(std::type_index windowClass) {
    // Read on the first window: the screen's parts are laid out by then.
    if (!_windowsRoot) _windowsRoot = &_gameplayScreen.WindowsRoot();
    Engine::GameObject* object = _itemGenerator.GetWindow(windowClass, *_windowsRoot);
    if (!object) return nullptr;
    auto* window = object->GetComponent<BaseUIWindow>();
    if (!window) {
        Engine::Log::Error("[WindowManager] The template of {} has no window on its root",
                           Engine::Di::TypeName(windowClass));
        Engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->transform().SetAsLastSibling();
    _cashedWindows[windowClass] = window;
    return window;
}

void WindowManager::Show(BaseUIWindow& window) {
    if (std::find(_openedWindows.begin(), _openedWindows.end(), &window) == _openedWindows.end())
        _openedWindows.push_back(&window);
    // Assigning to the map entry replaces any earlier subscription, so one closing calls
    // OnWindowClose once.
    _closeSubscriptions[&window] =
        window.OnCloseEvent.Subscribe([this](BaseUIWindow& closed) { OnWindowClose(closed); });
    window.Show();
    OnOpenWindowEvent.Invoke(window);
}

void WindowManager::OnWindowClose(BaseUIWindow& window) {
    // Raised before the removal, so handlers still find the window in OpenedWindows.
    OnCloseWindowEvent.Invoke(window);
    _openedWindows.erase(std::remove(_openedWindows.begin(), _openedWindows.end(), &window), _openedWindows.end());
    // Safe inside the event: it runs from a snapshot of its handlers.
    _closeSubscriptions.erase(&window);
}

Engine::Task<void> WindowManager::WaitForAllWindowsToClose(Engine::CancellationToken token) {
    auto queue = _queue;
    const auto linked = Engine::CancellationTokenSource::CreateLinked({queue->scene.Token(), token});
    const auto wait = linked.Token();
    do {
        // Waits at least one frame, even when nothing is open at the call.
        co_await Engine::Async::NextFrame(wait);
    } while (!IsAllWindowsClosed());
}

}  // namespace Game::Runtime::UI
