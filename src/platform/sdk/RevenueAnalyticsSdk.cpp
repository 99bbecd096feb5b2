/*
 * Hands revenue events straight to AnalyticsSink::Write as backend "revenue"; parameters that are
 * not an object become an empty object.
 */
#include "platform/sdk/RevenueAnalyticsSdk.h"

#include "platform/sdk/AnalyticsSink.h"

namespace Engine {

void RevenueAnalyticsSdk::LogEvent(std::string_view name, const Json::Value& parameters) {
    AnalyticsSink::Write("revenue", name, parameters.is_object() ? parameters : Json::Value::object());
}

}  // namespace Engine
