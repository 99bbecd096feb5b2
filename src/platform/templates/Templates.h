#pragma once
// Instancing of object templates. The hierarchy is built first with Awake held back, then the
// container fills every component's Construct (inactive ones too), and only then do Awake and
// OnEnable run, so a component always sees its dependencies in Awake.
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/templates/ObjectTemplate.h"

namespace Engine {

class Templates {
public:
    // A new instance under `parent` (in the parent's scene), or a root of the active scene.
    // A missing binding in the container throws Di::ResolveError and leaves no half-built object.
    static GameObject& Instantiate(const ObjectTemplate& source, Transform* parent = nullptr,
                                   Di::Container* container = nullptr);
    // The same, with the root placed at a world position and rotation before anything wakes.
    static GameObject& InstantiateAt(const ObjectTemplate& source, const glm::vec3& position, const glm::quat& rotation,
                                     Transform* parent = nullptr, Di::Container* container = nullptr);
    // Runs a code-built template's builder once on a throwaway object that never wakes (no
    // Awake, OnEnable or OnDestroy), so that what the builder makes once and shares (its meshes)
    // is made now, behind the loading screen, and not by the first instance in play. Once per
    // template name for the program's life, as what the builders share lives that long.
    static void Prepare(const ObjectTemplate& source);
};

}  // namespace Engine
