// The economy's windows in the running game, opened the way the game opens them: a short gem
// payment brings the gem packs (prices from the store, no-ads marks that follow the features, a
// bought pack closes it), a refused purchase says so, and the no-ads window shows the one offer
// asked for and buys it.
#include "support/GameSceneFixture.h"

#include "economy/features/PlayerFeatures.h"
#include "economy/rewards/GemsSpendSystem.h"
#include "economy/wallet/CurrencyService.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/UIButton.h"
#include "economy/ui/offers/MainScreenOffersView.h"
#include "platform/core/Scene.h"
#include "hud/presenters/OfferPopupPresentation.h"
#include "ui/windows/WindowManager.h"
#include "economy/ui/offers/NoAdsPopup.h"
#include "economy/ui/offers/NoAdsPopupWindow.h"
#include "hud/windows/economy/NotEnoughGemsWindow.h"
#include "hud/windows/economy/TextInfoWindow.h"

namespace EconomyTest {

using SceneTest::GameScene;
namespace {

using namespace Game::Runtime::Services::Economy;
using namespace Game::Runtime::UI;
using Game::Runtime::Data::OfferType;

class EconomyWindows : public GameScene {
protected:
    template <class T>
    T* Open() {
        // Returns the first open window of the type, or null, which the tests also use to mean
        // closed. The pointer is borrowed and must not be used after the window closes, so the
        // tests ask again after waiting.
        for (auto* window : Get<WindowManager>().OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window)) return typed;
        return nullptr;
    }
};

TEST_F(EconomyWindows, AShortGemPaymentOpensThePacksAndABoughtPackClosesThem) {
    StartGame();
    // A new game holds fewer than 10 gems, so the payment is refused at once, while the window
    // needs some frames to appear.
    EXPECT_FALSE(Get<GemsSpendSystem>().TrySpendGems(10, "nitro", "nitro"));
    ASSERT_TRUE(FramesUntil([&] { return Open<NotEnoughGemsWindow>() != nullptr; }, 0.05f));
    auto* window = Open<NotEnoughGemsWindow>();
    struct Case { size_t row; const char* amount; const char* price; bool noAds; };
    // Samples the first, a middle and the last of these rows. The smallest pack carries no no-ads
    // mark, and the two larger ones do.
    for (auto c : std::initializer_list<Case>{{0, "100", "$1.99", false}, {2, "800", "$9.99", true},
                                              {5, "5500", "$49.99", true}}) {
        const auto& row = window->GetRow(c.row);
        EXPECT_EQ(row.Amount->GetText(), c.amount);
        EXPECT_EQ(row.Price->GetText(), c.price);
        EXPECT_EQ(row.NoAdsIcon->ActiveSelf(), c.noAds) << c.row;
    }
    Get<PlayerFeatures>().Unlock(PlayerFeatures::FeatureType::NoAds);
    // No frame runs between the unlock and this check, so the open window has to follow the
    // feature event directly.
    EXPECT_FALSE(window->GetRow(2).NoAdsIcon->ActiveSelf()) << "owning no-ads hides the marks at once";

    // Read just before the press, so the check at the end counts only what the pack brought: the
    // 100 shown in row 0.
    const int32_t gems = Get<CurrencyService>().Gems();
    window->GetRow(0).BuyButton->PressButtonEvent.Invoke();
    // The window closing is the sign that the purchase has gone through, so the balance is read
    // only after it.
    ASSERT_TRUE(FramesUntil([&] { return Open<NotEnoughGemsWindow>() == nullptr; }, 0.05f));
    EXPECT_EQ(Get<CurrencyService>().Gems(), gems + 100);
}

TEST_F(EconomyWindows, ARefusedPurchaseLeavesThePacksOpenAndSaysWhy) {
    StartGame();
    Get<GemsSpendSystem>().TrySpendGems(10, "nitro", "nitro");
    ASSERT_TRUE(FramesUntil([&] { return Open<NotEnoughGemsWindow>() != nullptr; }, 0.05f));
    Engine::StoreSdk::Configure().FailNextPurchase = "PaymentDeclined";
    // The refusal is configured before the press, because it applies to the next purchase that
    // starts.
    Open<NotEnoughGemsWindow>()->GetRow(1).BuyButton->PressButtonEvent.Invoke();
    ASSERT_TRUE(FramesUntil([&] { return Open<TextInfoWindow>() != nullptr; }, 0.05f));
    EXPECT_EQ(Open<TextInfoWindow>()->Message(), LocKeys::YourPaymentCouldNotBe());
    // The message window opens in addition to the packs and does not replace them, so the player
    // can try again.
    EXPECT_NE(Open<NotEnoughGemsWindow>(), nullptr) << "the packs stay open";
}

TEST_F(EconomyWindows, TheNoAdsWindowShowsTheOfferAskedForAndBuysIt) {
    StartGame();
    auto& popup = Get<OfferPopupPresentation>();
    popup.Show(OfferType::NoAdsPass, "train_skins");
    ASSERT_TRUE(FramesUntil([&] { return Open<NoAdsPopupWindow>() != nullptr; }, 0.05f));
    auto* window = Open<NoAdsPopupWindow>();
    ASSERT_NE(window->ShownPopup(), nullptr);
    EXPECT_EQ(window->ShownPopup()->Type(), OfferType::NoAdsPass);
    // Asks the open window for a second offer without closing it first. The new offer must take
    // the place of the pass, together with its own context.
    window->OnPostInit(OfferType::UnlimCapacity, "user_click");
    // Fetched again, because the popup read earlier belonged to the offer that has just been
    // replaced.
    auto* shown = window->ShownPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type(), OfferType::UnlimCapacity) << "only the last offer asked for shows";
    EXPECT_EQ(shown->Context(), "user_click");
    EXPECT_EQ(shown->GetParts().ActionButton->Label()->GetText(), "$9.99");
    EXPECT_FALSE(shown->GetParts().Discount->ActiveSelf()) << "at full price";

