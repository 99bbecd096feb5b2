/*
 * Splits the pattern at blanks and turns each piece into one curve segment, with percentages
 * stored as fractions. A single bad piece rejects the whole pattern, so a caller does not get a
 * partial curve. The order of entries in the text matters only between equal start times.
 */
#include "shared/util/ScoreCurveParser.h"

#include <algorithm>
#include <charconv>

namespace Game::App::Scripts::Runtime::Util {

namespace {

// A plain decimal number spelled the same in every locale; the whole text must be the number.
std::optional<float> ParseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<Game::Runtime::Data::Configs::CurveSegment>> ScoreCurveParser::Parse(
    std::string_view pattern) {
    std::vector<Game::Runtime::Data::Configs::CurveSegment> segments;
    size_t pos = 0;
    while (pos < pattern.size()) {
        const size_t start = pattern.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos) break;
        // The last piece has no blank after it, so the search yields npos and the minimum turns
        // that into the end of the pattern.
        const size_t stop = std::min(pattern.find_first_of(" \t\r\n", start), pattern.size());
        const std::string_view piece = pattern.substr(start, stop - start);
        pos = stop;

        const size_t at = piece.find('@');
        if (at == std::string_view::npos) return std::nullopt;
        std::string_view shareText = piece.substr(0, at);
        while (!shareText.empty() && shareText.back() == '%') shareText.remove_suffix(1);
        const std::string_view when = piece.substr(at + 1);
        const size_t dash = when.find('-');
        const std::string_view fromText = when.substr(0, dash);
        // Without a dash the end equals the start: "100%@95" gives share 1.0 from 0.95 to 0.95,
        // while "30%@0-50" gives 0.3 from 0 to 0.5. The first dash splits the range, so a negative
        // start time leaves an empty text and is rejected.
        const std::string_view toText = dash == std::string_view::npos ? fromText : when.substr(dash + 1);

        const auto share = ParseNumber(shareText);
        const auto from = ParseNumber(fromText);
        const auto to = ParseNumber(toText);
        if (!share || !from || !to) return std::nullopt;
        segments.push_back({*share / 100.0f, *from / 100.0f, *to / 100.0f});
    }
    std::stable_sort(segments.begin(), segments.end(),
                     [](const auto& a, const auto& b) { return a.TimeFrom < b.TimeFrom; });
    return segments;
}

}  // namespace Game::App::Scripts::Runtime::Util
