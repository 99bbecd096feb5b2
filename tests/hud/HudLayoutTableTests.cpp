// The HUD's layout tables: the builder finds a row for every element it places, no row is given
// twice, and a path a table lacks is reported with a safe place instead of breaking the HUD.
#include "support/HudWorld.h"
#include "hud/HudLayout.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Game::Runtime::UI::HudLayout;

}  // namespace

TEST(HudLayoutTable, TheBuiltHudFindsEveryPlacementAndNoRowRepeats) {
    Engine::LogCapture log;
    {
        RailtripTest::HudWorld hud;
    }
    EXPECT_FALSE(log.Contains("[HudLayout]")) << "an element of the HUD has no row in its screen's table";

    for (const HudLayout* layout : {&HudLayout::GameplayScreen(), &HudLayout::HudRoot()}) {
        std::set<std::string> seen;
        for (const auto& row : layout->Entries()) {
            EXPECT_FALSE(row.Path.empty()) << layout->Name();
            EXPECT_TRUE(seen.insert(row.Path).second) << layout->Name() << " places " << row.Path << " twice";
        }
    }
}

TEST(HudLayoutTable, APathTheTableLacksIsReportedAndStandsAtItsParentsMiddle) {
    RailtripTest::HudWorld hud;
    Engine::LogCapture log;
    const auto& row = HudLayout::GameplayScreen().At("NoSuchPanel/Text");
    EXPECT_EQ(log.CountContaining("[HudLayout] GameplayScreen has no placement for NoSuchPanel/Text"), 1u);
    EXPECT_EQ(row.Anchor, glm::vec2(0.5f));
    EXPECT_EQ(row.Pivot, glm::vec2(0.5f));
    EXPECT_EQ(row.Position, glm::vec2(0.0f));

    // The element is still made, under its own name, so the HUD around it keeps working.
    auto& parent = hud.canvas->Rect();
    auto& rect = HudLayout::GameplayScreen().Rect("NoSuchPanel/Icon", parent);
    EXPECT_EQ(rect.gameObject().Name(), "Icon");
    EXPECT_EQ(rect.transform().Parent(), &parent.transform());
}