    shown->GetParts().ActionButton->PressButtonEvent.Invoke();
    ASSERT_TRUE(FramesUntil([&] { return Open<NoAdsPopupWindow>() == nullptr; }, 0.05f)) << "bought: the window closes";
    EXPECT_TRUE(Get<PlayerFeatures>().Has(PlayerFeatures::FeatureType::UnlimCapacity));
    // Unlimited capacity brings no-ads with it, so a single purchase gives both.
    EXPECT_TRUE(Get<PlayerFeatures>().NoAds());
}

TEST_F(EconomyWindows, TheHudOfferButtonsOpenTheirOfferAndGoOnceItIsOwned) {
    StartGame();
    auto* view = Engine::SceneManager::FindObjectOfType<MainScreenOffersView>();
    ASSERT_NE(view, nullptr);
    // Both buttons must be visible at the start, or their absence at the end would prove nothing.
    ASSERT_TRUE(view->PassButton().IsShown());
    ASSERT_TRUE(view->NoAdsButton().IsShown());
    EXPECT_EQ(view->PassButton().Caption->GetText(), LocKeys::VipPass());
    view->PassButton().Button->PressButtonEvent.Invoke();
    ASSERT_TRUE(FramesUntil([&] { return Open<NoAdsPopupWindow>() != nullptr; }, 0.05f));
    auto* shown = Open<NoAdsPopupWindow>()->ShownPopup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type(), OfferType::NoAdsPass);
    // A press on the HUD button passes the context user_click, whereas a caller of Show picks its
    // own, such as train_skins.
    EXPECT_EQ(shown->Context(), "user_click");
    shown->GetParts().ActionButton->PressButtonEvent.Invoke();
    ASSERT_TRUE(FramesUntil([&] { return Open<NoAdsPopupWindow>() == nullptr; }, 0.05f));
    // The pass owns skip-ads and no-ads: neither button is left.
    EXPECT_FALSE(view->PassButton().IsShown());
    // This offer was never bought by itself: its button goes because the pass already includes
    // no-ads.
    EXPECT_FALSE(view->NoAdsButton().IsShown());
}

}  // namespace
}  // namespace EconomyTest
