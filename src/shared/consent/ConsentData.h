#pragma once

namespace Game::Runtime::Services::Consent {

// The consent answer as the SDKs need it.
struct ConsentData {
    bool IsEea = false;              // consent is asked where the player is
    bool AdPersonalization = false;  // ads may be personalised
    bool AdUserData = false;         // user data may be sent for ads
    bool VendorConsent = false;      // the general ad consent (the ad SDK's has-user-consent flag)

    ConsentData() = default;
    ConsentData(bool adPersonalization, bool adUserData, bool vendorConsent)
        : AdPersonalization(adPersonalization), AdUserData(adUserData), VendorConsent(vendorConsent) {}

    bool operator==(const ConsentData&) const = default;
};

}  // namespace Game::Runtime::Services::Consent
