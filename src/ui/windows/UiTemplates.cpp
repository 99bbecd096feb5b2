#include "ui/windows/UiTemplates.h"

#include "platform/templates/TemplateLibrary.h"
#include "shared/factories/UIElementFactory.h"
#include "ui/windows/SettingsPanel.h"
#include "ui/windows/economy/NoAdsPopupWindow.h"
#include "ui/windows/economy/NotEnoughGemsWindow.h"
#include "ui/windows/economy/TextInfoWindow.h"
#include "ui/hud/idle/InfinitiveNitroView.h"
#include "ui/hud/idle/NitroView.h"

#include <typeindex>

namespace Game::Runtime::UI {

namespace {
template <class T>
void AddWindow(Engine::TemplateLibrary& library) {
    library.Add(T::TemplateName, Engine::ObjectTemplate(T::TemplateName, &T::BuildTemplate));
    Services::Factories::UIElementFactory::DeclareWindowTemplate(T::TemplateName, typeid(T));
}
}  // namespace

void UiTemplates::Register(Engine::TemplateLibrary& library) {
    AddWindow<SettingsPanel>(library);
    AddWindow<NoAdsPopupWindow>(library);
    AddWindow<NotEnoughGemsWindow>(library);
    AddWindow<TextInfoWindow>(library);
    // The idle toggles of the gameplay screen, made by the nitro view factory.
    using Gameplay::UI::Nitro::InfinitiveNitroView;
    using Gameplay::UI::Nitro::NitroView;
    library.Add(NitroView::TemplateName, Engine::ObjectTemplate(NitroView::TemplateName, &NitroView::BuildTemplate));
    library.Add(InfinitiveNitroView::TemplateName,
                Engine::ObjectTemplate(InfinitiveNitroView::TemplateName, &InfinitiveNitroView::BuildTemplate));
}

}  // namespace Game::Runtime::UI
