// The get-resources form of the build-task window: every missing line for gems and the tracked
// resource for an ad, each amount with one plus sign.
#include "frame/providers/ProvidersFixture.h"
#include "platform/ui/Text.h"
#include "shared/texts/SumExtensions.h"
#include "stations/progression/ProgressionTask.h"
#include "support/HudWorld.h"
#include "ui/windows/progress/ProgressionTaskWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::Data::ResourceType;
using Game::Runtime::Gameplay::Stations::ProgressionTask;
using Game::Runtime::UI::ProgressionTaskWindow;
using Game::Runtime::Util::Extensions::SumExtensions;

// Searches by the name of the object that directly holds the label, not by the label's own name,
// and the first match wins. It gives null when no label sits under that name, so the test asserts
// both results before reading any text.
const Engine::Ui::Text* OfferText(Engine::GameObject& window, const std::string& offer) {
    for (auto* text : window.GetComponentsInChildren<Engine::Ui::Text>(true)) {
        auto* parent = text->transform().Parent();
        if (parent && parent->gameObject().Name() == offer) return text;
    }
    return nullptr;
}

}  // namespace

TEST(ProgressionTaskWindow, TheGetResourcesOffersReadEachAmountWithOnePlusSign) {
    HudWorld hud;
    const auto config = ProvidersTesting::MakeConfig({3});
    ProvidersTesting::Scope scope(config);
    Game::Runtime::Data::GameStateData state;
    scope.Load(state);
    // The task needs 10 wood and 3 oil. With 5 wood in the train, 5 wood and 3 oil are still
    // missing, which gives the two amounts expected on the gems label.
    scope.train.AddResource({ResourceType::Wood, 5});
    Game::Runtime::Data::ProgressionData data;
    // The task keeps a pointer to the train and a lambda that hands out data by reference, so both
    // must outlive it; that is why they are declared first.
    ProgressionTask task(&scope.train, nullptr, {{{ResourceType::Wood, 10}, {ResourceType::Oil, 3}}, 60},
                         [&data]() -> Game::Runtime::Data::ProgressionData& { return data; }, "upgrade_Airport_1", false);
    task.Run();
    task.GetResources({});
    // These two stop the test when the setup itself is off, because the texts below mean nothing
    // unless both resources are missing and wood is the tracked one.
    ASSERT_EQ(task.FullGetResources().size(), 2u);
    ASSERT_EQ(task.GetResource().Type, ResourceType::Wood);

    auto& object = Engine::GameObject::Create("ProgressionTaskWindow", &hud.gameplay->WindowsRoot());
    ProgressionTaskWindow::BuildTemplate(object);
    object.GetComponent<ProgressionTaskWindow>()->PostInit(task);

    const auto* gems = OfferText(object, "GemsOffer");
    const auto* ads = OfferText(object, "AdsOffer");
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(gems->GetText(), "+5" + SumExtensions::GetResourceIcon(static_cast<int32_t>(ResourceType::Wood)) + "\n+3" +
                                   SumExtensions::GetResourceIcon(static_cast<int32_t>(ResourceType::Oil)) + "\n");
    // The ad names only the tracked wood, and its amount is 10, not the 5 still missing. This
    // label ends with a space, while every gems line, the last one too, ends with a line break.
    EXPECT_EQ(ads->GetText(), "+10" + SumExtensions::GetResourceIcon(static_cast<int32_t>(ResourceType::Wood)) + " ");
    EXPECT_EQ(gems->GetText().find("++"), std::string::npos);
}
