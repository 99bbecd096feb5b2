// The HUD's ad buttons come from their configured templates through the item generator: each
// kind of offer gets its own template, a booster without one gets none, and a button made that
// way is named after its offer and starts its badge pulse as it first shows. The generator's
// other HUD pieces (a cost line in either form, a locations-map entry) come the same way.
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/ticks/UpdateEntityService.h"
#include "ui/buttons/UIButton.h"
#include "ui/elements/ResourceItems.h"
#include "hud/LocationMapItemView.h"
#include "economy/ui/ads/AdsButtonHolder.h"
#include "economy/ui/ads/AdsButtonSlot.h"
#include "economy/ui/ads/AdsButtonView.h"
#include "economy/ui/ads/IAdsButtonModel.h"
#include "hud/windows/UiTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

using Game::Runtime::Data::BoosterType;
using Game::Runtime::Data::Configs::AdsRewardType;
using Game::Runtime::UI::AdsButtonView;
using Game::Runtime::UI::UIButton;
namespace Factories = Game::Runtime::Services::Factories;

class Offer final : public Game::Runtime::UI::IAdsButtonModel {
public:
    // The data's booster type is written only when a booster is given. For the other offers the
    // empty optional from TryGetBoosterType is what says there is none, not a value in the data.
    Offer(AdsRewardType type, std::optional<BoosterType> booster, std::string placement) : _booster(booster) {
        _data.RewardType = type;
        _data.Placement = std::move(placement);
        _data.Icon = "ads_icons/speed";
        if (booster) _data.Type = *booster;
    }
    const Game::Runtime::Data::Configs::BaseAdsButtonData& MyData() const override { return _data; }
    std::optional<BoosterType> TryGetBoosterType() const override { return _booster; }
    void TryShowWindow(const glm::vec3&) override {}

private:
    Game::Runtime::Data::Configs::BaseAdsButtonData _data;
    std::optional<BoosterType> _booster;
};

class AdsButtonTemplates : public testing::Test {
protected:
    // The order matters: hooks and clock are reset before the platform services are installed, the
    // scene exists before any object is created, and the template paths are filled in before the
    // library is registered from them.
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        Engine::Ui::UiSystem::Install();
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Game"));
        auto& ads = config.Factory.UIItems.Ads;
        ads.RewardAdsButtonPrefab = "ui/RewardAdsButton";
        ads.NitroAdsButtonPrefab = "ui/NitroAdsButton";
        // Just two boosters are listed. X3Profit stays out on purpose, which gives the first test
        // its case without a template.
        ads.BosterAdsButtons = {{BoosterType::SpeedMultiplier, "ui/BoosterAdsButton_Speed"},
                                {BoosterType::AllIncomeMultiplier, "ui/BoosterAdsButton_AllIncome"}};
        config.Factory.UIItems.UIResourceItemPrefab = "ui/UIResourceItem";
        config.Factory.UIItems.UIResourceItemShortPrefab = "ui/UIResourceItemShort";
        config.Factory.UIItems.LocationMapItemWidgetPrefab = "ui/LocationMapItemWidget";
        Game::Runtime::UI::UiTemplates::RegisterHudItems(library, config.Factory);
        // The library has to be bound before Build closes the setup of the scope, and the scope
        // has to be built before the factory receives it.
        scope.BindInstance(library);
        scope.Build();
        // Built from the bottom up: the four specialised factories take the plain factory by
        // reference, and the item generator takes all five. They are pointers because they can
        // only be made once the config and the scope are ready.
        factory = std::make_unique<Factories::Factory>(scope);
        wagons = std::make_unique<Factories::TrainWagonFactory>(config, *factory);
        effects = std::make_unique<Factories::VfxFactory>(config, updates, *factory);
        elements = std::make_unique<Factories::UIElementFactory>(config, *factory);
        quests = std::make_unique<Factories::QuestTriggerFactory>(config, *factory);
        items = std::make_unique<Game::Runtime::Services::Items::ItemGenerator>(*wagons, *effects, *elements, *quests,
                                                                                 *factory);
        canvas = &Engine::Ui::RectTransform::Create("Column", nullptr);
        canvas->SetSizeDelta({116.0f, 560.0f});
    }
    // The scene goes first, while the UI, tween and async services its objects use are still
    // installed. The services then leave in the reverse order of SetUp, and the hooks and the
    // clock are cleared again so that the next test starts from zero.
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        Engine::Ui::UiSystem::Uninstall();
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        scope.Dispose();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }

    // The config, library, scope and update service are declared before the factories that take
    // them. Members are destroyed in reverse order, so the generator goes first and the config
    // last.
    Game::Runtime::Data::Configs::MainConfig config;
    Engine::TemplateLibrary library;
    Engine::Di::Container scope{nullptr, "Game"};
    Game::Runtime::Services::Entities::UpdateEntityService updates;
    std::unique_ptr<Factories::Factory> factory;
    std::unique_ptr<Factories::TrainWagonFactory> wagons;
    std::unique_ptr<Factories::VfxFactory> effects;
    std::unique_ptr<Factories::UIElementFactory> elements;
    std::unique_ptr<Factories::QuestTriggerFactory> quests;
    std::unique_ptr<Game::Runtime::Services::Items::ItemGenerator> items;
    // Not owned by the fixture. It is the parent under which the tests put their slots and
    // content.
    Engine::Ui::RectTransform* canvas = nullptr;
};

