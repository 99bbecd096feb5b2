// The UI dump lists what the player sees: shown text with its tags resolved, buttons with their
// labels and whether a press would reach them, and nothing that is inactive or faded out.
#include "support/HudWorld.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "hud/debug/UiDump.h"
#include "ui/look/UiLook.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::UI::UiDump;

// Matches on the end of the path, so tests need not spell out the whole hierarchy. The result
// points into the dump, which must stay alive while it is used.
const Engine::Json::Value* Find(const Engine::Json::Value& dump, const std::string& suffix) {
    for (const auto& e : dump["elements"]) {
        const std::string path = e.value("path", "");
        // The length check comes first: for a path shorter than the suffix the unsigned
        // subtraction would wrap, and compare would throw.
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) return &e;
    }
    return nullptr;
}

}  // namespace

TEST(UiDump, ListsShownTextsAndButtonsAndLeavesOutWhatCannotBeSeen) {
    HudWorld hud;
    auto& root = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    Game::Runtime::UI::UiLook::AddLabel(root, "Caption", "<b>Hi</b> <color=red>there</color>", "hud_label", {300.0f, 60.0f});
    auto& faded = Engine::Ui::RectTransform::Create("Faded", &root);
    // Only the parent is faded; the label under it is active and opaque itself, so the dump has to
    // take the groups above an element into account.
    faded.gameObject().AddComponent<Engine::Ui::CanvasGroup>().Alpha = 0.0f;
    Game::Runtime::UI::UiLook::AddLabel(faded, "Ghost", "boo", "hud_label", {100.0f, 40.0f});
    Game::Runtime::UI::UiLook::AddLabel(root, "Off", "gone", "hud_label", {100.0f, 40.0f}).gameObject().SetActive(false);
    hud.gameplay->SettingsButton()->SetInteractable(false);
    hud.Frames(1);

    const auto dump = UiDump::Collect();
    EXPECT_EQ(dump.value("screen", ""), "GameplayScreen");
    const auto* caption = Find(dump, "GameplayScreen/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->value("type", ""), "Text");
    EXPECT_EQ(caption->value("text", ""), "Hi there");
    // The fallback is the opposite of the expected value, so a missing key fails the check instead
    // of passing it. The later checks of this key do the same.
    EXPECT_FALSE(caption->value("interactable", true));
    EXPECT_EQ(Find(dump, "Faded/Ghost"), nullptr) << "faded out";
    EXPECT_EQ(Find(dump, "GameplayScreen/Off"), nullptr) << "inactive";

    const auto* settings = Find(dump, "MainElements/SettingsButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->value("type", ""), "Button");
    EXPECT_FALSE(settings->value("interactable", true)) << "a press would raise nothing";
    const auto* overview = Find(dump, "HudButtons/OpenOverviewModeButton");
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->value("interactable", false));
    const auto rect = (*overview)["rect"];
    EXPECT_GT(static_cast<double>(rect[2]), 60.0);

    // The window opens asynchronously and nothing awaits it, so half a second is given before the
    // second dump. The first dump is a snapshot and would not contain the window.
    hud.windows->OpenWindowAsync<WindowA>(false).Forget();
    hud.Seconds(0.5f);
    const auto withWindow = UiDump::Collect();
    const auto* claim = Find(withWindow, "ClaimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->value("text", ""), "Claim") << "a button reads as its label";
}
