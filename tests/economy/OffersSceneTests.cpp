// The offers in the running game: the start of play rotates them, the pass pop-up opens half a
// second into the first scene of a run whose pass discount asks for it, and never again that run.
#include "support/GameSceneFixture.h"

#include "economy/offers/OffersService.h"
#include "frame/save/data/GameStateData.h"
#include "shared/time/TimeExtensions.h"
#include "hud/presenters/OfferPopupPresentation.h"

namespace EconomyTest {

using SceneTest::GameScene;
namespace {

using Game::Runtime::Data::OfferType;
using Game::Runtime::Util::Extensions::TimeExtensions;

class OffersInPlay : public GameScene {};

TEST_F(OffersInPlay, ThePassDiscountPopsUpOncePerRunOfTheApp) {
    auto& state = app.Resolve<Game::Runtime::Data::GameStateData>();
    state.Offers.emplace();
    (*state.Offers)[OfferType::NoAdsPass] = {0, TimeExtensions::Now() - 30 * 3600};
    StartGame();
    EXPECT_EQ(state.Offers->TryGet(OfferType::NoAdsPass)->CurrentIndex, 1) << "the start of play rotated it";
    EXPECT_EQ(state.Offers->TryGet(OfferType::NoAds)->CurrentIndex, 0) << "a new offer starts at its base";
    // Half a second after the start of play, which is before the fade-in has ended.
    auto& popup = Get<Game::Runtime::UI::OfferPopupPresentation>();
    ASSERT_EQ(popup.Shown().size(), 1u);
    EXPECT_EQ(popup.Shown()[0].first, OfferType::NoAdsPass);
    EXPECT_EQ(popup.Shown()[0].second, "session_start");

    // The next scene of the same run: the discount is still on, the pop-up is not.
    Engine::SceneLoader::UnloadAll();
    Engine::FrameLoop::RunFrame(0.0f);
    StartGame();
    Frames(1.0f);
    EXPECT_TRUE(Get<Game::Runtime::UI::OfferPopupPresentation>().Shown().empty());
}

}  // namespace
}  // namespace EconomyTest
