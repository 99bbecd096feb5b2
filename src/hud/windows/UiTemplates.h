#pragma once
// The HUD's code-built templates: every window the game can open, registered in the scope's
// template library under the names the configuration's window list uses.
namespace Engine {
class TemplateLibrary;
}
namespace Game::Runtime::Data::Configs {
struct FactoryConfig;
}

namespace Game::Runtime::UI {

class UiTemplates {
public:
    static void Register(Engine::TemplateLibrary& library);
    // The HUD's pooled pieces under the names the factory configuration gives them: the
    // floating text, the reward icons of each currency and the passengers' emotion icon.
    static void RegisterHudItems(Engine::TemplateLibrary& library, const Data::Configs::FactoryConfig& config);
};

}  // namespace Game::Runtime::UI
