// The get-resources form of the build-task window: every missing line for gems and the tracked
// resource for an ad, each amount with one plus sign.
#include "frame/providers/ProvidersFixture.h"
#include "platform/ui/Text.h"
#include "shared/texts/SumExtensions.h"
#include "stations/progression/ProgressionTask.h"
#include "support/HudWorld.h"
#include "hud/windows/progress/ProgressionTaskWindow.h"
#include "stations/ui/ProgressionView.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::Data::ResourceType;
using Game::Runtime::Gameplay::Stations::ProgressionTask;
using Game::Runtime::UI::ProgressionTaskWindow;
using Game::Runtime::Util::Extensions::SumExtensions;

// Looks for the first text whose direct parent carries the offer's name, so a label nested deeper
// under the offer would not be found. Returns null when there is none, which is why the test
// asserts both pointers before it reads them.
const Engine::Ui::Text* OfferText(Engine::GameObject& window, const std::string& offer) {
    for (auto* text : window.GetComponentsInChildren<Engine::Ui::Text>(true)) {
        // A text at the top of the hierarchy has no parent, so the pointer is checked before its
        // name is read.
        auto* parent = text->transform().Parent();
        if (parent && parent->gameObject().Name() == offer) return text;
    }
    return nullptr;
}

}  // namespace

// The two offers count differently. With 5 wood held against a cost of 10 wood and 3 oil, the gems
// offer lists what is missing, 10 - 5 = 5 wood and 3 - 0 = 3 oil, while the ad offer reads +10 for
// the wood alone.
TEST(ProgressionTaskWindow, TheGetResourcesOffersReadEachAmountWithOnePlusSign) {
    HudWorld hud;
    const auto config = ProvidersTesting::MakeConfig({3});
    ProvidersTesting::Scope scope(config);
    Game::Runtime::Data::GameStateData state;
    scope.Load(state);
    scope.train.AddResource({ResourceType::Wood, 5});
    // The task reaches this object through a lambda that captures it by reference, so it is
    // declared before the task and outlives it.
    Game::Runtime::Data::ProgressionData data;
    ProgressionTask task(&scope.train, nullptr, {{{ResourceType::Wood, 10}, {ResourceType::Oil, 3}}, 60},
                         [&data]() -> Game::Runtime::Data::ProgressionData& { return data; }, "upgrade_Airport_1", false);
    task.Run();
    task.GetResources({});
    // Both costs are short, so both are in the full offer, and the single tracked resource is the
    // wood. The window's texts below rest on this state.
    ASSERT_EQ(task.FullGetResources().size(), 2u);
    ASSERT_EQ(task.GetResource().Type, ResourceType::Wood);

    auto& object = Engine::GameObject::Create("ProgressionTaskWindow", &hud.gameplay->WindowsRoot());
    // The template is built first: the next line fetches the window component from this object and
    // uses it without a null check.
    ProgressionTaskWindow::BuildTemplate(object);
    object.GetComponent<ProgressionTaskWindow>()->PostInit(task);

    const auto* gems = OfferText(object, "GemsOffer");
    const auto* ads = OfferText(object, "AdsOffer");
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(ads, nullptr);
    // Each gems line ends with a line break, the last one too, while the ad text ends with a
    // space.
    EXPECT_EQ(gems->GetText(), "+5" + SumExtensions::GetResourceIcon(static_cast<int32_t>(ResourceType::Wood)) + "\n+3" +
                                   SumExtensions::GetResourceIcon(static_cast<int32_t>(ResourceType::Oil)) + "\n");
    EXPECT_EQ(ads->GetText(), "+10" + SumExtensions::GetResourceIcon(static_cast<int32_t>(ResourceType::Wood)) + " ");
    EXPECT_EQ(gems->GetText().find("++"), std::string::npos);
}

