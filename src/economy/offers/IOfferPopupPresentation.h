#pragma once
// What the offers need of the HUD: the no-ads window on one offer, with the context analytics
// reads, opened without waiting. The HUD's presenter implements it.
#include "frame/save/data/OfferType.h"

#include <string>

namespace Game::Runtime::Services::Economy {

class IOfferPopupPresentation {
public:
    virtual ~IOfferPopupPresentation() = default;
    virtual void Show(Data::OfferType type, std::string context) = 0;
};

}  // namespace Game::Runtime::Services::Economy
