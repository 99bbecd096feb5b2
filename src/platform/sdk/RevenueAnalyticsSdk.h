#pragma once
// Local stand-in of the second analytics back-end, used for revenue events only ("ad_impression",
// "RevenueAdv", "RevenueAll"): named events with parameters in order. Events go to the
// AnalyticsSink as backend "revenue".
#include "platform/data/Json.h"

#include <string_view>

namespace Engine {

class RevenueAnalyticsSdk {
public:
    // `parameters`: a JSON object whose members keep their order.
    static void LogEvent(std::string_view name, const Json::Value& parameters);
};

}  // namespace Engine
