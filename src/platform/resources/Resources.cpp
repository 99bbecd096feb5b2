/*
 * Turns asset names into paths below a configurable root and loads text and pictures from there.
 * Names are checked in Resolve before the disk is touched; LoadTexture gets there through
 * LoadImage, and only when its cache has no entry. The root, the data folder and the texture cache
 * live in one static state. Failed loads are logged and come back as empty results.
 */
#include "platform/resources/Resources.h"

#include "platform/core/LineWriter.h"
#include "platform/core/Log.h"

#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct ResourcesState {
    std::string assetsRoot = RAILTRIP_ASSETS_DIR;
    std::string dataDir;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;  // null: failed before
};

// Created on first use, so a call made during static initialisation finds it ready.
ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// Asset names come from designer data and command lines, so only plain relative names below the
// root are accepted: no absolute paths, no "..", no backslashes (a separator elsewhere), no NUL.
bool IsSafeRelative(std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
    const fs::path path{std::string(relative)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compared part by part, so "ui/../x.png" is refused while a file named "a..b.png" is
    // accepted.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Resolve(std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        Log::Error("[Resources] Rejected asset path {:?}: it must stay inside the assets folder", relative);
        return std::nullopt;
    }
    // An empty name means the root itself. Joining an empty part would add a trailing separator.
    if (relative.empty()) return State().assetsRoot;
    return (fs::path(State().assetsRoot) / std::string(relative)).string();
}

}  // namespace

const std::string& Resources::AssetsRoot() { return State().assetsRoot; }

// Later lookups use the new root, but textures already cached stay until ClearTextureCache.
void Resources::SetAssetsRoot(std::string path) { State().assetsRoot = std::move(path); }

std::string Resources::AssetPath(std::string_view relative) { return Resolve(relative).value_or(std::string()); }

std::optional<std::string> Resources::LoadText(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    std::error_code ec;
    // The error_code form reports trouble as false instead of throwing. A folder is not a regular
    // file, so an empty name ends here too.
    if (!fs::is_regular_file(*path, ec)) {
        Log::Error("[Resources] Missing asset {:?}", relative);
        return std::nullopt;
    }
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on file, so it is returned as an empty string
    // and not as an error.
    text << file.rdbuf();
    if (!file.good() && !file.eof()) {
        Log::Error("[Resources] Cannot read asset {:?}", relative);
        return std::nullopt;
    }
    return std::move(text).str();
}

// True for folders as well as files. A missing asset gives a silent false, while a refused name is
// logged by Resolve.
bool Resources::Exists(std::string_view relative) {
    auto path = Resolve(relative);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

std::optional<Image> Resources::LoadImage(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        Log::Error("[Resources] Missing picture {:?}", relative);
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file stores; channels only receives the file's own count. A
    // 64 x 32 picture therefore gives 64 * 32 * 4 = 8192 bytes.
    unsigned char* data = stbi_load(path->c_str(), &w, &h, &channels, 4);
    if (!data || w <= 0 || h <= 0) {
        Log::Error("[Resources] Cannot decode picture {:?}: {}", relative, data ? "empty" : stbi_failure_reason());
        if (data) stbi_image_free(data);
        return std::nullopt;
    }
    Image image;
    image.Width = w;
    image.Height = h;
    // The pixels are copied because the decoder's buffer has to go back through stbi_image_free.
    // The factors are widened first so the product is not computed in int.
    image.Rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return image;
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view relative, bool repeat, bool mipmaps) {
    // The sampling is part of the key, as it is stored on the texture: "a.png" becomes "a.png|rm"
    // when repeated with mipmaps and "a.png|c" with the defaults. Two samplings of one picture are
    // two textures.
    std::string key(relative);
    key += repeat ? "|r" : "|c";
    key += mipmaps ? "m" : "";
    auto& cache = State().textures;
    // A stored null is a hit too, so a failed picture is not tried again until the cache is
    // cleared.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<Texture> texture;
    if (auto image = LoadImage(relative)) {
        texture = std::make_shared<Texture>(std::move(*image), std::string(relative));
        texture->Repeat = repeat;
        texture->Mipmaps = mipmaps;
        // Once the GPU has it the file is the copy: decoded again when a new context needs it.
        texture->SetRemake([name = std::string(relative)] { return LoadImage(name).value_or(Image{}); });
    }
    cache.emplace(std::move(key), texture);
    return texture;
}

// Drops only the cache's own references; a texture still held elsewhere lives on, and the next
// request for its name makes a second one.
void Resources::ClearTextureCache() { State().textures.clear(); }

const std::string& Resources::DataDir() { return State().dataDir; }

void Resources::SetDataDir(std::string path) {
    // Lines still on their way to the old folder's files (the analytics file) land there first:
    // whoever changes the folder may take the old one away next.
    LineWriter::Shared().Flush();
    std::error_code ec;
    // A folder that already exists is no error, and an empty path creates nothing. If creation
    // fails, the path is still stored after the error line.
    if (!path.empty()) fs::create_directories(path, ec);
    if (ec) Log::Error("[Resources] Cannot create the data folder {}: {}", path, ec.message());
    State().dataDir = std::move(path);
}

}  // namespace Engine
