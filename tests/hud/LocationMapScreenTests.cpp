// The locations map screen's list: entries stand in a zig-zag from the bottom up, surplus entries
// of an earlier, longer list are put away, and the scroll goes to the current entry.
#include "support/HudWorld.h"
#include "hud/LocationMapItemView.h"
#include "hud/LocationMapItemWidget.h"
#include "hud/LocationMapScreen.h"
#include "flow/ui/LocationPreviewButton.h"
#include "platform/ui/Button.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::UI::LocationMapScreen;
using Game::Runtime::UI::LocationScrollItemData;

// Fixed sample list for the tests below: entries 0 and 1 are shown, entry 1 is the current one,
// and the multiplier is the index plus one. A count below 2 therefore yields a list with no
// current entry.
std::vector<LocationScrollItemData> Entries(int count) {
    std::vector<LocationScrollItemData> out;
    for (int i = 0; i < count; ++i) {
        LocationScrollItemData data;
        data.AbsoluteIndex = i;
        data.Name = "Location " + std::to_string(i);
        data.CoinsMultiplier = i + 1;
        data.IsShown = i < 2;
        data.IsCurrent = i == 1;
        out.push_back(data);
    }
    return out;
}

}  // namespace

// The entry views are pooled by the screen. The test builds a long list first and a short one
// after it, because the second build has to both reuse views and deal with those left over.
TEST(LocationMapScreenList, EntriesZigZagUpwardsAndAShorterListPutsTheRestAway) {
    HudWorld hud;
    auto& screen = LocationMapScreen::Build(*hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>());
    screen.Construct(&hud.container.Resolve<Game::Runtime::Services::Items::ItemGenerator>());
    screen.Init();
    screen.BuildList(Entries(7));
    screen.BuildList(Entries(5));
    // The count stays at 7 after the five-entry build: Items() holds the views made so far, not
    // the entries in use, so its size must not be read as the list's length.
    ASSERT_EQ(screen.Items().size(), 7u);
    struct Case {
        size_t index;
        glm::vec2 position;
        bool stroke;
    };
    // Entries step 400 units up from 160 and swap sides: index 2 stands at 160 + 2 * 400 = 960, on
    // the left again because it is even. Entry 0 has no entry below it to be joined to, so its
    // line is off. ActiveInHierarchy also notices a line whose parent was switched off.
    for (const Case c : {Case{0, {-200.0f, 160.0f}, false}, Case{1, {200.0f, 560.0f}, true}, Case{2, {-200.0f, 960.0f}, true}}) {
        auto* view = screen.Items()[c.index];
        EXPECT_EQ(view->gameObject().GetComponent<Engine::Ui::RectTransform>()->AnchoredPosition(), c.position) << c.index;
        EXPECT_EQ(view->_stroke->gameObject().ActiveInHierarchy(), c.stroke) << c.index;
    }
    // The mirroring is done by a negative x scale on the line's parent, so the line's own scale
    // says nothing about its direction.
    EXPECT_EQ(screen.Items()[2]->_stroke->transform().Parent()->LocalScale().x, -1.0f) << "even entries mirror their line";
    EXPECT_EQ(screen.Items()[1]->_stroke->transform().Parent()->LocalScale().x, 1.0f);
    EXPECT_FALSE(screen.Items()[5]->gameObject().ActiveSelf());
    EXPECT_FALSE(screen.Items()[6]->gameObject().ActiveSelf());
    // The height follows the five entries in use, not the seven views: the top one, index 4,
    // stands at 160 + 4 * 400 = 1760, which leaves 560 above it. Counting the two put away would
    // let the player scroll into empty space.
    EXPECT_FLOAT_EQ(screen._content->SizeDelta().y, 2320.0f);
    // Index 2 carries multiplier 2 + 1 = 3. The views were filled by the longer list before, so
    // the texts and labels here are those of a refilled view.
    EXPECT_EQ(screen.Items()[2]->Widget()._multiplierText->GetText(), "X3");
    EXPECT_TRUE(screen.Items()[1]->Widget()._currentLabel->ActiveSelf());
    EXPECT_FALSE(screen.Items()[0]->Widget()._currentLabel->ActiveSelf());
}

TEST(LocationMapScreenList, ATapOnAShownEntryNamesItsIndexAndTheCloseButtonLeaves) {
    HudWorld hud;
    auto& screen = LocationMapScreen::Build(*hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>());
    screen.Construct(&hud.container.Resolve<Game::Runtime::Services::Items::ItemGenerator>());
    screen.Init();
    screen.BuildList(Entries(3));
    hud.Seconds(0.5f);
    // Both results are declared ahead of the subscriptions whose callbacks refer to them, so they
    // are destroyed after those subscriptions.
    std::vector<int32_t> taps;
    int exits = 0;
    auto tapSubscription = screen.OnMapItemClick.Subscribe([&](int32_t index) { taps.push_back(index); });
    auto exitSubscription = screen.OnExitPress.Subscribe([&] { ++exits; });
    // Of the three entries, index 0 is shown and index 2 is not. The taps go through the screen at
    // each button's centre, so the whole touch path is exercised, not just the handler.
    hud.Tap(HudWorld::CentreOf(*screen.Items()[0]->Widget()._button));
    hud.Seconds(0.3f);
    hud.Tap(HudWorld::CentreOf(*screen.Items()[2]->Widget()._button));
    EXPECT_EQ(taps, std::vector<int32_t>{0}) << "an entry not shown yet takes no taps";
    hud.Tap(HudWorld::CentreOf(*screen._closeButton));
    EXPECT_EQ(exits, 1);
}

