#pragma once
// A recipe for a scene object and its children ("prefab"): either code that builds the hierarchy
// under a fresh root, or a JSON description read once and instanced many times:
//
//   { "name": "Coin", "active": true, "layer": 0, "tag": "Pickup",
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Spinner", "Speed": 90.0 } ],
//     "children": [ { "name": "Glow", "active": false } ] }
//
// Rotation is Euler angles in degrees. A component entry may also say "enabled": false.
#include "platform/core/GameObject.h"
#include "platform/data/Json.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    struct ComponentSpec {
        std::string Type;
        bool Enabled = true;
        Json::Value Fields;  // the entry without "type" and "enabled"
    };
    struct Node {
        std::string Name;
        bool Active = true;
        int Layer = 0;
        std::optional<std::string> Tag;
        glm::vec3 Position{0.0f};
        glm::vec3 Rotation{0.0f};
        glm::vec3 Scale{1.0f};
        std::vector<ComponentSpec> Components;
        std::vector<Node> Children;
    };

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder);
    // Values of the wrong shape warn once, naming the template, and keep their defaults.
    // Nothing (with one error line) when the description is not a JSON object.
    static std::optional<ObjectTemplate> FromJson(const Json::Value& description, std::string name);
    static std::optional<ObjectTemplate> Parse(std::string_view text, std::string name);

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return !_builder && !_root; }
    const Builder& CodeBuilder() const { return _builder; }  // empty for JSON templates
    const Node* Description() const { return _root.get(); }  // null for code-built templates

    // Unknown component types and fields are reported by the first instance only, so pooled
    // templates do not repeat the same lines; true for the caller that should report.
    bool TakeReportTurn() const;

private:
    std::string _name;
    Builder _builder;
    std::shared_ptr<const Node> _root;
    std::shared_ptr<std::atomic<bool>> _reported = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Engine
