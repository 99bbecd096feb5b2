#pragma once
// Designer data by name from the assets folder, and the player's data folder.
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

    // The player's data folder (save, preferences, logs). Set by the launcher; created if missing.
    static const std::string& DataDir();
    static void SetDataDir(std::string path);
};

}  // namespace Engine
