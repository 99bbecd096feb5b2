#pragma once
// The no-ads offer window: four offer panels (the pass, no forced ads, unlimited capacity, the
// bundle), of which it shows the one asked for, with the context analytics reads.
#include "frame/save/data/OfferType.h"
#include "ui/windows/BaseUIWindow.h"

#include <array>
#include <string>

namespace Game::Runtime::UI {

class NoAdsPopup;

class NoAdsPopupWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/NoAdsPopupWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void OnPostInit(Data::OfferType type, const std::string& context);
    // The panel shown now, or null.
    NoAdsPopup* ShownPopup() const;

protected:
    void OnInit() override {}

private:
    NoAdsPopup* _noAdsPassPopup = nullptr;
    NoAdsPopup* _noAdsPopup = nullptr;
    NoAdsPopup* _unlimCapacityPopup = nullptr;
    NoAdsPopup* _noAdsBundlePopup = nullptr;
    std::array<NoAdsPopup*, 4> _allPopups{};
};

}  // namespace Game::Runtime::UI
