#pragma once
// Where the window manager opens its windows: the screen's windows root, and whether that screen
// is shown at all (a hidden screen queues its windows). The gameplay screen is the host.

namespace Engine {
class Transform;
}

namespace Game::Runtime::UI {

class IWindowsHost {
public:
    virtual ~IWindowsHost() = default;
    virtual bool IsHostShown() const = 0;
    virtual Engine::Transform& WindowsRoot() const = 0;
};

}  // namespace Game::Runtime::UI
