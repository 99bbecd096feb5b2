#pragma once
// Base of scene components of which one instance lives for the whole run. The first instance
// survives scene loads; a later one destroys itself. Asking for Instance when none exists makes
// a temporary object carrying one.
//
//   class AudioManager final : public MonoSingleton<AudioManager> { void Init() override; };
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"

#include <string>
#include <typeinfo>

template <class T>
class MonoSingleton : public Engine::Component {
public:
    static T& Instance() {
        if (!m_Instance) {
            if (T* found = Engine::SceneManager::FindObjectOfType<T>()) {
                m_Instance = found;
            } else {
                isTemporaryInstance = true;
                Engine::Scene* scene = Engine::SceneManager::ActiveScene();
                auto& object = scene ? Engine::GameObject::CreateIn(*scene, "Temp Instance of " + ShortTypeName())
                                     : Engine::GameObject::CreateIn(Engine::SceneManager::Persistent(),
                                                                    "Temp Instance of " + ShortTypeName());
                // Awake of the new component already claims the instance and runs Init.
                T& created = object.template AddComponent<T>();
                m_Instance = &created;
            }
        }
        T& instance = *m_Instance;
        if (!_isInitialized) {
            _isInitialized = true;
            static_cast<MonoSingleton&>(instance).Init();
        }
        return instance;
    }

    static bool HasInstance() { return static_cast<bool>(m_Instance); }

    static inline bool isTemporaryInstance = false;

protected:
    // One-time set-up of the derived component; runs once per run for each T.
    virtual void Init() {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!m_Instance) {
            m_Instance = self;
        } else if (m_Instance.Get() != self) {
            _isDuplicate = true;
            Engine::GameObject::Destroy(this);
            return;
        }
        // A replacement for an instance that is gone must outlive scene loads too; its set-up
        // still runs only once per run.
        Engine::SceneManager::DontDestroyOnLoad(gameObject());
        if (!_isInitialized) {
            _isInitialized = true;
            Init();
        }
    }

    bool IsDuplicate() const { return _isDuplicate; }

private:
    static std::string ShortTypeName() {
        std::string name = Engine::Di::TypeName(typeid(T));
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    static inline Engine::Handle<T> m_Instance;
    static inline bool _isInitialized = false;
    bool _isDuplicate = false;
};
