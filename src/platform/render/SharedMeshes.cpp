/*
 * Finds or fills the key's map slot; one left null by a throwing build is built on the next
 * request.
 */
#include "platform/render/SharedMeshes.h"

namespace Engine {

std::shared_ptr<Mesh> SharedMeshes::Get(const std::string& key, const std::function<Mesh()>& build) {
    auto& slot = _meshes[key];
    if (!slot) slot = std::make_shared<Mesh>(build());
    return slot;
}

}  // namespace Engine
