#pragma once
// Designer data by name from the assets folder, and the player's data folder.
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    // Root of the assets ("assets/" of the source tree unless set).
    static const std::string& AssetsRoot();
    static void SetAssetsRoot(std::string path);
    // Path of an asset: "config/main.json" -> "<root>/config/main.json".
    // A name that would leave the root (absolute, "..") is refused with one error line; AssetPath
    // then returns "", LoadText nothing and Exists false.
    static std::string AssetPath(std::string_view relative);
    // A text asset by relative path; empty with one error line when missing.
    static std::optional<std::string> LoadText(std::string_view relative);
    static bool Exists(std::string_view relative);

    // A PNG or JPG picture by relative path ("ui/stripes.png"), decoded once and cached per name
    // and sampling. Null with one error line when it is missing or cannot be decoded (and again
    // null, silently, on later asks for the same name). `repeat` wraps instead of clamping (tiled
    // pictures), `mipmaps` gives it a mipmap chain. Its pixels leave the CPU once the GPU has
    // them, and are decoded from the file again when read.
    static std::shared_ptr<Texture> LoadTexture(std::string_view relative, bool repeat = false, bool mipmaps = false);
    // The decoded RGBA pixels of a picture asset, uncached; nothing with one error line.
    static std::optional<Image> LoadImage(std::string_view relative);
    // Forgets the cached pictures (tests; assets changed on disk).
    static void ClearTextureCache();

    // The player's data folder (save, preferences, logs). Set by the launcher; created if missing.
    static const std::string& DataDir();
    static void SetDataDir(std::string path);
};

}  // namespace Engine
