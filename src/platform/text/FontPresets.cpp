/*
 * Holds the named text looks in one program-wide table. Find and Names first make sure the asset
 * has been read; LoadJson checks each entry and passes the good ones to Register, where a later
 * preset replaces an earlier one of the same name. Colours arrive as hex text or number arrays and
 * end up as four floats in 0..1.
 */
#include "platform/text/FontPresets.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace Engine {
namespace {

struct PresetState {
    std::map<std::string, FontPreset, std::less<>> presets;
    // Names already reported as missing, so that a label asking again and again logs one line.
    std::set<std::string, std::less<>> warned;
    bool assetRead = false;
};

PresetState& S() {
    static PresetState state;
    return state;
}

void ReadAssetOnce() {
    auto& s = S();
    if (s.assetRead) return;
    // Set before the reading, so a missing or malformed asset is not tried again on each lookup.
    s.assetRead = true;
    if (!Resources::Exists(FontPresets::kAsset)) return;
    if (auto text = Resources::LoadText(FontPresets::kAsset)) FontPresets::LoadJson(*text, FontPresets::kAsset);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<glm::vec4> ReadColor(const nlohmann::json& value) {
    if (value.is_string()) return FontPresets::ParseColor(value.get<std::string>());
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so a three-number colour is opaque. Numbers outside the range are
        // clamped, not refused: [2, 0.5, -1] gives 1, 0.5, 0, 1.
        glm::vec4 c{1.0f};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return std::nullopt;
            c[static_cast<int>(i)] = std::clamp(value[i].get<float>(), 0.0f, 1.0f);
        }
        return c;
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::vec4> FontPresets::ParseColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    glm::vec4 c{1.0f};
    // Each step takes the two digits after position i. Seven characters give i = 0, 2, 4 and leave
    // alpha at 1; nine also give i = 6 for alpha. In "#FF8000" the pair "80" is 8 * 16 + 0 = 128,
    // and 128 / 255 is about 0.502.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return c;
}

const FontPreset* FontPresets::Find(std::string_view name) {
    ReadAssetOnce();
    auto& s = S();
    // The pointer leads into the map: it survives further registering, which may change the preset
    // behind it, but not Reset.
    if (auto it = s.presets.find(name); it != s.presets.end()) return &it->second;
    if (s.warned.emplace(name).second) Log::Warning("[FontPresets] No font preset named {:?}", name);
    return nullptr;
}

void FontPresets::Register(std::string name, const FontPreset& preset) {
    // This does not read the asset first, so a preset registered before the first Find or Names is
    // replaced if the asset has one of the same name.
    S().presets.insert_or_assign(std::move(name), preset);
}

int FontPresets::LoadJson(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off, so bad syntax yields a discarded value that is
    // tested next.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("[FontPresets] {} is not a JSON object of presets; none read", source);
        return 0;
    }
    int read = 0;
    for (const auto& item : doc.items()) {
        // Named, not a structured binding: the lambdas below capture it, which clang 14 refuses.
        const std::string& name = item.key();
        const nlohmann::json& entry = item.value();
        if (!entry.is_object()) {
            Log::Warning("[FontPresets] Preset {:?} in {} is not an object; skipped", name, source);
            continue;
        }
        // Each entry starts from the defaults, so a key that is left out keeps its default and
        // takes nothing from the entry before.
        FontPreset p;
        // One value of the wrong type clears this and drops the whole preset, so no half-read look
        // is registered. A number that is merely out of range is clamped: a size of 1000 becomes
        // 512.
        bool ok = true;
        auto number = [&](const char* key, float& out, float min, float max) {
            if (!entry.contains(key)) return;
            if (!entry[key].is_number()) {
                ok = false;
                return;
            }
            out = std::clamp(entry[key].get<float>(), min, max);
        };
        auto color = [&](const char* key, glm::vec4& out) {
            if (!entry.contains(key)) return;
            if (auto c = ReadColor(entry[key]))
                out = *c;
            else
                ok = false;
        };
        number("size", p.Size, 1.0f, 512.0f);
        number("outlineWidth", p.OutlineWidth, 0.0f, 16.0f);
        color("color", p.Color);
        color("outline", p.OutlineColor);
        color("shadow", p.ShadowColor);
        if (entry.contains("bold")) {
            if (entry["bold"].is_boolean())
                p.Bold = entry["bold"].get<bool>();
            else
                ok = false;
        }
        if (entry.contains("shadowOffset")) {
            const auto& o = entry["shadowOffset"];
            if (o.is_array() && o.size() == 2 && o[0].is_number() && o[1].is_number())
                p.ShadowOffset = {std::clamp(o[0].get<float>(), -64.0f, 64.0f), std::clamp(o[1].get<float>(), -64.0f, 64.0f)};
            else
                ok = false;
        }
        if (!ok) {
            Log::Warning("[FontPresets] Preset {:?} in {} has a malformed value; skipped", name, source);
            continue;
        }
        Register(name, p);
        ++read;
    }
    return read;
}

std::vector<std::string> FontPresets::Names() {
    ReadAssetOnce();
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted.
    for (auto& [name, preset] : S().presets) names.push_back(name);
    return names;
}

void FontPresets::Reset() {
    auto& s = S();
    // Presets registered in code go too and do not come back with the asset; pointers from Find
    // are invalid after this.
    s.presets.clear();
    s.warned.clear();
    s.assetRead = false;
}

}  // namespace Engine
