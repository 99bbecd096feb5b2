// The sign and leave button over a location's gate, driven by the gate as the world drives it.
#include "support/HudWorld.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/buttons/UIButton.h"
#include "flow/ui/LocationExitWidget.h"
#include "world/exit/LocationExitManager.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::Gameplay::Locations::LocationExitManager;
using Game::Runtime::UI::LocationExitWidget;

// Each case gets a fresh world and gate. The gate opens either before Init, so the widget must
// pick up a state that already holds, or after it, so the widget must follow the change.
TEST(LocationExitWidget, TheSignStandsOverAnOpenGateAndItsButtonLeavesOnceWhileTheTrainIsInside) {
    struct Case {
        const char* name;
        bool openBeforeInit;  // a location loaded complete
        bool openAfterInit;   // the last level opens it while playing
        bool trainInside;
        bool signShown;
        bool buttonShown;
    };
    const Case cases[] = {
        {"closed", false, false, true, false, false},
        {"loaded open, train away", true, false, false, true, false},
        {"opened while playing, train inside", false, true, true, true, true},
        {"loaded open, train inside", true, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HudWorld hud;
        auto& gateObject = Engine::GameObject::Create("LocationExit");
        auto& gate = gateObject.AddComponent<LocationExitManager>();
        gate.NextLocationName = "Desert";
        gate.NextLocationIndex = 1;
        // The train stands 5 or 200 units along z; the cases expect the first to count as inside
        // and the second as away.
        glm::vec3 train = c.trainInside ? glm::vec3(0.0f, 0.0f, 5.0f) : glm::vec3(0.0f, 0.0f, 200.0f);
        gate.TrainPoint = [&train] { return train; };
        std::vector<int32_t> left;
        auto leaving = gate.PlayerExitLocationEvent.Subscribe([&](int32_t index) { left.push_back(index); });

        auto& layer = *hud.gameplay->WidgetLayer(1).gameObject().GetComponent<Engine::Ui::RectTransform>();
        auto& widget = LocationExitWidget::Build(layer);
        if (c.openBeforeInit) gate.TryActivate();
        widget.Init(gate);
        if (c.openAfterInit) gate.TryActivate();
        // Time runs after either way of opening, so the checks see the widget once it has caught
        // up with the gate.
        hud.Seconds(0.5f);

        EXPECT_EQ(widget.gameObject().ActiveInHierarchy(), c.signShown) << "the sign";
        EXPECT_EQ(widget._signText->GetText(), "Desert");
        EXPECT_EQ(widget.Button()->gameObject().ActiveInHierarchy(), c.buttonShown) << "the leave button";
        // The closed and train-away cases end here, as they show no button to press.
        if (!c.buttonShown) continue;
        hud.Tap(HudWorld::CentreOf(*widget.Button()));
        // The second tap lands where the button was. The first press must already have hidden it,
        // so the list holds a single 1, the index set in NextLocationIndex, and not two.
        hud.Tap(HudWorld::CentreOf(*widget.Button()));
        EXPECT_EQ(left, std::vector<int32_t>{1}) << "one press leaves, once";
        EXPECT_FALSE(widget.Button()->gameObject().ActiveInHierarchy()) << "the button goes with the player";
    }
}

}  // namespace
