/*
 * Fills a template library with the user interface that is built in code. Register adds the
 * windows under their own TemplateName and also declares their types to UIElementFactory, then
 * adds the two nitro views without such a declaration. RegisterHudItems takes its names from the
 * factory configuration instead and skips an entry whose name is empty. The two methods share no
 * state, only the library they are given.
 */
#include "hud/windows/UiTemplates.h"

#include "frame/config/FactoryConfig.h"
#include "platform/templates/TemplateLibrary.h"
#include "ui/floating/PopupManager.h"
#include "ui/rewardfly/CurrencyItemUI.h"
#include "stations/units/views/ActorInfoWidget.h"
#include "stations/units/views/UnitSmileWidget.h"
#include "hud/LocationMapItemView.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "hud/path/RailwayDeadEndWidget.h"
#include "quests/ui/QuestZoneWidget.h"
#include "shared/factories/UIElementFactory.h"
#include "hud/windows/SettingsPanel.h"
#include "economy/ui/ads/AdsButtonWindow.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"
#include "hud/windows/economy/NotEnoughGemsWindow.h"
#include "hud/windows/economy/TextInfoWindow.h"
#include "economy/ui/shop/TimeWarpOfferWindow.h"
#include "economy/ui/shop/TimeWarpRewardWindow.h"
#include "hud/idle/InfinitiveNitroView.h"
#include "hud/idle/NitroView.h"
#include "hud/windows/online/RateUsWindow.h"
#include "hud/windows/progress/ProgressionTaskWindow.h"
#include "stations/ui/ProgressionView.h"
#include "hud/windows/quests/EventQuestFailWindow.h"
#include "hud/windows/quests/EventQuestStartWindow.h"
#include "hud/windows/flow/LevelUpWindow.h"
#include "hud/windows/flow/OfflineEarningsWindow.h"
#include "hud/windows/flow/WelcomeWindow.h"
#include "quests/ui/sidequests/QuestResultWindow.h"

#include <typeindex>

