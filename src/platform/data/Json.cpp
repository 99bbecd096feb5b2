/*
 * Turns scalars and whole JSON values into text, and text or files into values, for the templates
 * in the header. The append functions must give the same text as Dump would, so they either follow
 * the library's own number and string rules or hand the value over to Dump. On the way in, Parse
 * runs CheckLimits before the library sees the text. Refused or malformed text comes back as an
 * empty optional with a log line, not as an exception.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Engine::Json {

namespace {
// The shortest decimal of the float, read as a double, prints back the same short text.
double ShortestDouble(float f) {
    // Widening 0.1f directly gives 0.10000000149011612. Going through the text "0.1" gives the
    // double nearest to 0.1, which prints as 0.1 again.
    std::array<char, 64> buf{};
    auto [p, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), f);
    double wide = static_cast<double>(f);
    if (ec == std::errc()) std::from_chars(buf.data(), p, wide);
    return wide;
}
}  // namespace

Value FloatValue(float f) {
    // JSON has no NaN or infinity. A float falls back to 0.0 here, while AppendDouble writes null
    // for a double.
    if (!std::isfinite(f)) return Value(0.0);
    return Value(ShortestDouble(f));
}

namespace Detail {

void AppendString(std::string& out, std::string_view text) {
    // Printable ASCII without quote or backslash stands as it is; anything else (escapes, UTF-8
    // and its repair) is the library's to write.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        // The cast makes UTF-8 bytes 0x80 and above, so they fail the test even where char is
        // signed.
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        AppendValue(out, Value(std::string(text)));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendFloat(std::string& out, float value) { AppendDouble(out, std::isfinite(value) ? ShortestDouble(value) : 0.0); }

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> buf{};
    // The library's to_chars is used because it adds ".0" to whole numbers: 3.0 becomes "3.0",
    // where std::to_chars would give "3" and differ from Dump.
    char* end = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), static_cast<size_t>(end - buf.data()));
}

void AppendValue(std::string& out, const Value& value) { out += Dump(value); }

namespace {
void Warn(const ReadOptions& options, std::string text) {
    if (options.Warnings) options.Warnings->push_back(std::move(text));
    else Log::Warning("{}", text);
}
}  // namespace

void WarnUnknown(const ReadOptions& options, std::string_view record, std::string_view field) {
    Warn(options, fmt::format("[Config] {}: unknown field '{}' in {} ignored",
                              options.Source.empty() ? "data" : options.Source, field, record));
}
void WarnType(const ReadOptions& options, std::string_view field, std::string_view expected, const Value& found,
              std::string_view kept) {
    // Counted whether the warning is logged or collected; the member is mutable, so a const
    // options object can carry the tally.
    ++options.Dropped;
    std::string_view place = options.Path;
    if (place.empty()) place = field.empty() ? std::string_view("the top level") : field;
    const std::string what = found.is_string() ? fmt::format("the text \"{}\"", found.get_ref<const std::string&>().substr(0, 40))
                                               : std::string(found.type_name());
    Warn(options, fmt::format("[Data] {}: {}: expected {}, found {}; {}", options.Source.empty() ? "data" : options.Source,
                              place, expected, what, kept));
}
}  // namespace Detail

std::optional<std::string> CheckLimits(std::string_view text, const ParseLimits& limits) {
    if (limits.MaxBytes > 0 && text.size() > limits.MaxBytes)
        return fmt::format("{} bytes, more than the {} allowed", text.size(), limits.MaxBytes);
    // Works as a stack: its size is the current nesting depth, its last entry the comma count of
    // the innermost open container.
    std::vector<size_t> members;  // per open object or array: separators seen
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string and brackets or commas
            // inside text are never counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                // Tested before the push: with MaxDepth 2, "[[" passes and a third "[" is refused.
                if (members.size() >= limits.MaxDepth)
                    return fmt::format("nested deeper than {} levels", limits.MaxDepth);
                members.push_back(0);
                break;
            case '}':
            case ']':
                if (!members.empty()) members.pop_back();  // a stray one is the parser's to report
                break;
            case ',':
                // Commas are one fewer than members. With MaxMembers 3, [1,2,3] has two commas and
                // passes; a third comma announces a fourth member and is refused.
                if (!members.empty() && limits.MaxMembers > 0 && ++members.back() >= limits.MaxMembers)
                    return fmt::format("more than {} members in one object or array", limits.MaxMembers);
                break;
            default: break;
        }
    }
    return std::nullopt;
}

std::optional<Value> Parse(std::string_view text, std::string_view source, const ParseLimits& limits) {
    if (auto over = CheckLimits(text, limits)) {
        Log::Error("[Json] {} is not read: {}", source, *over);
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error("[Json] {} does not parse: {}", source, e.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFileText(const std::string& path, size_t maxBytes, std::string_view component) {
    // The error_code overloads report a failed lookup without throwing, so a missing path or a
    // directory ends quietly in nullopt.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    if (maxBytes > 0 && size > maxBytes) {
        Log::Error("[{}] {} is {} bytes, more than the {} allowed; it is ignored", component, path, size, maxBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Keeps only the bytes really read: a file that shrank after its size was taken leaves no
    // trailing zeros, and one that grew is cut at that size.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// The replace handler writes U+FFFD for invalid UTF-8 where the default would throw. A negative
// indent gives one compact line.
std::string Dump(const Value& value, int indent) { return value.dump(indent, ' ', false, Value::error_handler_t::replace); }

}  // namespace Engine::Json