// Runs every offer through a fresh slot and reads the result off the button. The four templates
// that exist each carry a different style, so the style shows which one was used.
TEST_F(AdsButtonTemplates, EachOfferKindTakesItsOwnTemplateThroughItsSlot) {
    struct Case {
        AdsRewardType type;
        std::optional<BoosterType> booster;
        bool made;
        UIButton::ButtonStyle style;
    };
    for (const Case c : {Case{AdsRewardType::SoftCurrency, std::nullopt, true, UIButton::ButtonStyle::Yellow},
                         Case{AdsRewardType::Nitro, std::nullopt, true, UIButton::ButtonStyle::Purple},
                         Case{AdsRewardType::Booster, BoosterType::SpeedMultiplier, true, UIButton::ButtonStyle::Blue},
                         Case{AdsRewardType::Booster, BoosterType::AllIncomeMultiplier, true, UIButton::ButtonStyle::Green},
                         // No template of that booster: no button, one error line.
                         Case{AdsRewardType::Booster, BoosterType::X3Profit, false, UIButton::ButtonStyle::Simple}}) {
        // Builds the label for failure messages, which is also the tail of the placement. A
        // booster offer gets both names joined by a slash, so the two booster cases can be told
        // apart, and the button's expected name is built from the same text.
        const std::string kind =
            std::string(Engine::EnumName(c.type)) + (c.booster ? "/" + std::string(Engine::EnumName(*c.booster)) : "");
        auto& slotRect = Engine::Ui::RectTransform::Create("Slot", canvas);
        auto& slot = slotRect.gameObject().AddComponent<Game::Runtime::UI::AdsButtonSlot>();
        slot.Init(items.get());
        Offer offer(c.type, c.booster, "hud_" + kind);
        // Capturing starts after the slot is set up, so the count holds what CreateButton logs and
        // nothing earlier.
        Engine::LogCapture log;
        EXPECT_EQ(slot.CreateButton(offer), c.made) << kind;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.made ? 0u : 1u) << kind;
        // The refused case ends here. The slot must have no child at all, so no half-made button
        // is left behind, and the Simple style in its table row is never compared.
        if (!c.made) {
            EXPECT_EQ(slotRect.transform().Children().size(), 0u) << kind;
            continue;
        }
        AdsButtonView* view = slot.CurrentItem();
        ASSERT_NE(view, nullptr) << kind;
        EXPECT_EQ(&view->transform().Parent()->gameObject(), &slotRect.gameObject()) << kind;
        EXPECT_EQ(view->PressButton()->Style(), c.style) << kind;
        EXPECT_EQ(view->PressButton()->gameObject().Name(), "AdsButton_hud_" + kind) << kind;
        EXPECT_EQ(view->Model(), &offer) << kind;
        // The offer dies at the end of this round, so the button that refers to it is removed
        // first.
        slot.Clear();
    }
}

