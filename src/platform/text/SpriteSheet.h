#pragma once
// A picture loaded by name from the assets with its named frames, for images, nine-slices and
// tiled backgrounds drawn from files instead of the painted atlas. "ui/panel.png" may come with
// "ui/panel.json" describing it (every part optional; pixels, y down from the top-left):
//   { "border": [l, b, r, t],                                 nine-slice insets of the whole picture
//     "frames": { "name": { "rect": [x, y, w, h], "border": [l, b, r, t] } } }
// Sheets are cached by name; a missing picture gives null with one error line.
#include "platform/text/SpriteAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SpriteSheet {
public:
    // The sheet of a picture asset; null when the picture cannot be read.
    static const SpriteSheet* Load(std::string_view picture, bool repeat = false, bool mipmaps = false);
    // A sprite by name: "ui/panel.png" (the whole picture), "ui/icons.png#coin" (a frame), or a
    // sprite of the default atlas ("circle"). Null with one line when there is none.
    static const Sprite* FindSprite(std::string_view name);
    static void ClearCache();

    const Sprite& Whole() const { return _whole; }
    const Sprite* Frame(std::string_view name) const;
    std::vector<std::string> FrameNames() const;
    const std::shared_ptr<Texture>& TexturePtr() const { return _texture; }

    SpriteSheet(std::shared_ptr<Texture> texture, std::string name);
    // Reads the frame description; bad entries are skipped with one warning each.
    void ReadDescription(std::string_view json, std::string_view source);

private:
    Sprite MakeSprite(std::string name, glm::vec4 pixelRect, glm::vec4 border) const;

    std::shared_ptr<Texture> _texture;
    Sprite _whole;
    std::map<std::string, Sprite, std::less<>> _frames;
};

}  // namespace Engine