TEST(LocationMapScreenList, ScrollsToTheCurrentEntryOnlyWhenThereIsOne) {
    HudWorld hud;
    auto& screen = LocationMapScreen::Build(*hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>());
    screen.Construct(&hud.container.Resolve<Game::Runtime::Services::Items::ItemGenerator>());
    screen.BuildList(Entries(7));
    hud.Frames(1);
    // Index 3 is the middle of 0 to 6, so the scroll lands halfway, at 0.5. An entry at either end
    // could not tell a computed position from a clamped one.
    screen.ScrollToCurrent(3, 7);
    EXPECT_NEAR(screen._scrollRect->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    // An index of -1 stands for no current entry. The 0.5 left by the call before is neither end
    // of the range, so a jump to the top or the bottom would show up here.
    screen.ScrollToCurrent(-1, 7);
    EXPECT_NEAR(screen._scrollRect->VerticalNormalizedPosition(), 0.5f, 1e-4f) << "no current entry: the scroll stays";
}

TEST(LocationMapScreenList, TheListShowsOnlyBelowTheTopBarSoNoCardSitsBehindTheStarOrTheCloseButton) {
    HudWorld hud;
    auto& screen = LocationMapScreen::Build(*hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>());
    screen.Construct(&hud.container.Resolve<Game::Runtime::Services::Items::ItemGenerator>());
    screen.Init();
    screen.BuildList(Entries(5));
    hud.Frames(1);
    // The cards are cut to the scroll viewport, so its top edge is where the list can start.
    const glm::vec4 list = screen._scrollRect->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
    // Screen rectangles hold x, y, width and height with y growing downwards, so y plus height is
    // the lower edge, and a list top at or beyond it is clear of that element.
    const auto bottomOf = [](const Engine::GameObject& g) {
        const glm::vec4 r = g.GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
        return r.y + r.w;
    };
    EXPECT_GE(list.y, bottomOf(screen._levelStarText->transform().Parent()->gameObject()));
    EXPECT_GE(list.y, bottomOf(screen._closeButton->gameObject()));
    // A viewport squeezed to no height would also pass the two checks above, so some room for the
    // list is required too.
    EXPECT_GT(list.w, 0.0f);
}

TEST(LocationPreviewButton, ShowsTheLocationLockedOrOpenAndAPressNamesIt) {
    using Game::Runtime::UI::LocationPreviewButton;
    HudWorld hud;
    // Awake is deferred until CompleteConstruction, so that the button's fields are all set by the
    // time it runs.
    auto& object = Engine::GameObject::Create("LocationPreviewButton", &hud.gameplay->transform(), /*deferAwake=*/true);
    auto& preview = Engine::GameObject::Create("Preview", &object.transform()).AddComponent<Engine::Ui::Image>();
    auto& lock = Engine::GameObject::Create("Lock", &object.transform()).AddComponent<Engine::Ui::Image>();
    auto& title = Engine::GameObject::Create("Title", &object.transform()).AddComponent<Engine::Ui::Text>();
    auto& bg = object.AddComponent<Engine::Ui::Image>();
    auto& press = object.AddComponent<Engine::Ui::Button>();
    auto& button = object.AddComponent<LocationPreviewButton>();
    button._preview = &preview;
    button._lockImage = &lock;
    button._bg = &bg;
    button._locationTitle = &title;
    button._button = &press;
    object.CompleteConstruction();
    std::vector<int32_t> selected;
    auto subscription = button.OnSelectEvent.Subscribe([&](int32_t id) { selected.push_back(id); });

    struct Case {
        bool unlocked, current;
        glm::vec4 tint, background;
    };
    // The three rows go through one button in turn, so each Init must overwrite what the row
    // before left. Locked gives a half-grey picture and no presses; open gives full colour; the
    // current location differs from an open one by its background.
    for (const Case c : {Case{false, false, {0.5f, 0.5f, 0.5f, 1.0f}, button._bgColor},
                         Case{true, false, glm::vec4(1.0f), button._bgColor},
                         Case{true, true, glm::vec4(1.0f), button._currentBgColor}}) {
        LocationPreviewButton::LocationViewData data;
        data.Id = 13;
        data.LocationName = "Desert";
        data.IsUnlocked = c.unlocked;
        data.IsCurrentLocation = c.current;
        button.Init(data);
        EXPECT_EQ(preview.Color, c.tint) << c.unlocked;
        EXPECT_EQ(bg.Color, c.background) << c.current;
        EXPECT_EQ(lock.gameObject().ActiveSelf(), !c.unlocked);
        EXPECT_EQ(press.Interactable, c.unlocked);
        EXPECT_EQ(title.GetText(), "Desert");
    }
    // The last row left the button unlocked, which the press needs. A single 13 after three Init
    // calls also shows that Init raises no selection itself and does not stack up press handlers.
    press.Press();
    EXPECT_EQ(selected, std::vector<int32_t>{13});
}
