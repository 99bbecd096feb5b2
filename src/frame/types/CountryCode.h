/*
 * Lists the regions as consecutive numbers from AE = 0, with Unknown last, and registers their
 * names.
 */
#pragma once
// Two-letter regions of the leaderboard's players and bots; Unknown shows the default flag.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::Data {

// The numbers are implicit, so a code inserted in the middle shifts those after it: one placed
// between AE and AR would move AR from 1 to 2, and Unknown moves with any addition before it.
enum class CountryCode : int32_t {
    AE, AR, AT, AU, BD, BR, CA, CH, CL, CN, CO, CZ, DE, DK, DO, EC, EE, ES, FI, FR, GB, GR, GT, HK,
    HN, HR, HU, ID, IE, IL, IN, IS, IT, JP, KR, KZ, LA, LK, LT, LU, LV, MM, MN, MX, MY, NL, NO, NP,
    NZ, PA, PE, PH, PK, PL, PT, RO, RS, SE, SG, SI, SK, TH, TR, TW, UA, US, UY, UZ, VE, VN, Unknown
};
RAILTRIP_ENUM_NAMES(CountryCode, AE, AR, AT, AU, BD, BR, CA, CH, CL, CN, CO, CZ, DE, DK, DO, EC, EE, ES, FI, FR, GB,
                    GR, GT, HK, HN, HR, HU, ID, IE, IL, IN, IS, IT, JP, KR, KZ, LA, LK, LT, LU, LV, MM, MN, MX, MY,
                    NL, NO, NP, NZ, PA, PE, PH, PK, PL, PT, RO, RS, SE, SG, SI, SK, TH, TR, TW, UA, US, UY, UZ, VE,
                    VN, Unknown)

}  // namespace Game::Runtime::Data
