#pragma once
// Icons and UI shapes in one texture, by sheet and index (the index of <sprite=N>) or by name.
// The default atlas is painted at start: sheet "" holds the rich-text icons (0 coin, 1 passenger,
// 2 timer, 3 star, 4 map pin, 5 ad, 6 lock, 7 full-wagon tick, 8 lightning, 9 upgrade arrow,
// 10 gem, 11 travel arrow, 12 "you are here" pin, 13 light timer, 14 score diamond, 15 flag),
// sheet "resource_types_icons" one icon per resource type number, and the named shapes
// "white", "circle", "panel_rounded", "button". A PNG can replace or add a sprite. Painted
// pictures may be drawn late, when the pixels are first read (a run that never draws a frame
// never paints them); they look the same either way.
// The atlas's room (its size) is where pictures are placed and what their UVs are measured in;
// the texture holds only the smallest power-of-two part of it that covers them (UvScale maps
// the UVs onto it) and grows when more come. Once the GPU has the pixels they are let go: the
// atlas paints them again from its paintings and kept pictures when they are read next, and
// pictures added later go to the GPU by themselves.
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct Sprite {
    std::string Name;
    glm::vec4 Uv{0.0f};      // u0, v0, u1, v1 (v0 at the top row)
    glm::vec2 Size{0.0f};    // pixels
    glm::vec4 Border{0.0f};  // nine-slice insets in pixels: left, bottom, right, top
    const Texture* Atlas = nullptr;
};

class SpriteAtlas {
public:
    static constexpr std::string_view kResourceSheet = "resource_types_icons";
    static SpriteAtlas& Default();

    // `size`: the room, wide and high, in pixels.
    explicit SpriteAtlas(int size = 1024);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;
    // Sprites by sheet and index; null when there is none.
    const Sprite* Get(int index, std::string_view sheet = {}) const;
    const Sprite* Find(std::string_view name) const;
    const Sprite& White() const { return *Find("white"); }
    const Texture& GetTexture() const { return *_texture; }
    int Room() const { return _size; }
    std::shared_ptr<Texture> TexturePtr() const { return _texture; }

    // Adds an RGBA picture as a sprite; false (with one log line) when the atlas is full.
    bool Add(const Image& picture, std::string name, int index = -1, std::string_view sheet = {},
             glm::vec4 border = glm::vec4(0.0f));
    // A second name for a sprite the atlas has; false (nothing changes) when it has none by that
    // name, or when `alias` already names another sprite.
    bool AddAlias(std::string alias, std::string_view existing);
    // Loads a PNG (stb_image) into the atlas; false with one log line when it cannot.
    bool AddPng(const std::string& path, std::string name, int index = -1, std::string_view sheet = {});

    // Adds the pictures `paint` adds (through Add) with their pixels drawn only when the atlas's
    // pixels are first read. `paint` runs at once to measure: every picture gets its size, name
    // and place as if painted, while painters see Measuring() and skip their work (a measured
    // picture's pixels may be anything). It runs again at the first read, painting for real into
    // the same places, so it must add the same pictures in the same order from what it holds
    // itself (captured by value), never from state that may have changed meanwhile.
    void AddPainted(std::function<void()> paint);
    // True while a painting only measures its pictures.
    static bool Measuring();

private:
    struct Slot {
        std::string Name;
        int X = 0, Y = 0, Width = 0, Height = 0;
        bool Placed = false;
    };
    struct Painting {
        std::function<void()> Paint;
        std::vector<Slot> Slots;
    };
    struct Kept {  // a picture added as it is: nothing could paint it again
        int X = 0, Y = 0;
        Image Picture;
    };

    void PaintDefaults();
    void PaintPending();
    void Paint(Painting& painting);
    bool Allocate(int w, int h, int& x, int& y);
    void FitTexture();
    void Copy(const Image& picture, int x, int y);
    Image& Pixels();
    Image Repaint();

    std::shared_ptr<Texture> _texture;
    int _size;
    int _penX = 0, _penY = 0, _rowHeight = 0;
    int _usedWidth = 0, _usedHeight = 0;  // of the room, padding included
    Image* _repaintTarget = nullptr;      // while painting everything again
    std::vector<Painting> _painted;
    std::vector<Kept> _kept;
    std::vector<std::unique_ptr<Sprite>> _sprites;
    std::unordered_map<std::string, const Sprite*> _byName;
    std::unordered_map<std::string, std::vector<const Sprite*>> _sheets;
    std::vector<Painting> _pending;  // measured, painted at the first read of the pixels
};

}  // namespace Engine
