#pragma once
// Copies object templates so that the copy's components get their dependencies from the scope's
// container. After each copy the scope's binding of the component type is the newest copy.
// Templates are named in the configuration and found in the scope's TemplateLibrary.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"

#include <optional>
#include <string_view>

namespace Game::Runtime::Services::Factories {

class Factory final {
public:
    explicit Factory(Engine::Di::Container& container) : _container(&container) {}

    Engine::Di::Container& Container() const { return *_container; }
    void SetContainer(Engine::Di::Container& container) { _container = &container; }

    // The copy's root component of type T, or null (with an error line, the copy removed) when the
    // template's root has none.
    template <class T>
    T* Create(const Engine::ObjectTemplate& prefab, Engine::Transform* parent = nullptr) {
        return Bind<T>(prefab, Engine::Templates::Instantiate(prefab, parent, _container));
    }
    template <class T>
    T* Create(const Engine::ObjectTemplate& prefab, const glm::vec3& position, const glm::quat& rotation,
              Engine::Transform* parent) {
        return Bind<T>(prefab, Engine::Templates::InstantiateAt(prefab, position, rotation, parent, _container));
    }

    // A copy whose components nobody resolves by type (kinds whose component is not known here).
    Engine::GameObject& CreateObject(const Engine::ObjectTemplate& prefab, Engine::Transform* parent = nullptr) {
        return Engine::Templates::Instantiate(prefab, parent, _container);
    }
    Engine::GameObject& CreateObject(const Engine::ObjectTemplate& prefab, const glm::vec3& position,
                                     const glm::quat& rotation, Engine::Transform* parent) {
        return Engine::Templates::InstantiateAt(prefab, position, rotation, parent, _container);
    }

    // The template of a configuration name; nothing (one error line) when the scope has no
    // template library or the library has no such template.
    std::optional<Engine::ObjectTemplate> FindTemplate(std::string_view name) const;

private:
    template <class T>
    T* Bind(const Engine::ObjectTemplate& prefab, Engine::GameObject& copy) {
        T* component = copy.GetComponent<T>();
        if (!component) {
            Engine::Log::Error("[Factory] Template '{}' has no {} on its root; the copy is removed", prefab.Name(),
                               Engine::Di::TypeName(typeid(T)));
            Engine::GameObject::DestroyImmediate(&copy);
            return nullptr;
        }
        _container->BindInstance<T>(*component);
        return component;
    }

    Engine::Di::Container* _container;
};

}  // namespace Game::Runtime::Services::Factories
