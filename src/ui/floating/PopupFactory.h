#pragma once
// Makes the floating texts from their configured template, pooled as "PopupText_POOL"; the popup
// manager takes them from here.
#include "frame/config/MainConfig.h"
#include "platform/di/Hooks.h"
#include "shared/pools/UniversalPoolGO.h"
#include "ui/floating/PopupText.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace Game::Runtime::Services::Factories {

class PopupFactory final : public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IDisposable>;
    static constexpr const char* PoolName = "PopupText_POOL";

    PopupFactory(const Data::Configs::MainConfig& config, Factory& factory);

    // A text under the parent (world placement kept), then placed at the position and rotation
    // and given back its template scale; null (one warning) when the template is missing.
    UI::PopupText* Get(const glm::vec3& position, const glm::quat& rotation, Engine::Transform& parent);
    void Dispose() override;

private:
    const Data::Configs::FactoryConfig& _config;
    Factory& _factory;
    std::unique_ptr<ObjectPool::UniversalPoolGO<UI::PopupText>> _pool;
    bool _warned = false;
};

}  // namespace Game::Runtime::Services::Factories
