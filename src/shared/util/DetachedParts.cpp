/*
 * Keeps handles to parts and moves or destroys them together, skipping those that no longer exist.
 */
#include "shared/util/DetachedParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Game::App::Scripts::Runtime::Util {

void DetachedParts::AddPart(Engine::Transform& part) { _parts.emplace_back(part.gameObject()); }

void DetachedParts::DetachTo(Engine::Transform& newParent) {
    for (auto& handle : _parts)
        if (auto* part = handle.Get()) part->transform().SetParent(&newParent, true);
}

// The handles stay in the list, so PartCount is the same afterwards.
void DetachedParts::ClearParts() {
    for (auto& handle : _parts)
        if (auto* part = handle.Get()) Engine::GameObject::Destroy(part);
}

}  // namespace Game::App::Scripts::Runtime::Util
