/*
 * Turns picture files and their optional JSON descriptions into sprites, shared through one
 * process-wide cache. Load builds a sheet, lets ReadDescription fill its frames and only then
 * caches it; from there it is handed out as const. FindSprite sits on top and sends a name either
 * to Load or to the default atlas. Pointers to sheets and their sprites belong to the cache and
 * end with ClearCache.
 */
#include "platform/text/SpriteSheet.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Engine {
namespace {

struct SheetCache {
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets;  // null: failed before
    std::set<std::string, std::less<>> warned;
};
SheetCache& Cache() {
    static SheetCache cache;
    return cache;
}

// All or nothing: [4, 4, 4] or a list with a string in it gives nullopt, so callers never see a
// half-read value.
std::optional<glm::vec4> ReadFour(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    glm::vec4 out{0.0f};
    for (int i = 0; i < 4; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) return std::nullopt;
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return out;
}

// A dot starts the extension only after the last slash: "ui/panel.png" gives "ui/panel.json",
// while "ui.v2/panel" keeps its folder name and gives "ui.v2/panel.json".
std::string DescriptionPath(std::string_view picture) {
    const auto dot = picture.rfind('.');
    const auto slash = picture.rfind('/');
    std::string base(picture.substr(0, dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)
                                           ? dot
                                           : picture.size()));
    return base + ".json";
}

}  // namespace

SpriteSheet::SpriteSheet(std::shared_ptr<Texture> texture, std::string name) : _texture(std::move(texture)) {
    _whole = MakeSprite(std::move(name), {0.0f, 0.0f, static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())},
                        glm::vec4(0.0f));
}

Sprite SpriteSheet::MakeSprite(std::string name, glm::vec4 r, glm::vec4 border) const {
    Sprite s;
    s.Name = std::move(name);
    const float w = static_cast<float>(std::max(_texture->Width(), 1)), h = static_cast<float>(std::max(_texture->Height(), 1));
    // The rect is x, y, width, height. In a 200 by 100 texture, {50, 20, 100, 40} becomes the UVs
    // 0.25, 0.2, 0.75, 0.6.
    s.Uv = {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
    s.Size = {r.z, r.w};
    s.Border = glm::max(border, glm::vec4(0.0f));
    // A plain pointer: the sheet's shared_ptr keeps the texture alive, a copied Sprite does not.
    s.Atlas = _texture.get();
    return s;
}

void SpriteSheet::ReadDescription(std::string_view json, std::string_view source) {
    // The false turns parse exceptions off; broken text comes back as a discarded value, tested
    // next.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("[SpriteSheet] {} is not a JSON object; the picture is used whole", source);
        return;
    }
    if (doc.contains("border")) {
        if (auto b = ReadFour(doc["border"]))
            _whole.Border = glm::max(*b, glm::vec4(0.0f));
        else
            Log::Warning("[SpriteSheet] {}: \"border\" is not four numbers; ignored", source);
    }
    if (!doc.contains("frames")) return;
    if (!doc["frames"].is_object()) {
        Log::Warning("[SpriteSheet] {}: \"frames\" is not an object; ignored", source);
        return;
    }
    const glm::vec2 size{_texture->Width(), _texture->Height()};
    for (const auto& [name, frame] : doc["frames"].items()) {
        std::optional<glm::vec4> rect = frame.is_object() && frame.contains("rect") ? ReadFour(frame["rect"]) : std::nullopt;
        // Touching the edge is allowed: in a picture 64 wide, x 32 with width 32 passes and width
        // 33 does not.
        const bool inside = rect && rect->x >= 0.0f && rect->y >= 0.0f && rect->z > 0.0f && rect->w > 0.0f &&
                            rect->x + rect->z <= size.x && rect->y + rect->w <= size.y;
        if (!inside) {
            Log::Warning("[SpriteSheet] {}: frame {:?} has no rect inside the picture; skipped", source, name);
            continue;
        }
        glm::vec4 border{0.0f};
        if (frame.contains("border")) border = ReadFour(frame["border"]).value_or(glm::vec4(0.0f));
        _frames.insert_or_assign(name, MakeSprite(name, *rect, border));
    }
}

const Sprite* SpriteSheet::Frame(std::string_view name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteSheet::FrameNames() const {
    std::vector<std::string> names;
    for (auto& [name, s] : _frames) names.push_back(name);
    return names;
}

const SpriteSheet* SpriteSheet::Load(std::string_view picture, bool repeat, bool mipmaps) {
    std::string key(picture);
    // Wrap mode and mipmaps are part of the key, so "a.png|c" and "a.png|rm" are separate sheets
    // of one picture.
    key += repeat ? "|r" : "|c";
    key += mipmaps ? "m" : "";
    auto& cache = Cache().sheets;
    // A null entry is a hit too, so a picture that failed is not tried again until ClearCache.
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    std::unique_ptr<SpriteSheet> sheet;
    if (auto texture = Resources::LoadTexture(picture, repeat, mipmaps)) {
        sheet = std::make_unique<SpriteSheet>(std::move(texture), std::string(picture));
        const std::string description = DescriptionPath(picture);
        if (Resources::Exists(description))
            if (auto text = Resources::LoadText(description)) sheet->ReadDescription(*text, description);
    }
    return cache.emplace(std::move(key), std::move(sheet)).first->second.get();
}

const Sprite* SpriteSheet::FindSprite(std::string_view name) {
    const auto hash = name.find('#');
    const std::string_view picture = name.substr(0, hash);
    // The test is case-sensitive: a name ending in ".PNG" is looked up in the atlas.
    const bool isFile = picture.ends_with(".png") || picture.ends_with(".jpg") || picture.ends_with(".jpeg");
    if (!isFile) {
        if (const Sprite* s = SpriteAtlas::Default().Find(name)) return s;
        if (Cache().warned.emplace(name).second) Log::Warning("[SpriteSheet] No sprite named {:?}", name);
        return nullptr;
    }
    const SpriteSheet* sheet = Load(picture);
    if (!sheet) return nullptr;
    if (hash == std::string_view::npos) return &sheet->Whole();
    const Sprite* frame = sheet->Frame(name.substr(hash + 1));
    if (!frame && Cache().warned.emplace(name).second) Log::Warning("[SpriteSheet] No frame named {:?}", name);
    return frame;
}

// Destroys the sheets, so sprites taken from them must be looked up again. Failed pictures get
// another try and old warnings can appear once more.
void SpriteSheet::ClearCache() {
    Cache().sheets.clear();
    Cache().warned.clear();
}

}  // namespace Engine