TEST_F(AdsButtonTemplates, ANewButtonsBadgePulsesFromItsFirstShow) {
    auto& slotRect = Engine::Ui::RectTransform::Create("Slot", canvas);
    auto& slot = slotRect.gameObject().AddComponent<Game::Runtime::UI::AdsButtonSlot>();
    slot.Init(items.get());
    Offer offer(AdsRewardType::SoftCurrency, std::nullopt, "hud_coins");
    ASSERT_TRUE(slot.CreateButton(offer));
    Engine::Transform* badge = nullptr;
    // Looks for the badge by name through the button's whole subtree. If several objects had that
    // name, the last one found would be used.
    for (auto* child : slot.CurrentItem()->gameObject().GetComponentsInChildren<Engine::Ui::RectTransform>(true))
        if (child->gameObject().Name() == "AdsIcon") badge = &child->transform();
    ASSERT_NE(badge, nullptr);
    // Keeps the lowest scale seen instead of the final one, because the pulse may already be on
    // its way back up when the loop ends. Sixty frames of 0.02 s cover 1.2 s.
    float smallest = 1.0f;
    for (int i = 0; i < 60; ++i) {
        Engine::FrameLoop::RunFrame(0.02f);
        smallest = std::min(smallest, badge->LocalScale().x);
    }
    // The limit sits 0.03 below the resting scale, about a third of the way to 0.9, so the test
    // needs a clear movement but not the exact bottom of the pulse.
    EXPECT_LT(smallest, 0.97f) << "the ad badge breathes between 1 and 0.9";
}

// Both forms of the cost line are made through one call, where the flag alone picks the template.
// The made object keeps the template's path as its name, which is how the test knows the choice.
TEST_F(AdsButtonTemplates, CostLinesAndMapEntriesComeFromTheirConfiguredTemplates) {
    auto& content = Engine::Ui::RectTransform::Create("Content", canvas);
    struct Case {
        bool shortForm;
        const char* made;
    };
    for (const Case c : {Case{false, "ui/UIResourceItem"}, Case{true, "ui/UIResourceItemShort"}}) {
        auto* line = items->CreateUIResourceItem<Game::Runtime::UI::UIResourceItem>(content.transform(), c.shortForm);
        ASSERT_NE(line, nullptr) << c.made;
        EXPECT_EQ(line->gameObject().Name(), c.made);
        EXPECT_EQ(line->transform().Parent(), &content.transform()) << c.made;
        // A new line must sit at its parent's origin, with no offset carried over from the
        // template.
        EXPECT_EQ(line->transform().LocalPosition(), glm::vec3(0.0f)) << c.made;
        EXPECT_NE(line->GetParts().Text, nullptr) << c.made;
        EXPECT_NE(line->GetParts().Search, nullptr) << c.made;
    }
    auto* entry = items->CreateLocationMapItemWidget<Game::Runtime::UI::LocationMapItemView>(content.transform());
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->_widget, nullptr) << "the entry carries its card";

    // Without a configured template nothing is made, with one error line.
    config.Factory.UIItems.UIResourceItemShortPrefab.clear();
    // The short template is still registered in the library; only its path in the config was
    // emptied after the generator was built. Getting null therefore shows that the path is read at
    // each call and not kept from construction.
    Engine::LogCapture log;
    EXPECT_EQ(items->CreateUIResourceItem<Game::Runtime::UI::UIResourceItem>(content.transform(), true), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
