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

    // A quest actor's status widget at the widget point, no parent (the gameplay screen adopts it).
    Engine::GameObject* GetActorViewWidget(const Engine::Transform& widgetPoint);
    // The shaking icon of an order's pickup station, at that world point, no parent.
    Engine::GameObject* GetQuestZoneWidget(const glm::vec3& position);
    // The portrait sprite of the first character entry of the kind; empty (one error line) without one.
    std::string GetQuestCharacterIcon(Data::QuestChaaracterType type) const;
    const Data::Configs::UIFactoryItems& Items() const { return _config.Factory.UIItems; }
    // A new copy of a configured HUD template under the container; null (one error line) when the
    // entry is empty or names no template.
    Engine::GameObject* CreateUnder(const Data::Configs::PrefabRef& prefab, Engine::Transform& container,
                                    std::string_view operation);

    // The HUD's ad buttons: the no-ads feature button, the coin bonus, the button of a booster
    // kind (the first configured entry of that kind) and the nitro refill, each a new copy under
    // the container; null (one error line) when the kind has no template.
    Engine::GameObject* CreateAdsButton(Engine::Transform& container);
    Engine::GameObject* CreateRewardAdsButton(Engine::Transform& container);
    Engine::GameObject* CreateBoosterAdsButton(Data::BoosterType type, Engine::Transform& container);
    Engine::GameObject* CreateNitroAdsButton(Engine::Transform& container);
    // One location's entry of the locations map, under the container.
    Engine::GameObject* CreateLocationMapItemWidget(Engine::Transform& container);
    // One resource line of a build task, in its short form when asked, under the container.
    Engine::GameObject* CreateUIResourceItem(Engine::Transform& container, bool shortForm);

    // Which window class a template makes; called by whoever registers window templates.
    static void DeclareWindowTemplate(std::string templateName, std::type_index windowClass);
    static void ForgetWindowTemplate(const std::string& templateName);

private:
    static std::map<std::string, std::type_index>& WindowClasses();

    const Data::Configs::MainConfig& _config;
    Factory& _factory;
};

}  // namespace Game::Runtime::Services::Factories
