#pragma once
// The registry of world widgets: widgets placed over a world point once per frame, after all
// movement, in three layers (0 under 1 under 2). The gameplay screen keeps it; whoever shows
// something over the world registers here and needs nothing else of the HUD.

namespace Engine {
class Transform;
}

namespace Game::Runtime::UI {

class IUpdatableWidget;

class IWorldWidgetRegistry {
public:
    virtual ~IWorldWidgetRegistry() = default;
    // Widgets stay until they are removed or the scene ends.
    virtual void RegisterWidget(IUpdatableWidget& widget) = 0;
    virtual void RemoveWidget(IUpdatableWidget& widget) = 0;
    virtual Engine::Transform& WidgetLayer(int layer) const = 0;
};

}  // namespace Game::Runtime::UI
