#include "shared/factories/UIElementFactory.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Services::Factories {

UIElementFactory::UIElementFactory(const Data::Configs::MainConfig& config, Factory& factory)
    : _config(config), _factory(factory) {}

std::map<std::string, std::type_index>& UIElementFactory::WindowClasses() {
    static std::map<std::string, std::type_index> classes;
    return classes;
}

void UIElementFactory::DeclareWindowTemplate(std::string templateName, std::type_index windowClass) {
    WindowClasses().insert_or_assign(std::move(templateName), windowClass);
}

void UIElementFactory::ForgetWindowTemplate(const std::string& templateName) { WindowClasses().erase(templateName); }

Engine::GameObject* UIElementFactory::GetWindow(std::type_index windowClass, Engine::Transform& windowsRoot) {
    const auto& classes = WindowClasses();
    for (const auto& item : _config.Factory.UIItems.Windows) {
        auto it = classes.find(item.WindowPrefab);
        if (it == classes.end() || it->second != windowClass) continue;
        auto prefab = _factory.FindTemplate(item.WindowPrefab);
        if (!prefab) return nullptr;
        return &_factory.CreateObject(*prefab, &windowsRoot);
    }
    Engine::Log::Error("[UIElementFactory] No window template of class {} is configured",
                       Engine::Di::TypeName(windowClass));
    return nullptr;
}

}  // namespace Game::Runtime::Services::Factories
