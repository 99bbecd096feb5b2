// The UI and effects as they come out of the renderer: pixels read back from an offscreen frame.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}
std::string Show(Rgb c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

class PresentationRender : public testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    void SetUp() override {
        RenderSettings::Reset();
        WindowOptions options;
        options.Width = kWidth;
        options.Height = kHeight;
        options.Offscreen = true;
        options.Hidden = true;
        options.VSync = false;
        window = Window::Open(options);
        if (!window) GTEST_SKIP() << "No OpenGL ES 3 context could be made (SDL offscreen driver); render tests skipped";
        renderer = std::make_unique<Renderer>(window.get());
        ASSERT_TRUE(renderer->IsDrawing());
        renderer->SetUiProvider([](std::vector<const UiDrawList*>& out) { Ui::UiSystem::DrawLists(out); });
        Screen::SetSize(kWidth, kHeight);
        scene = &SceneManager::CreateScene("PresentationTest");
        SceneManager::SetActiveScene(scene);
    }
    void TearDown() override {
        Ui::EventSystem::Reset();
        SceneManager::UnloadAll();
        renderer.reset();
        window.reset();
        FrameLoop::ClearHooks();
        RenderSettings::Reset();
        Screen::SetSize(540, 960);
    }

    Ui::Canvas& MakeCanvas() {
        auto& go = GameObject::Create("Canvas");
        auto& c = go.AddComponent<Ui::Canvas>();
        c.ReferenceResolution = {kWidth, kHeight};
        c.FitScreen();
        return c;
    }
    // A rect by its top-left corner on the screen (pixels, y down) and size.
    Ui::RectTransform& Box(const char* name, Ui::RectTransform& parent, glm::vec2 topLeft, glm::vec2 size) {
        auto& rt = Ui::RectTransform::Create(name, &parent);
        rt.AnchorMin = rt.AnchorMax = glm::vec2(0.0f, 1.0f);
        rt.Pivot = glm::vec2(0.0f, 1.0f);
        rt.SizeDelta = size;
        rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rt;
    }
    Camera& AddCamera(glm::vec3 position, glm::vec3 lookAt, glm::vec4 background) {
        auto& go = GameObject::Create("Camera");
        go.transform().SetPosition(position);
        go.transform().LookAt(lookAt);
        auto& camera = go.AddComponent<Camera>();
        camera.BackgroundColor = background;
        return camera;
    }
    // With RAILTRIP_RENDER_SHOTS set to a folder, each frame is also saved there to be looked at.
    Image Frame(const std::string& shot = {}) {
        Ui::UiSystem::Update(1.0f / 60.0f);
        renderer->RenderFrame();
        if (const char* folder = std::getenv("RAILTRIP_RENDER_SHOTS"); folder && !shot.empty())
            renderer->SaveScreenshot(std::string(folder) + "/" + shot + ".png");
        return renderer->ReadPixels();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(PresentationRender, OutlineAndShadowDrawTheirColoursBesideTheGlyphs) {
    // White glyphs; the outline is red, the shadow green. Each case counts pixels of each colour
    // and where the coloured ones lie against the glyphs.
    struct Case {
        const char* name;
        float outline;
        glm::vec2 shadow;
        bool wantRed, wantGreen;
    } cases[] = {
        {"plain", 0.0f, {0, 0}, false, false},
        {"outline", 3.0f, {0, 0}, true, false},
        {"shadow", 0.0f, {5, 5}, false, true},
    };
    for (const auto& c : cases) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene(c.name));
        AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        auto& canvas = MakeCanvas();
        auto& rt = Box("Label", canvas.Rect(), {10, 10}, {180, 100});
        auto& text = rt.gameObject().AddComponent<Ui::Text>();
        text.Settings.FontSize = 70.0f;
        text.Settings.Bold = true;
        text.SetText("HI");
        text.Color = {1, 1, 1, 1};
        text.OutlineWidth = c.outline;
        text.OutlineColor = {1, 0, 0, 1};
        text.ShadowOffset = c.shadow;
        text.ShadowColor = {0, 1, 0, 1};
        const Image image = Frame(std::string("text_") + c.name);
        ASSERT_EQ(image.Width, kWidth);
        int white = 0, red = 0, green = 0, redNextToWhite = 0, greenBelowRight = 0;
        for (int y = 1; y < kHeight - 1; ++y)
            for (int x = 1; x < kWidth - 1; ++x) {
                const Rgb p = At(image, x, y);
                const bool isWhite = p.r > 200 && p.g > 200 && p.b > 200;
                const bool isRed = p.r > 180 && p.g < 60 && p.b < 60;
                const bool isGreen = p.g > 180 && p.r < 60 && p.b < 60;
                white += isWhite;
                red += isRed;
                green += isGreen;
                if (isRed)
                    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                        const Rgb n = At(image, x + dx, y + dy);
                        if (n.r > 200 && n.g > 200) {
                            ++redNextToWhite;
                            break;
                        }
                    }
                if (isGreen && x >= 5 && y >= 5) {
                    const Rgb n = At(image, x - 5, y - 5);
                    greenBelowRight += n.r > 200 && n.g > 200;
                }
            }
        EXPECT_GT(white, 300) << c.name;
        if (c.wantRed) {
            EXPECT_GT(red, 150) << c.name;
            EXPECT_GT(redNextToWhite, 40) << c.name << ": the outline hugs the glyphs";
        } else {
            EXPECT_EQ(red, 0) << c.name;
        }
        if (c.wantGreen) {
            EXPECT_GT(green, 100) << c.name;
            EXPECT_GT(greenBelowRight, 50) << c.name << ": the shadow lies down and right of the glyphs";
        } else {
            EXPECT_EQ(green, 0) << c.name;
        }
    }
}

