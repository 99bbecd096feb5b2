/*
 * Turns a JSON description into a tree of nodes that can be instanced without reading the JSON
 * again. Parse makes a JSON value of the text and hands it to FromJson, which lets a reader walk
 * the objects recursively, children inside parents. A wrong value costs only itself: it is logged
 * and the default stays, while a bad component or child entry is left out and its siblings are
 * still read. The finished tree is const and is shared by copies of the template.
 */
#include "platform/templates/ObjectTemplate.h"

#include "platform/core/Log.h"

namespace Engine {
namespace {

class NodeReader {
public:
    explicit NodeReader(const std::string& templateName) : _template(templateName) {}

    // Keys are handled in the order the JSON value yields them, so a warning logged before "name"
    // is reached shows the default name.
    ObjectTemplate::Node Read(const Json::Value& json, std::string defaultName) {
        ObjectTemplate::Node node;
        node.Name = std::move(defaultName);
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& key = it.key();
            const Json::Value& value = it.value();
            if (key == "name") {
                if (value.is_string()) node.Name = value.get<std::string>();
                else Warn(node.Name, key, "a string");
            } else if (key == "active") {
                if (value.is_boolean()) node.Active = value.get<bool>();
                else Warn(node.Name, key, "true or false");
            } else if (key == "layer") {
                // A number written with a fraction, such as 2.0, is not an integer to the JSON
                // library and takes the warning branch.
                if (value.is_number_integer()) node.Layer = value.get<int>();
                else Warn(node.Name, key, "a whole number");
            } else if (key == "tag") {
                if (value.is_string()) node.Tag = value.get<std::string>();
                else Warn(node.Name, key, "a string");
            } else if (key == "position") {
                ReadVector(node.Name, key, value, node.Position);
            } else if (key == "rotation") {
                ReadVector(node.Name, key, value, node.Rotation);
            } else if (key == "scale") {
                ReadVector(node.Name, key, value, node.Scale);
            } else if (key == "components") {
                ReadComponents(node, value);
            } else if (key == "children") {
                ReadChildren(node, value);
            } else {
                Log::Warning("[Templates] {}: unknown key '{}' on '{}' ignored", _template, key, node.Name);
            }
        }
        return node;
    }

private:
    void Warn(const std::string& object, const std::string& key, std::string_view expected) {
        Log::Warning("[Templates] {}: '{}' of '{}' is not {}; kept the default", _template, key, object, expected);
    }

    // All three elements are checked before out is written, so [1, "x", 3] leaves the whole
    // default vector and never a mix of old and new numbers.
    void ReadVector(const std::string& object, const std::string& key, const Json::Value& value, glm::vec3& out) {
        if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
            !value[2].is_number()) {
            Warn(object, key, "an array of three numbers");
            return;
        }
        out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }

    void ReadComponents(ObjectTemplate::Node& node, const Json::Value& list) {
        if (!list.is_array()) {
            Warn(node.Name, "components", "an array");
            return;
        }
        for (const auto& entry : list) {
            // A value that is not an object has no keys to search, so it gets end() here, and the
            // object test comes first below so that type is not dereferenced for it.
            auto type = entry.is_object() ? entry.find("type") : entry.end();
            if (!entry.is_object() || type == entry.end() || !type->is_string()) {
                Log::Error("[Templates] {}: a component of '{}' has no \"type\"; skipped", _template, node.Name);
                continue;
            }
            ObjectTemplate::ComponentSpec spec;
            spec.Type = type->get<std::string>();
            spec.Fields = Json::Value::object();
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                if (it.key() == "type") continue;
                // Only a boolean "enabled" is taken out here; with any other value it stays among
                // the fields handed to the populate function.
                if (it.key() == "enabled" && it.value().is_boolean()) {
                    spec.Enabled = it.value().get<bool>();
                    continue;
                }
                spec.Fields[it.key()] = it.value();
            }
            node.Components.push_back(std::move(spec));
        }
    }

    void ReadChildren(ObjectTemplate::Node& node, const Json::Value& list) {
        if (!list.is_array()) {
            Warn(node.Name, "children", "an array");
            return;
        }
        for (const auto& child : list) {
            if (!child.is_object()) {
                Warn(node.Name, "children", "a list of objects");
                continue;
            }
            // A child without a "name" is called GameObject, whereas the root falls back to the
            // last part of the template name.
            node.Children.push_back(Read(child, "GameObject"));
        }
    }

    // A reference, so the string given to the constructor must outlive the reader.
    const std::string& _template;
};

// "ui/CoinPopup" has its last slash at index 2, so the text from index 3, "CoinPopup", is
// returned; "Coin" has none and comes back whole.
std::string LastSegment(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

std::optional<ObjectTemplate> ObjectTemplate::FromJson(const Json::Value& description, std::string name) {
    if (!description.is_object()) {
        Log::Error("[Templates] {}: the description is not a JSON object", name);
        return std::nullopt;
    }
    ObjectTemplate result;
    // The name is moved into place before the reader is made, because the reader refers to this
    // string and the default root name is cut from it.
    result._name = std::move(name);
    NodeReader reader(result._name);
    result._root = std::make_shared<const Node>(reader.Read(description, LastSegment(result._name)));
    return result;
}

std::optional<ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string name) {
    auto json = Json::Parse(text, name);
    if (!json) return std::nullopt;
    return FromJson(*json, std::move(name));
}

// exchange returns the previous value, so the first call sees false and gets true, and later calls
// get false. The flag is held by a shared pointer, so copies of a template have one turn between
// them, even when several threads ask at once.
bool ObjectTemplate::TakeReportTurn() const { return !_reported->exchange(true); }

}  // namespace Engine
