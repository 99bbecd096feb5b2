#pragma once
// A rich-text label in the element's rect. The layout is cached until the text, the settings or
// the rect change. `MaxVisibleCharacters` shows only the first characters (typewriter; a sprite
// counts as one character, line breaks none); negative shows all. An outline (copies of the glyphs
// around them in the outline colour) and a drop shadow (a copy behind them, offset) are drawn in
// the same batch as the glyphs; a named font preset sets size, weight, colour, outline and shadow.
#include "platform/text/FontPresets.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Ui {

class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    TextSettings Settings;  // its Color is ignored: the graphic's Color is used
    int MaxVisibleCharacters = -1;
    FontSet* Fonts = nullptr;            // null: FontSet::Default()
    const SpriteAtlas* Sprites = nullptr;  // null: SpriteAtlas::Default()

    // Canvas units; a width of 0 draws no outline.
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float OutlineWidth = 0.0f;
    // x right, y down in canvas units; a zero offset draws no shadow.
    glm::vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 ShadowOffset{0.0f};

    // Takes size, weight, colour, outline and shadow from a named preset; false (one warning)
    // when there is none, and the text keeps its look.
    bool SetPreset(std::string_view name);
    void ApplyPreset(const FontPreset& preset);
    const std::string& PresetName() const { return _preset; }

    const TextLayout& Layout();
    // Makes the glyphs of `characters` at this text's look now (while a screen is built behind
    // the loading screen), so a message set later does not rasterise them in a frame of play.
    void PrepareGlyphs(std::string_view characters);
    int CharacterCount() { return Layout().CharacterCount; }
    float PreferredWidth();
    float PreferredHeight();  // wrapped at the current width
    // The link under a screen point (pixels, y down).
    std::optional<std::string> FindLink(glm::vec2 screenPoint);

    void Populate(UiMesh& mesh, const glm::mat4& world, float alpha) override;
    glm::vec2 PreferredSize() const override;

private:
    FontSet& UsedFonts() const;
    const SpriteAtlas& UsedSprites() const;
    // The layout groups ask every frame: the last answer is kept until the text, the settings,
    // the fonts or the width change.
    glm::vec2 Measure(float width) const;

    std::string _text;
    std::string _preset;
    RichText::Parsed _parsed;
    bool _parsedMarkup = true;
    TextLayout _layout;
    bool _valid = false;
    TextSettings _layoutSettings;
    glm::vec2 _layoutBox{-1.0f};
    uint64_t _layoutGeneration = 0;
    struct Measured {
        bool Valid = false;
        float Width = 0.0f;
        TextSettings Settings;
        const FontSet* Fonts = nullptr;
        const SpriteAtlas* Sprites = nullptr;
        uint64_t Generation = 0;
        glm::vec2 Size{0.0f};
    };
    mutable Measured _measured;
};

}  // namespace Engine::Ui
