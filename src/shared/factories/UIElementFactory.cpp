/*
 * Makes interface objects from templates named in the configuration and returns them as plain
 * objects, so the caller picks out the component it wants. HUD items go through CreateUnder, which
 * parents the copy to a container, while the two world widgets are placed at a point without a
 * parent. Windows need one more step: a table shared by the whole process maps template names to
 * window classes, and DeclareWindowTemplate must have filled it before GetWindow can match
 * anything.
 */
#include "shared/factories/UIElementFactory.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace Game::Runtime::Services::Factories {

UIElementFactory::UIElementFactory(const Data::Configs::MainConfig& config, Factory& factory)
    : _config(config), _factory(factory) {}

// The table is a function-local static, built on first use, so declarations made while other
// translation units initialise their statics already find it constructed.
std::map<std::string, std::type_index>& UIElementFactory::WindowClasses() {
    static std::map<std::string, std::type_index> classes;
    return classes;
}

void UIElementFactory::DeclareWindowTemplate(std::string templateName, std::type_index windowClass) {
    // The last declaration of a name wins: declared first with class A and then with B, it maps to
    // B, where a plain insert would keep A. The index operator would not compile, as
    // std::type_index has no default constructor.
    WindowClasses().insert_or_assign(std::move(templateName), windowClass);
}

void UIElementFactory::ForgetWindowTemplate(const std::string& templateName) { WindowClasses().erase(templateName); }

Engine::GameObject* UIElementFactory::GetWindow(std::type_index windowClass, Engine::Transform& windowsRoot) {
    const auto& classes = WindowClasses();
    for (const auto& item : _config.Factory.UIItems.Windows) {
        auto it = classes.find(item.WindowPrefab);
        // A configured name that was never declared is passed over silently. Where several entries
        // map to the class, the first in configuration order is taken.
        if (it == classes.end() || it->second != windowClass) continue;
        auto prefab = _factory.FindTemplate(item.WindowPrefab);
        // The first match ends the search even if its template is not in the library; FindTemplate
        // has logged that, and later entries of the class are not tried.
        if (!prefab) return nullptr;
        return &_factory.CreateObject(*prefab, &windowsRoot);
    }
    Engine::Log::Error("[UIElementFactory] No window template of class {} is configured",
                       Engine::Di::TypeName(windowClass));
    return nullptr;
}

Engine::GameObject* UIElementFactory::GetActorViewWidget(const Engine::Transform& widgetPoint) {
    const auto& name = _config.Factory.UIItems.ActorWidgetPrefab;
    // An empty name skips the lookup and gives just the error line below. A name the library does
    // not know gives two, FindTemplate's first.
    auto prefab = name.empty() ? std::nullopt : _factory.FindTemplate(name);
    if (!prefab) {
        Engine::Log::Error("[UIElementFactory] No actor widget template is configured");
        return nullptr;
    }
    // glm::quat takes w first, so this is the identity rotation: only the point's position is
    // used, and a turned point does not tilt the widget at creation.
    return &_factory.CreateObject(*prefab, widgetPoint.Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
}

Engine::GameObject* UIElementFactory::GetQuestZoneWidget(const glm::vec3& position) {
    const auto& name = _config.Factory.UIItems.QuestZoneWidgetPrefab;
    auto prefab = name.empty() ? std::nullopt : _factory.FindTemplate(name);
    if (!prefab) {
        Engine::Log::Error("[UIElementFactory] No quest zone widget template is configured");
        return nullptr;
    }
    return &_factory.CreateObject(*prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
}

std::string UIElementFactory::GetQuestCharacterIcon(Data::QuestChaaracterType type) const {
    // The first entry of the kind wins; a kind without an entry gives an error line and an empty
    // string.
    for (const auto& character : _config.Factory.UIItems.Characters)
        if (character.Type == type) return character.Icon;
    Engine::Log::Error("[UIElementFactory] No character icon of kind {}", Engine::EnumName(type));
    return {};
}

// The operation serves only to label the error line. ItemGenerator also calls this directly, for
// the dead-end widget, with a name taken from Items().
Engine::GameObject* UIElementFactory::CreateUnder(const Data::Configs::PrefabRef& prefab, Engine::Transform& container,
                                                  std::string_view operation) {
    auto found = prefab.empty() ? std::nullopt : _factory.FindTemplate(prefab);
    if (!found) {
        Engine::Log::Error("[UIElementFactory] {}: no template is configured", operation);
        return nullptr;
    }
    return &_factory.CreateObject(*found, &container);
}

Engine::GameObject* UIElementFactory::CreateAdsButton(Engine::Transform& container) {
    return CreateUnder(Items().Ads.FeatureNoAdsButtonPrefab, container, "CreateAdsButton");
}

Engine::GameObject* UIElementFactory::CreateRewardAdsButton(Engine::Transform& container) {
    return CreateUnder(Items().Ads.RewardAdsButtonPrefab, container, "CreateRewardAdsButton");
}

Engine::GameObject* UIElementFactory::CreateBoosterAdsButton(Data::BoosterType type, Engine::Transform& container) {
    // The first entry of the kind settles the result, even when CreateUnder then returns null for
    // its prefab. The error below is reached only when the kind has no entry at all.
    for (const auto& entry : Items().Ads.BosterAdsButtons)
        if (entry.Type == type) return CreateUnder(entry.Prefab, container, "CreateBoosterAdsButton");
    Engine::Log::Error("[UIElementFactory] No ad button of booster {} is configured", Engine::EnumName(type));
    return nullptr;
}

Engine::GameObject* UIElementFactory::CreateNitroAdsButton(Engine::Transform& container) {
    return CreateUnder(Items().Ads.NitroAdsButtonPrefab, container, "CreateNitroAdsButton");
}

Engine::GameObject* UIElementFactory::CreateLocationMapItemWidget(Engine::Transform& container) {
    return CreateUnder(Items().LocationMapItemWidgetPrefab, container, "CreateLocationMapItemWidget");
}

Engine::GameObject* UIElementFactory::CreateUIResourceItem(Engine::Transform& container, bool shortForm) {
    // The two forms differ only in their template; parenting and the operation named in the error
    // line are the same.
    auto* item = CreateUnder(shortForm ? Items().UIResourceItemShortPrefab : Items().UIResourceItemPrefab, container,
                             "CreateUIResourceItem");
    // Local placement: the line stands where the container's layout puts it, not where it was made.
    if (item) item->transform().SetParent(&container, false);
    return item;
}

}  // namespace Game::Runtime::Services::Factories
