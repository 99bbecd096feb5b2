/*
 * Checks a typed name in stages: decode to code points, trim, collapse spaces, measure, then test
 * each character. The first failing stage decides the error, so a lone "!" is TooShort and not
 * InvalidChars. Working on code points lets trimming and the letter tables handle scripts beyond
 * ASCII; the result is encoded back to UTF-8 only at the end.
 */
#include "leaderboard/PlayerNameValidator.h"

#include "platform/text/RichText.h"

#include <optional>
#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

namespace {

// Lies above 0x10FFFF, the last Unicode code point, so no decoded character can equal it.
constexpr char32_t Invalid = 0xFFFFFFFF;

// Code points of the text; a malformed sequence becomes one Invalid.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07;
        } else {
            out.push_back(Invalid);
            ++i;
            continue;
        }
        // Tests that the last continuation byte is inside the text before the loop reads any; a
        // lead byte with two followers at index 4 needs a size of at least 7.
        bool ok = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by the number of continuation bytes: the smallest code point that needs that
        // length. It refuses overlong forms, such as C0 80, which would decode to 0. Surrogates
        // are refused as well, since UTF-8 does not allow them.
        constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(Invalid);
            // Moves on by one byte only, so a valid character right after a broken lead byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

struct Range {
    char32_t from, to;
};

// Letters of the scripts players write names in (Latin, Greek, Cyrillic, Armenian, Hebrew,
// Arabic, Indic, Thai, Georgian, Hangul, kana and CJK ideographs).
constexpr Range Letters[] = {
    {'A', 'Z'},       {'a', 'z'},       {0xAA, 0xAA},     {0xB5, 0xB5},     {0xBA, 0xBA},     {0xC0, 0xD6},
    {0xD8, 0xF6},     {0xF8, 0x2C1},    {0x2C6, 0x2D1},   {0x370, 0x374},   {0x376, 0x377},   {0x37B, 0x37D},
    {0x386, 0x386},   {0x388, 0x3FF},   {0x400, 0x481},   {0x48A, 0x52F},   {0x531, 0x556},   {0x561, 0x587},
    {0x5D0, 0x5EA},   {0x620, 0x64A},   {0x671, 0x6D3},   {0x904, 0x939},   {0x958, 0x961},   {0x985, 0x9B9},
    {0xE01, 0xE30},   {0xE40, 0xE46},   {0x10A0, 0x10FF}, {0x1E00, 0x1FFF}, {0x3041, 0x3096}, {0x30A1, 0x30FA},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
};

constexpr Range Digits[] = {{'0', '9'},       {0x660, 0x669},   {0x6F0, 0x6F9},   {0x966, 0x96F},
                            {0x9E6, 0x9EF},   {0xE50, 0xE59},   {0xFF10, 0xFF19}};

// Both ends of a range are inclusive, and the scan is linear, so the tables need not be sorted.
template <size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
    for (const auto& r : ranges)
        if (c >= r.from && c <= r.to) return true;
    return false;
}

// The plain space is the only blank accepted inside a name; a tab or no-break space is trimmed at
// the ends but refused in the middle.
bool IsAllowed(char32_t c) { return c == ' ' || c == '-' || c == '_' || In(Letters, c) || In(Digits, c); }

}  // namespace

NameValidationResult PlayerNameValidator::Validate(std::string_view raw) {
    const auto points = Decode(raw);
    size_t begin = 0, end = points.size();
    while (begin < end && IsWhiteSpace(points[begin])) ++begin;
    while (end > begin && IsWhiteSpace(points[end - 1])) --end;
    if (begin == end) return NameValidationResult::Fail(NameValidationError::Empty);

    std::vector<char32_t> name;
    for (size_t i = begin; i < end; ++i) {
        // Keeps the first space of a run, so "  A   b " becomes "A b", which has 3 units and just
        // passes the minimum.
        if (points[i] == ' ' && !name.empty() && name.back() == ' ') continue;
        name.push_back(points[i]);
    }

    int32_t units = 0;
    // Code points above 0xFFFF take two UTF-16 units. Invalid is also above that limit, so it is
    // excluded by name and counts as one.
    for (char32_t c : name) units += c > 0xFFFF && c != Invalid ? 2 : 1;
    if (units < MinLength) return NameValidationResult::Fail(NameValidationError::TooShort);
    if (units > MaxLength) return NameValidationResult::Fail(NameValidationError::TooLong);

    std::string sanitized;
    for (char32_t c : name) {
        if (c == Invalid || !IsAllowed(c)) return NameValidationResult::Fail(NameValidationError::InvalidChars);
        Engine::RichText::AppendUtf8(sanitized, c);
    }
    return NameValidationResult::Ok(std::move(sanitized));
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
