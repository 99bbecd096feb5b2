#include "platform/data/Json.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Engine::Json {

Value FloatValue(float f) {
    if (!std::isfinite(f)) return Value(0.0);
    std::array<char, 64> buf{};
    auto [p, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), f);
    if (ec != std::errc()) return Value(static_cast<double>(f));
    *p = '\0';
    // The shortest decimal of the float, read as a double, prints back the same short text.
    return Value(std::strtod(buf.data(), nullptr));
}

namespace Detail {
void WarnUnknown(const ReadOptions& options, std::string_view record, std::string_view field) {
    Log::Warning("[Config] {}: unknown field '{}' in {} ignored", options.Source.empty() ? "data" : options.Source, field,
                 record);
}
void WarnType(const ReadOptions& options, std::string_view field, std::string_view expected) {
    Log::Warning("[Config] {}: value {} is not {}; kept the default", options.Source.empty() ? "data" : options.Source,
                 field.empty() ? std::string_view("(unnamed)") : field, expected);
}
}  // namespace Detail

std::optional<Value> Parse(std::string_view text, std::string_view source) {
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error("[Json] {} does not parse: {}", source, e.what());
        return std::nullopt;
    }
}

std::string Dump(const Value& value, int indent) { return value.dump(indent, ' ', false, Value::error_handler_t::replace); }

}  // namespace Engine::Json
