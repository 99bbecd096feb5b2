#include "ui/windows/UiTemplates.h"

#include "platform/templates/TemplateLibrary.h"
#include "shared/factories/UIElementFactory.h"
#include "ui/windows/SettingsPanel.h"

#include <typeindex>

namespace Game::Runtime::UI {

namespace {
template <class T>
void AddWindow(Engine::TemplateLibrary& library) {
    library.Add(T::TemplateName, Engine::ObjectTemplate(T::TemplateName, &T::BuildTemplate));
    Services::Factories::UIElementFactory::DeclareWindowTemplate(T::TemplateName, typeid(T));
}
}  // namespace

void UiTemplates::Register(Engine::TemplateLibrary& library) { AddWindow<SettingsPanel>(library); }

}  // namespace Game::Runtime::UI
