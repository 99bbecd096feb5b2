#pragma once
// The game's own consent notice, as the consent flow sees it: shown with what its confirm button
// runs (nothing: confirm only hides it). The notice of the loaded scene registers itself.
#include <functional>

namespace Game::Runtime::Services::Consent {

struct IConsentNotice {
    virtual ~IConsentNotice() = default;
    virtual void Show(std::function<void()> confirm) = 0;
};

}  // namespace Game::Runtime::Services::Consent