TEST_F(PresentationRender, TiledImageRepeatsWithWrappingAndAsAGrid) {
    // An 8x8 picture, left half red and right half blue, tiled over 64x16 pixels: stripes four
    // pixels wide repeat across the rect whether the texture wraps or is laid as quads.
    Image picture;
    picture.Width = picture.Height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint8_t px[4] = {static_cast<uint8_t>(x < 4 ? 255 : 0), 0, static_cast<uint8_t>(x < 4 ? 0 : 255), 255};
            picture.Rgba.insert(picture.Rgba.end(), px, px + 4);
        }
    for (bool wraps : {true, false}) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Tiles"));
        AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        auto texture = std::make_shared<Texture>(picture, "stripes");
        texture->Repeat = wraps;
        texture->LinearFilter = false;
        Sprite sprite;
        sprite.Name = "stripes";
        sprite.Uv = {0, 0, 1, 1};
        sprite.Size = {8, 8};
        sprite.Atlas = texture.get();
        auto& canvas = MakeCanvas();
        auto& rt = Box("Tiles", canvas.Rect(), {20, 20}, {64, 16});
        auto& image = rt.gameObject().AddComponent<Ui::Image>();
        image.SetSprite(&sprite);
        image.Type = Ui::ImageType::Tiled;
        const Image frame = Frame(wraps ? "tiles_wrap" : "tiles_grid");
        for (int tile = 0; tile < 8; ++tile)
            for (int row : {22, 33}) {
                const Rgb left = At(frame, 20 + tile * 8 + 1, row), right = At(frame, 20 + tile * 8 + 6, row);
                EXPECT_TRUE(left.r > 200 && left.b < 50) << (wraps ? "wrap" : "grid") << " tile " << tile << Show(left);
                EXPECT_TRUE(right.b > 200 && right.r < 50) << (wraps ? "wrap" : "grid") << " tile " << tile << Show(right);
            }
        EXPECT_EQ(At(frame, 20 + 64 + 2, 25).r, 0) << "nothing past the rect";
        // Shifting by half a tile swaps the colours (moving stripes), with wrapping only.
        if (wraps) {
            image.TileOffset = {0.5f, 0.0f};
            const Image shifted = Frame();
            const Rgb left = At(shifted, 20 + 1, 25);
            EXPECT_TRUE(left.b > 200 && left.r < 50) << Show(left);
        }
    }
}
