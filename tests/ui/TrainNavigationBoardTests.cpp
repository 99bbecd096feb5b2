// The next-station board of the driving HUD: it unfolds for every new station ahead, shows its
// name, folds away by itself, and stops following the navigator once the HUD is cleared.
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "support/HudWorld.h"
#include "train/navigation/TrainNavigationViewPanel.h"
#include "train/navigation/TrainNavigator.h"

#include <gtest/gtest.h>

namespace {

using namespace RailtripTest;
using Game::Runtime::Gameplay::Stations::StationController;
using Game::Runtime::Gameplay::Train::TrainNavigationViewPanel;
using Game::Runtime::Gameplay::Train::TrainNavigator;

// Members are built in the order they are declared: the panel pointer is read from the HUD and the
// navigator is built on the HUD's container, so hud must stay first.
class NavigationBoard : public testing::Test {
protected:
    // The id is written straight into the field, with no station setup around it. The object owns
    // the component, so the returned reference holds as long as the object does.
    StationController& Station(Game::Runtime::Data::StationID id) {
        auto& object = Engine::GameObject::Create("Station");
        auto& station = object.AddComponent<StationController>();
        station._stationID = id;
        return station;
    }
    // Asks for the state in the hierarchy, so it also reads false when a parent of the board is
    // hidden.
    bool Shown() const { return panel->_stationBoard->gameObject().ActiveInHierarchy(); }
    std::string Name() const { return panel->_nextStationName->GetText(); }

    HudWorld hud;
    TrainNavigationViewPanel* panel = hud.gameplay->NavigationPanel();
    TrainNavigator navigator{hud.container};
};

}  // namespace

TEST_F(NavigationBoard, EveryNewStationAheadUnfoldsTheBoardWithItsNameAndItFoldsAwayByItself) {
    ASSERT_NE(panel, nullptr);
    // The panel gets its navigator before any station is set, so the first SetNextStation below
    // already reaches it.
    panel->Init(navigator);
    auto& airport = Station(Game::Runtime::Data::StationID::Airport);
    auto& police = Station(Game::Runtime::Data::StationID::Police);
    EXPECT_FALSE(Shown()) << "nothing to show before the first station ahead";
    EXPECT_EQ(panel->_nextStationText->GetText(), ::LocKeys::NextStation());

    navigator.SetNextStation(&airport);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Name(), airport.DisplayName());
    // No frame has run since the station was set, so this reads the first step of the unfolding;
    // half a second later both axes must be at full size.
    EXPECT_FLOAT_EQ(panel->_stationBoard->LocalScale().y, 0.1f) << "it unfolds from a strip";
    hud.Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->_stationBoard->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->_stationBoard->LocalScale().y, 1.0f);
    // The board stands inside the screen.
    const glm::vec4 r = panel->_stationBoard->gameObject().GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
    const glm::vec2 screen = Engine::Screen::Size();
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.x + r.z, screen.x);
    EXPECT_LE(r.y + r.w, screen.y);
    // Together with the half second above, the board has had 2.5 seconds since the station
    // appeared.
    hud.Seconds(2.0f);
    EXPECT_FALSE(Shown()) << "folded away after its moment";
    EXPECT_FLOAT_EQ(panel->_stationBoard->LocalScale().x, 1.0f) << "reset for the next time";

    navigator.SetNextStation(&airport);
    EXPECT_FALSE(Shown()) << "the same station ahead is no news";
    navigator.SetNextStation(&police);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Name(), police.DisplayName());
    // Longer than the first showing needed, so the board is already folded before the HUD is
    // cleared.
    hud.Seconds(3.0f);

    // A HUD cleared for a location change no longer follows the navigator.
    hud.gameplay->Clear();
    // The airport differs from the police station shown last, so a panel still listening would
    // unfold and change its name. The unchanged name is the stronger proof, as the board was
    // hidden already.
    navigator.SetNextStation(&airport);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Name(), police.DisplayName());
}
