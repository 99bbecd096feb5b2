#pragma once
// The HUD's code-built templates: every window the game can open, registered in the scope's
// template library under the names the configuration's window list uses.
namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::UI {

class UiTemplates {
public:
    static void Register(Engine::TemplateLibrary& library);
};

}  // namespace Game::Runtime::UI
