#pragma once
// What the tutorial needs of the route guidance: the guidance toward a target and the big 3D
// indicator arrow over it. The composition answers over the train's navigator and the arrows.
namespace Engine {
class Transform;
}

namespace Game::Runtime::Systems {

class ITutorialGuidance {
public:
    virtual ~ITutorialGuidance() = default;
    virtual void ShowNavigationToObject(Engine::Transform& target) = 0;
    virtual void HideNavigation() = 0;
    virtual void ShowBigArrow(Engine::Transform& target) = 0;
    virtual void HideArrow(Engine::Transform& target) = 0;
};

}  // namespace Game::Runtime::Systems
