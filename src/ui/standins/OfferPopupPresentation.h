#pragma once
// Stand-in for the offer pop-up until the window framework exists: remembers the offers asked for.
#include "frame/save/data/OfferType.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::Runtime::UI {

class OfferPopupPresentation final {
public:
    // Opens the no-ads window on the offer's card without waiting.
    void Show(Data::OfferType type, std::string context) { _shown.emplace_back(type, std::move(context)); }
    const std::vector<std::pair<Data::OfferType, std::string>>& Shown() const { return _shown; }

private:
    std::vector<std::pair<Data::OfferType, std::string>> _shown;
};

}  // namespace Game::Runtime::UI
