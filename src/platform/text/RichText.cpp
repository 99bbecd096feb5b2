/*
 * Turns marked-up text into a flat list of elements, each carrying its complete style, so a reader
 * needs no knowledge of tags. Parse walks the text once: ReadTag splits a tag into name, value and
 * attributes, and Apply checks it and changes the running State, which Styled copies into each
 * element. A refused tag leaves State and the output untouched, and its '<' then goes through as
 * an ordinary character. Escape is the counterpart for text that must not be read as markup, and
 * PlainText runs the same parser and keeps only the characters.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative values, which UTF-8 bytes can be where
    // char is signed.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole string has to be a number that fits: "12px", "" and an overflowing value are refused.
// "-3" passes, so callers check the range.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The last test refuses negative numbers and also NaN, which compares false.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0.0f;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The views point into the text being parsed, so a Tag must not outlive it. Names are lowered
// copies, which makes tags case-insensitive.
struct Tag {
    bool closing = false;
    std::string name;
    std::string_view value;  // after '=' of the tag name, unquoted
    bool hasValue = false;
    std::vector<std::pair<std::string, std::string_view>> attributes;
};

// Reads "<...>" starting at text[pos] == '<'; `end` gets the index after '>'.
bool ReadTag(std::string_view text, size_t pos, Tag& tag, size_t& end) {
    // Looks for the closing '>' first, skipping quoted parts, so <link="a>b"> is one tag. A second
    // '<', a line end or an unclosed quote means it was no tag.
    size_t close = pos + 1;
    char quote = 0;
    for (; close < text.size(); ++close) {
        const char c = text[close];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        } else if (c == '<' || c == '\n') {
            return false;
        }
    }
    if (close >= text.size()) return false;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    end = close + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    size_t i = 0;
    while (i < body.size() && std::isalpha(static_cast<unsigned char>(body[i]))) ++i;
    // A name starts with a letter, so text such as "<3" stays literal.
    if (i == 0) return false;
    tag.name = Lower(body.substr(0, i));
    // Reads a quoted value up to its quote, or a bare one up to a space, and moves k past it. If
    // the quote has no partner k stays put, and the attribute loop then refuses the tag.
    auto readValue = [&](size_t& k) -> std::string_view {
        const size_t start = k;
        if (k < body.size() && (body[k] == '"' || body[k] == '\'')) {
            const char q = body[k];
            const size_t e = body.find(q, k + 1);
            if (e == std::string_view::npos) return {};
            k = e + 1;
            return body.substr(start + 1, e - start - 1);
        }
        while (k < body.size() && body[k] != ' ') ++k;
        return body.substr(start, k - start);
    };
    if (i < body.size() && body[i] == '=') {
        ++i;
        tag.value = readValue(i);
        tag.hasValue = true;
    }
    while (i < body.size()) {
        if (body[i] == ' ') {
            ++i;
            continue;
        }
        size_t n = i;
        while (n < body.size() && std::isalpha(static_cast<unsigned char>(body[n]))) ++n;
        // What follows the name must be key=value. The slash in "<br/>" has no letters before it,
        // so that form is shown as written.
        if (n == i || n >= body.size() || body[n] != '=') return false;
        std::string key = Lower(body.substr(i, n - i));
        size_t k = n + 1;
        tag.attributes.emplace_back(std::move(key), readValue(k));
        i = k;
    }
    return !(tag.closing && (tag.hasValue || !tag.attributes.empty()));
}

// Bold and underline are depths, so <b><b>x</b>y keeps y bold. The others are stacks whose last
// item applies, and closing a tag brings back the one around it.
struct State {
    int bold = 0;
    int underline = 0;
    std::vector<glm::vec4> colors;
    std::vector<std::pair<float, bool>> sizes;
    std::vector<int> links;
};

RichText::Element Styled(const State& s) {
    RichText::Element e;
    e.Bold = s.bold > 0;
    e.Underline = s.underline > 0;
    if (!s.colors.empty()) {
        e.HasColor = true;
        e.Color = s.colors.back();
    }
    if (!s.sizes.empty()) {
        e.Size = s.sizes.back().first;
        e.SizeIsAbsolute = s.sizes.back().second;
    }
    e.Link = s.links.empty() ? -1 : s.links.back();
    return e;
}

// Applies a tag to the state; false when it is not one we know (then it is shown literally).
bool Apply(const Tag& tag, State& s, RichText::Parsed& out) {
    const std::string& n = tag.name;
    auto plain = [&] { return !tag.hasValue && tag.attributes.empty(); };
    // Closing a kind that is not open is accepted and does nothing. br and sprite have no closing
    // form, so </br> is shown as written.
    if (tag.closing) {
        if (n == "b") s.bold = std::max(0, s.bold - 1);
        else if (n == "u") s.underline = std::max(0, s.underline - 1);
        else if (n == "color") { if (!s.colors.empty()) s.colors.pop_back(); }
        else if (n == "size") { if (!s.sizes.empty()) s.sizes.pop_back(); }
        else if (n == "link") { if (!s.links.empty()) s.links.pop_back(); }
        else return false;
        return true;
    }
    if (n == "b" && plain()) { ++s.bold; return true; }
    if (n == "u" && plain()) { ++s.underline; return true; }
    if (n == "br" && plain()) {
        auto e = Styled(s);
        // Keeps the style too, and carries '\n' so that PlainText gives a real line end.
        e.Type = RichText::Kind::LineBreak;
        e.Codepoint = U'\n';
        out.Elements.push_back(e);
        return true;
    }
    if (n == "color" && tag.hasValue && tag.attributes.empty()) {
        auto c = RichText::ParseColor(tag.value);
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (n == "size" && tag.hasValue && tag.attributes.empty()) {
        std::string_view v = tag.value;
        float f = 0.0f;
        if (!v.empty() && v.back() == '%') {
            if (!ParseFloat(v.substr(0, v.size() - 1), f)) return false;
            // A percentage applies to the enclosing size and keeps its kind: 50% inside <size=40>
            // is 20 pixels, while 50% inside 50% is a factor of 0.25. With nothing around it, 50%
            // is a factor of 0.5.
            const float base = s.sizes.empty() || s.sizes.back().second ? 1.0f : s.sizes.back().first;
            if (!s.sizes.empty() && s.sizes.back().second)
                s.sizes.push_back({s.sizes.back().first * f / 100.0f, true});
            else
                s.sizes.push_back({base * f / 100.0f, false});
            return true;
        }
        if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
        if (!ParseFloat(v, f)) return false;
        s.sizes.push_back({f, true});
        return true;
    }
    if (n == "link" && tag.hasValue && tag.attributes.empty()) {
        // Each opening tag gets its own entry, so two links with the same id can still be told
        // apart.
        out.Links.emplace_back(tag.value);
        s.links.push_back(static_cast<int>(out.Links.size()) - 1);
        return true;
    }
    if (n == "sprite") {
        int index = -1;
        std::string_view sheet;
        // A lone value is the index: <sprite=3> is number 3 of the default sheet. With attributes
        // the value names the sheet, as in <sprite="food" index=5>. <sprite="food"> alone has no
        // index and is refused.
        if (tag.hasValue) {
            if (tag.attributes.empty()) {
                if (!ParseInt(tag.value, index)) return false;
            } else {
                sheet = tag.value;
            }
        }
        for (auto& [key, value] : tag.attributes) {
            if (key != "index" || !ParseInt(value, index)) return false;
        }
        // Tested before anything is added to the output, so a refused tag leaves no stray sheet
        // behind.
        if (index < 0) return false;
        auto e = Styled(s);
        e.Type = RichText::Kind::Sprite;
        e.Codepoint = 0xFFFC;
        e.SpriteIndex = index;
        auto it = std::find(out.Sheets.begin(), out.Sheets.end(), sheet);
        // insert returns an iterator into the vector as it is after growing, so the subtraction
        // below holds for a new sheet too.
        if (it == out.Sheets.end()) it = out.Sheets.insert(out.Sheets.end(), std::string(sheet));
        e.Sheet = static_cast<int>(it - out.Sheets.begin());
        out.Elements.push_back(e);
        return true;
    }
    return false;
}
}  // namespace

// Moves pos by at least one byte whenever it returns true, so Parse cannot get stuck on bad input;
// broken sequences become U+FFFD. Example: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
bool RichText::DecodeUtf8(std::string_view text, size_t& pos, char32_t& out) {
    if (pos >= text.size()) return false;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        ++pos;
        out = 0xFFFD;
        return true;
    }
    // The sequence runs past the end, so the remaining bytes become one replacement character.
    if (pos + extra >= text.size() && extra > 0) {
        pos = text.size();
        out = 0xFFFD;
        return true;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            // Stops on the byte that did not fit, so it is read again as a start: E2 41 42 gives
            // U+FFFD, A, B.
            pos += i;
            out = 0xFFFD;
            return true;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    out = cp;
    return true;
}

// The limits are what 7, 11 and 16 bits can hold. U+00E9 becomes C3 A9, the reverse of DecodeUtf8.
// The code point is not checked.
void RichText::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // All digits are checked first, so the -1 of digit never reaches the sums below.
        for (char c : hex)
            if (digit(c) < 0) return std::nullopt;
        glm::vec4 out{1.0f};
        if (hex.size() == 3 || hex.size() == 4) {
            // Times 17 doubles a hex digit: 8 becomes 0x88 = 136. Without a fourth digit alpha
            // stays at 1.
            for (size_t i = 0; i < hex.size(); ++i) out[static_cast<int>(i)] = static_cast<float>(digit(hex[i]) * 17) / 255.0f;
            return out;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            for (size_t i = 0; i < hex.size() / 2; ++i)
                out[static_cast<int>(i)] = static_cast<float>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1])) / 255.0f;
            return out;
        }
        return std::nullopt;
    }
    struct Named {
        const char* name;
        uint32_t rgb;
    };
    static const Named kNames[] = {{"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},   {"green", 0x00FF00},
                                   {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
                                   {"grey", 0x808080},   {"gray", 0x808080},   {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF},
                                   {"lightblue", 0xADD8E6}, {"brown", 0xA52A2A}, {"pink", 0xFFC0CB}};
    const std::string name = Lower(value);
    for (auto& n : kNames) {
        if (name == n.name)
            return glm::vec4(((n.rgb >> 16) & 0xFF) / 255.0f, ((n.rgb >> 8) & 0xFF) / 255.0f, (n.rgb & 0xFF) / 255.0f, 1.0f);
    }
    return std::nullopt;
}

RichText::Parsed RichText::Parse(std::string_view text, bool markup) {
    Parsed out;
    State state;
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '<' && markup) {
            // Fresh for each try, because ReadTag may have filled part of it before refusing.
            Tag tag;
            size_t end = 0;
            if (ReadTag(text, pos, tag, end) && Apply(tag, state, out)) {
                pos = end;
                continue;
            }
        }
        if (c == '&') {
            // Entities are read in one pass and never looked at again: "&amp;lt;" gives '&' and
            // then the plain letters "lt;".
            if (text.substr(pos, 4) == "&lt;") {
                auto e = Styled(state);
                e.Codepoint = U'<';
                out.Elements.push_back(e);
                pos += 4;
                continue;
            }
            if (text.substr(pos, 5) == "&amp;") {
                auto e = Styled(state);
                e.Codepoint = U'&';
                out.Elements.push_back(e);
                pos += 5;
                continue;
            }
        }
        char32_t cp = 0;
        DecodeUtf8(text, pos, cp);
        // Dropped, so a "\r\n" pair makes one line break.
        if (cp == U'\r') continue;
        auto e = Styled(state);
        e.Codepoint = cp;
        if (cp == U'\n') e.Type = Kind::LineBreak;
        out.Elements.push_back(e);
    }
    return out;
}

// '>' may stay, since only '<' opens a tag. '&' has to be replaced as well, or an "&lt;" in the
// source text would come out as '<'. Escape once only: a second pass would make the entities
// visible.
std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    for (auto& e : Parse(text).Elements) AppendUtf8(out, e.Codepoint);
    return out;
}

}  // namespace Engine
