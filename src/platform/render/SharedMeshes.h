#pragma once
// Meshes made once and drawn by every object of a look: a model file keeps one of these for its
// parts, keyed by what makes a part differ (its kind, size or colours), and every instance shares
// the mesh built by the first. Kept for the program's life, as the looks are.
#include "platform/render/Mesh.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class SharedMeshes {
public:
    // The mesh kept under `key`, built by `build` the first time it is asked for.
    std::shared_ptr<Mesh> Get(const std::string& key, const std::function<Mesh()>& build);

private:
    std::map<std::string, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace Engine
