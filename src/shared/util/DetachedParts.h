#pragma once
// Loose parts of a model that must outlive their template's place in the tree: a skin's chimney
// smoke or bells are listed here and moved under whatever carries the skin, and removed with it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}

namespace Game::App::Scripts::Runtime::Util {

class DetachedParts final : public Engine::Component {
public:
    void AddPart(Engine::Transform& part);
    // Every listed part that still exists goes under the new parent, keeping its world pose.
    void DetachTo(Engine::Transform& newParent);
    // Destroys every listed part that still exists.
    void ClearParts();
    size_t PartCount() const { return _parts.size(); }

private:
    std::vector<Engine::Handle<Engine::GameObject>> _parts;
};

}  // namespace Game::App::Scripts::Runtime::Util
