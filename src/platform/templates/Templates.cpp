/*
 * Makes live objects from templates. Both instancing calls go through Build, which creates a root
 * with Awake deferred, fills it from the JSON nodes or by the code builder, places it, injects
 * dependencies and only then completes construction. That order is what lets components find their
 * place and dependencies ready when they wake. Prepare runs a code builder alone, on an object
 * that is destroyed again.
 */
#include "platform/templates/Templates.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/templates/ComponentRegistry.h"

#include <exception>
#include <optional>
#include <set>
#include <string>

namespace Engine {
namespace {

struct BuildContext {
    const ObjectTemplate& source;
    Json::ReadOptions options;
    bool report;
};

// Works depth first: a node's own settings and components are in place before its children are
// created under its transform. An unknown component type is skipped and the rest of the node is
// still applied.
void Apply(const ObjectTemplate::Node& node, GameObject& object, BuildContext& context) {
    object.SetActive(node.Active);
    object.SetLayer(node.Layer);
    if (node.Tag) object.SetTag(*node.Tag);
    Transform& t = object.transform();
    t.SetLocalPosition(node.Position);
    t.SetLocalEulerAngles(node.Rotation);
    t.SetLocalScale(node.Scale);
    for (const auto& spec : node.Components) {
        Component* component = ComponentRegistry::Create(spec.Type, object, spec.Fields, context.options);
        if (!component) {
            if (context.report)
                Log::Error("[Templates] {}: unknown component type '{}' on '{}' skipped", context.source.Name(),
                           spec.Type, object.Name());
            continue;
        }
        if (!spec.Enabled) component->SetEnabled(false);
    }
    for (const auto& childNode : node.Children) {
        GameObject& child = GameObject::Create(childNode.Name, &t);
        Apply(childNode, child, context);
    }
}

GameObject& Build(const ObjectTemplate& source, Transform* parent, Di::Container* container,
                  const std::optional<std::pair<glm::vec3, glm::quat>>& pose) {
    const ObjectTemplate::Node* description = source.Description();
    std::string rootName = description ? description->Name : source.Name();
    GameObject& root = GameObject::Create(std::move(rootName), parent, /*deferAwake*/ true);

    if (description) {
        // Asking for the turn uses it up, so it is asked once per build and the answer is kept for
        // the whole tree, for unknown types and unknown fields alike.
        BuildContext context{source, {}, source.TakeReportTurn()};
        context.options.WarnUnknown = context.report;
        context.options.Source = source.Name();
        Apply(*description, root, context);
    } else if (source.CodeBuilder()) {
        try {
            source.CodeBuilder()(root);
        } catch (const std::exception& e) {
            // A builder that throws does not stop the build: whatever it had added so far is still
            // placed, injected and returned.
            Log::Error("[Templates] {}: building failed: {}", source.Name(), e.what());
        }
    } else {
        Log::Error("[Templates] Instanced an empty template '{}'", source.Name());
    }

    // This comes after the description is applied, so the given pose replaces the root's own
    // position and rotation, while its scale remains.
    if (pose) root.transform().SetPositionAndRotation(pose->first, pose->second);
    if (container) {
        try {
            container->InjectGameObject(root);
        } catch (...) {
            // The caller gets no reference when injection throws, so the root must be destroyed
            // here before the exception goes on.
            GameObject::DestroyImmediate(&root);
            throw;
        }
    }
    root.CompleteConstruction();
    return root;
}

}  // namespace

GameObject& Templates::Instantiate(const ObjectTemplate& source, Transform* parent, Di::Container* container) {
    return Build(source, parent, container, std::nullopt);
}

GameObject& Templates::InstantiateAt(const ObjectTemplate& source, const glm::vec3& position, const glm::quat& rotation,
                                     Transform* parent, Di::Container* container) {
    return Build(source, parent, container, std::make_pair(position, rotation));
}

void Templates::Prepare(const ObjectTemplate& source) {
    if (source.Description() || !source.CodeBuilder()) return;
    // What a builder shares lives as long as the program: every scene registers its templates
    // again, and only the first needs to build them.
    static std::set<std::string> prepared;
    // The name is recorded before the builder runs, so a builder that fails is not tried again,
    // and a second template of the same name is not prepared.
    if (!prepared.insert(source.Name()).second) return;
    GameObject& root = GameObject::CreateIn(SceneManager::Persistent(), source.Name(), nullptr, /*deferAwake*/ true);
    try {
        source.CodeBuilder()(root);
    } catch (const std::exception& e) {
        Log::Error("[Templates] {}: building failed: {}", source.Name(), e.what());
    }
    GameObject::DestroyImmediate(&root);
}

}  // namespace Engine