namespace Game::Runtime::UI {

namespace {
// T must have a TemplateName and a static BuildTemplate that takes the root object, or the call
// doesn't compile. The one TemplateName serves as library key, template name and factory key, so
// the library and the factory can't disagree about it.
template <class T>
void AddWindow(Engine::TemplateLibrary& library) {
    library.Add(T::TemplateName, Engine::ObjectTemplate(T::TemplateName, &T::BuildTemplate));
    Services::Factories::UIElementFactory::DeclareWindowTemplate(T::TemplateName, typeid(T));
}
}  // namespace

// A window type needs its own line here to get both its template and its type declared. The
// windows are independent of one another: no call uses the result of an earlier one.
void UiTemplates::Register(Engine::TemplateLibrary& library) {
    AddWindow<SettingsPanel>(library);
    AddWindow<NoAdsPopupWindow>(library);
    AddWindow<NotEnoughGemsWindow>(library);
    AddWindow<TextInfoWindow>(library);
    AddWindow<TimeWarpOfferWindow>(library);
    AddWindow<TimeWarpRewardWindow>(library);
    AddWindow<RateUsWindow>(library);
    AddWindow<ProgressionTaskWindow>(library);
    AddWindow<EventQuestStartWindow>(library);
    AddWindow<EventQuestFailWindow>(library);
    AddWindow<LevelUpWindow>(library);
    AddWindow<OfflineEarningsWindow>(library);
    AddWindow<WelcomeWindow>(library);
    AddWindow<AdsButtonWindow>(library);
    AddWindow<QuestResultWindow>(library);
    // The idle toggles of the gameplay screen, made by the nitro view factory.
    using Gameplay::UI::Nitro::InfinitiveNitroView;
    using Gameplay::UI::Nitro::NitroView;
    // These two go straight to the library rather than through AddWindow, so UIElementFactory gets
    // no window type for them.
    library.Add(NitroView::TemplateName, Engine::ObjectTemplate(NitroView::TemplateName, &NitroView::BuildTemplate));
    library.Add(InfinitiveNitroView::TemplateName,
                Engine::ObjectTemplate(InfinitiveNitroView::TemplateName, &InfinitiveNitroView::BuildTemplate));
}

// The configuration decides which pieces exist: an empty name means that the piece is left out,
// and the rest are still registered. Most templates receive the same name that serves as their
// key, so key and template stay in step.
void UiTemplates::RegisterHudItems(Engine::TemplateLibrary& library, const Data::Configs::FactoryConfig& config) {
    // The popup's template is the one built without being told its name; the name is used only as
    // the key.
    if (!config.PopupPrefab.empty()) library.Add(config.PopupPrefab, PopupManager::PopupTemplate());
    // One template per configured currency, built for that entry's type. Three entries of which
    // one has no prefab name give two templates.
    for (const auto& item : config.UIItems.CurrencyItems)
        if (!item.Prefab.empty()) library.Add(item.Prefab, CurrencyItemUI::Template(item.Type, item.Prefab));
    // The reference declared inside the condition lives just for this statement and its body,
    // which keeps the long configuration path from being repeated. The next pieces follow the same
    // pattern.
    if (const auto& smile = config.UIItems.UnitSmileWidgetPrefab; !smile.empty())
        library.Add(smile, Gameplay::Units::UnitSmileWidget::Template(smile));
    if (const auto& actor = config.UIItems.ActorWidgetPrefab; !actor.empty())
        library.Add(actor, Gameplay::Units::ActorInfoWidget::Template(actor));
    if (const auto& deadEnd = config.UIItems.RailwayDeadEndWidgetPrefab; !deadEnd.empty())
        library.Add(deadEnd, RailwayDeadEndWidget::Template(deadEnd));
    if (const auto& zone = config.UIItems.QuestZoneWidgetPrefab; !zone.empty())
        library.Add(zone, Gameplay::Quests::QuestZoneWidget::Template(zone));
    if (const auto& entry = config.UIItems.LocationMapItemWidgetPrefab; !entry.empty())
        library.Add(entry, LocationMapItemView::Template(entry));
    // A build task's cost line, in its two forms.
    for (const auto& line : {config.UIItems.UIResourceItemPrefab, config.UIItems.UIResourceItemShortPrefab})
        if (!line.empty()) library.Add(line, ProgressionView::ResourceItemTemplate(line));
    // The ad buttons of the HUD's column, one template per kind of offer.
    using Data::Configs::AdsRewardType;
    // StyleOf takes the kind of reward and an optional booster type. The type is given only for
    // the configured booster buttons; the other buttons pass nullopt.
    const auto& ads = config.UIItems.Ads;
    if (!ads.RewardAdsButtonPrefab.empty())
        library.Add(ads.RewardAdsButtonPrefab,
                    AdsButtonView::Template(ads.RewardAdsButtonPrefab,
                                            AdsButtonView::StyleOf(AdsRewardType::SoftCurrency, std::nullopt), true));
    // This button shares the Booster kind with the loop below and is told apart from it by having
    // no booster type.
    if (!ads.FeatureNoAdsButtonPrefab.empty())
        library.Add(ads.FeatureNoAdsButtonPrefab,
                    AdsButtonView::Template(ads.FeatureNoAdsButtonPrefab,
                                            AdsButtonView::StyleOf(AdsRewardType::Booster, std::nullopt), false));
    // Each booster entry brings its own prefab name and type, so two boosters get separate
    // templates with separately chosen styles. An entry without a name is passed over and the loop
    // goes on.
    for (const auto& booster : ads.BosterAdsButtons)
        if (!booster.Prefab.empty())
            library.Add(booster.Prefab, AdsButtonView::Template(
                                            booster.Prefab, AdsButtonView::StyleOf(AdsRewardType::Booster, booster.Type), false));
    // Nitro is a reward kind of its own, so the kind alone is enough to pick the style.
    if (!ads.NitroAdsButtonPrefab.empty())
        library.Add(ads.NitroAdsButtonPrefab,
                    AdsButtonView::Template(ads.NitroAdsButtonPrefab,
                                            AdsButtonView::StyleOf(AdsRewardType::Nitro, std::nullopt), false));
}

}  // namespace Game::Runtime::UI
