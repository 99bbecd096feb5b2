#pragma once
// Makes the HUD's spawned elements from their configured templates. Windows: the template of the
// first entry of `MainConfig.Factory.UIItems.Windows` whose window class is the one asked for,
// instanced under the windows root with injection. A template's window class is declared where
// the template is registered, since the template library only knows names.
#include "frame/config/MainConfig.h"
#include "shared/factories/Factory.h"

#include <map>
#include <string>
#include <typeindex>

namespace Game::Runtime::Services::Factories {

class UIElementFactory final {
public:
    UIElementFactory(const Data::Configs::MainConfig& config, Factory& factory);

    // The window's root object, or null (one error line) when no configured entry has a template
    // of that class.
    Engine::GameObject* GetWindow(std::type_index windowClass, Engine::Transform& windowsRoot);

    // Which window class a template makes; called by whoever registers window templates.
    static void DeclareWindowTemplate(std::string templateName, std::type_index windowClass);
    static void ForgetWindowTemplate(const std::string& templateName);

private:
    static std::map<std::string, std::type_index>& WindowClasses();

    const Data::Configs::MainConfig& _config;
    Factory& _factory;
};

}  // namespace Game::Runtime::Services::Factories
