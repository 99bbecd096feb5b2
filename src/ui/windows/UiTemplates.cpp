/*
 * Registers every listed window class twice under its TemplateName: in the given library with its
 * build function, and in UIElementFactory with its type.
 */
#include "ui/windows/UiTemplates.h"

#include "platform/templates/TemplateLibrary.h"
#include "shared/factories/UIElementFactory.h"
#include "ui/windows/SettingsPanel.h"
#include "ui/windows/economy/NoAdsPopupWindow.h"
#include "ui/windows/economy/NotEnoughGemsWindow.h"
#include "ui/windows/economy/TextInfoWindow.h"
#include "ui/windows/shop/TimeWarpOfferWindow.h"
#include "ui/windows/shop/TimeWarpRewardWindow.h"

#include <typeindex>

namespace Game::Runtime::UI {

namespace {
// T must offer a static TemplateName and a static BuildTemplate. Both calls use the same name,
// which keeps the class and its template matched; a further window needs its own line in Register.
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
    AddWindow<TimeWarpOfferWindow>(library);
    AddWindow<TimeWarpRewardWindow>(library);
}

}  // namespace Game::Runtime::UI