// The build task's view asks for the press that helps: the run button glares while the cost can be
// paid, and the get-resources button pops in a second after the offer and then keeps pulsing.
TEST(ProgressionView, TheRunButtonGlaresWhilePayableAndTheOfferPopsInThenPulses) {
    // The task starts with 5 of 10 wood, so the offer shows and the run button has no glare. A
    // second delivery of 5 makes the cost payable and swaps the two.
    HudWorld hud;
    const auto config = ProvidersTesting::MakeConfig({3});
    ProvidersTesting::Scope scope(config);
    Game::Runtime::Data::GameStateData state;
    scope.Load(state);
    scope.train.AddResource({ResourceType::Wood, 5});
    Game::Runtime::Data::ProgressionData data;
    ProgressionTask task(&scope.train, nullptr, {{{ResourceType::Wood, 10}}, 60},
                         [&data]() -> Game::Runtime::Data::ProgressionData& { return data; }, "upgrade_Airport_1", false);
    auto& root = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& view = Game::Runtime::UI::ProgressionView::Build(root, "BuildView", 700.0f, {0.0f, 0.0f}, true);
    view.Construct(hud.container);
    // The view is bound before the task runs, so it is already attached when the task starts.
    view.Bind(task);
    task.Run();
    auto* glare = view.transform().Find("Resources/RunButton/GlareClip");
    auto* offer = view.transform().Find("Resources/GetResourcesButton");
    ASSERT_NE(glare, nullptr);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(glare->gameObject().ActiveSelf()) << "wood is short: no glare";
    ASSERT_TRUE(offer->gameObject().ActiveSelf()) << "the wood is offered";
    // The offer is active but scaled to zero, so the active flag alone does not tell whether the
    // player can see it.
    EXPECT_FLOAT_EQ(offer->LocalScale().x, 0.0f) << "it waits a second before it pops in";
    // 1.3 seconds cover the one-second wait and the pop-in. Sampling any earlier would catch the
    // growing button and fail the lower bound of 0.99.
    hud.Seconds(1.3f);
    // The start values lie outside the expected range, so the first sample replaces both.
    float smallest = 10.0f, largest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        hud.Frames(1);
        smallest = std::min(smallest, offer->LocalScale().x);
        largest = std::max(largest, offer->LocalScale().x);
    }
    EXPECT_GE(smallest, 0.99f);
    EXPECT_GT(largest, 1.03f) << "popped in, it pulses";
    // The small excess over 1.05 leaves room for float rounding at the peak of the pulse.
    EXPECT_LE(largest, 1.0501f);

    // Now 5 + 5 = 10 wood covers the cost. No frame runs before the next two checks, so the view
    // has to answer the resource change itself and not wait for an update.
    scope.train.AddResource({ResourceType::Wood, 5});
    EXPECT_TRUE(glare->gameObject().ActiveSelf()) << "payable: the run button glares";
    EXPECT_FALSE(offer->gameObject().ActiveSelf()) << "nothing is short: the offer goes";
    // Two seconds are longer than the offer's wait and pop-in together, so a leftover animation
    // would have shown itself by now.
    hud.Seconds(2.0f);
    EXPECT_FALSE(offer->gameObject().ActiveSelf()) << "and no cut-short pop-in brings it back";
    // The view belongs to the HUD, which is declared first and outlives the task, so it lets go of
    // the task here.
    view.Unbind();
}

// A build task's cost lines are made by the item generator from the cost-line template, one per
// cost and in cost order, each reading collected against needed; a shorter cost removes the rest.
TEST(ProgressionView, CostLinesComeFromTheirTemplateOnePerCost) {
    HudWorld hud;
    const auto config = ProvidersTesting::MakeConfig({3});
    ProvidersTesting::Scope scope(config);
    Game::Runtime::Data::GameStateData state;
    scope.Load(state);
    scope.train.AddResource({ResourceType::Wood, 5});
    Game::Runtime::Data::ProgressionData data;
    auto dataOf = [&data]() -> Game::Runtime::Data::ProgressionData& { return data; };
    // Two costs, then one: rebinding the same view from this task to the next must drop a line as
    // well as change the remaining text.
    ProgressionTask both(&scope.train, nullptr, {{{ResourceType::Wood, 10}, {ResourceType::Policeman, 2}}, 60}, dataOf,
                         "upgrade_Airport_1", false);
    ProgressionTask one(&scope.train, nullptr, {{{ResourceType::Policeman, 4}}, 60}, dataOf, "upgrade_Airport_2", false);
    auto& root = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    auto& view = Game::Runtime::UI::ProgressionView::Build(root, "BuildView", 700.0f, {0.0f, 0.0f}, false);
    view.Construct(hud.container);

    view.Bind(both);
    both.Run();
    // Held against needed, in cost order: 5 of 10 wood, then 0 of 2 policemen.
    ASSERT_EQ(view.CostTexts(), (std::vector<std::string>{"5/10", "0/2"}));
    auto* content = view.transform().Find("Resources/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->Find("Cost0"), nullptr);
    ASSERT_NE(content->Find("Cost1"), nullptr);
    EXPECT_NE(view.CostLineButton(1), nullptr) << "each line is its own search button";

    view.Unbind();
    view.Bind(one);
    one.Run();
    EXPECT_EQ(view.CostTexts(), (std::vector<std::string>{"0/4"}));
    // The texts are right as soon as the second task runs, but the surplus line's object is looked
    // up only after a frame has passed.
    hud.Frames(1);
    EXPECT_EQ(content->Find("Cost1"), nullptr) << "the surplus line is gone";
    view.Unbind();
}
