// The UI and effects as they come out of the renderer: pixels read back from an offscreen frame.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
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
#include "platform/ui/TouchHoleMask.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

// Channels are ints, not bytes, so sums and differences of two colours can go below 0 or above 255
// without wrapping. Alpha is dropped.
struct Rgb {
    int r, g, b;
};
// Reads one pixel with (0, 0) at the top left and y running down, the same way Box places its
// rects. Nothing is checked here, so callers have to keep x and y inside the image.
Rgb At(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}
std::string Show(Rgb c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

// Opens a hidden 200x120 window, ties the renderer to the UI system and gives the tests small
// builders for canvases, rects and cameras. A test fills the active scene, calls Frame and looks
// at the pixels it returns. Tests that loop over cases unload all scenes first, so nothing of the
// earlier case is left to draw.
class PresentationRender : public testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    // Without a window the skip leaves SetUp at once and the test body does not run. TearDown
    // still does, so it has to cope with a renderer and window that are null.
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
        // The renderer asks for draw lists through this callback while it renders a frame. Without
        // it the canvases would be laid out but not drawn.
        renderer->SetUiProvider([](std::vector<const UiDrawList*>& out) { Ui::UiSystem::DrawLists(out); });
        // The UI measures itself against Screen, so it gets the window's size; with any other
        // size, canvas units and pixels would drift apart.
        Screen::SetSize(kWidth, kHeight);
        scene = &SceneManager::CreateScene("PresentationTest");
        SceneManager::SetActiveScene(scene);
    }
    // Scenes go first, while the renderer and its context still exist, and the renderer goes
    // before the window whose pointer it was given. Hooks, render settings and screen size are
    // shared by the whole process, so they are put back for the next test.
    void TearDown() override {
        Ui::EventSystem::Reset();
        SceneManager::UnloadAll();
        renderer.reset();
        window.reset();
        FrameLoop::ClearHooks();
        RenderSettings::Reset();
        Screen::SetSize(540, 960);
    }

    // The reference resolution equals the window size, so one canvas unit is one pixel. The tests
    // rely on this when they probe a position they passed to Box.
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
        // Both anchors sit on the parent's top-left corner, where y is 1 because UI space runs
        // upwards. With the anchors on one point the size delta is the full size, and the pivot
        // makes the position mean the rect's own top-left corner.
        rt.SetAnchorMin(glm::vec2(0.0f, 1.0f));
        rt.SetAnchorMax(glm::vec2(0.0f, 1.0f));
        rt.SetPivot(glm::vec2(0.0f, 1.0f));
        rt.SetSizeDelta(size);
        // Screen y runs down and UI y runs up, hence the minus: a corner at (10, 10) becomes the
        // anchored position (10, -10).
        rt.SetAnchoredPosition({topLeft.x, -topLeft.y});
        return rt;
    }
    // The background colour matters to the tests as much as the objects: it is what blending mixes
    // with and what a pixel shows where nothing is drawn.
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
        // The UI is updated before rendering, because the renderer collects the draw lists during
        // RenderFrame and would otherwise show the layout from before the latest changes.
        // FrameLoop is not run here, so tests step trails themselves.
        Ui::UiSystem::Update(1.0f / 60.0f);
        renderer->RenderFrame();
        if (const char* folder = std::getenv("RAILTRIP_RENDER_SHOTS"); folder && !shot.empty())
            renderer->SaveScreenshot(std::string(folder) + "/" + shot + ".png");
        return renderer->ReadPixels();
    }

    // Declared before the renderer, so that the renderer is destroyed first even if TearDown did
    // not get to it.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(PresentationRender, OutlineAndShadowDrawTheirColoursBesideTheGlyphs) {
    // White glyphs; the outline is red, the shadow green. Each case counts pixels of each colour
    // and where the coloured ones lie against the glyphs.
    struct Case {
        // The name serves as scene name, screenshot suffix and failure message, so a failing case
        // can be matched to its picture.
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
        // The outermost pixels are left out so that all four neighbours of a pixel lie inside the
        // image.
        for (int y = 1; y < kHeight - 1; ++y)
            for (int x = 1; x < kWidth - 1; ++x) {
                const Rgb p = At(image, x, y);
                // The limits are strict on purpose: a smoothed edge pixel such as (128, 128, 128)
                // counts as none of the three colours, so the counts hold only clear hits.
                const bool isWhite = p.r > 200 && p.g > 200 && p.b > 200;
                const bool isRed = p.r > 180 && p.g < 60 && p.b < 60;
                const bool isGreen = p.g > 180 && p.r < 60 && p.b < 60;
                white += isWhite;
                red += isRed;
                green += isGreen;
                if (isRed)
                    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                        // Blue need not be tested: red with high green can only be white or
                        // yellowish here. The break counts a red pixel once, however many white
                        // neighbours it has.
                        const Rgb n = At(image, x + dx, y + dy);
                        if (n.r > 200 && n.g > 200) {
                            ++redNextToWhite;
                            break;
                        }
                    }
                if (isGreen && x >= 5 && y >= 5) {
                    // The shadow is offset by (5, 5) with y down, so a green pixel at (40, 50)
                    // should have its glyph pixel at (35, 45). An offset that went upwards would
                    // miss the glyphs.
                    const Rgb n = At(image, x - 5, y - 5);
                    greenBelowRight += n.r > 200 && n.g > 200;
                }
            }
        // Checked in each case, so that "no red" and "no green" cannot pass merely because no text
        // was drawn.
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
            // Columns 0 to 3 are red and 4 to 7 blue, both opaque. Pixels are appended row by row,
            // four bytes each, giving 8 * 8 * 4 = 256 bytes.
            const uint8_t px[4] = {static_cast<uint8_t>(x < 4 ? 255 : 0), 0, static_cast<uint8_t>(x < 4 ? 0 : 255), 255};
            picture.Rgba.insert(picture.Rgba.end(), px, px + 4);
        }
    for (bool wraps : {true, false}) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Tiles"));
        AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        // The sprite holds only a raw pointer to the texture, so this shared pointer has to stay
        // alive until the last frame of the pass is drawn.
        auto texture = std::make_shared<Texture>(picture, "stripes");
        texture->Repeat = wraps;
        // Nearest sampling keeps the stripe edges hard. Filtering would mix red and blue where
        // they meet and blur the colours the probes expect.
        texture->LinearFilter = false;
        Sprite sprite;
        sprite.Name = "stripes";
        sprite.Uv = {0, 0, 1, 1};
        sprite.Size = {8, 8};
        sprite.Atlas = texture.get();
        auto& canvas = MakeCanvas();
        // 64x16 pixels hold eight tiles across and two down, without a cut tile at any edge.
        auto& rt = Box("Tiles", canvas.Rect(), {20, 20}, {64, 16});
        auto& image = rt.gameObject().AddComponent<Ui::Image>();
        image.SetSprite(&sprite);
        image.Type = Ui::ImageType::Tiled;
        const Image frame = Frame(wraps ? "tiles_wrap" : "tiles_grid");
        for (int tile = 0; tile < 8; ++tile)
            for (int row : {22, 33}) {
                // Offset 1 lies in a tile's red half and offset 6 in its blue half; for tile 7
                // that is x 77 and 82. The rows 22 and 33 fall into the first tile row (20 to 27)
                // and the second (28 to 35).
                const Rgb left = At(frame, 20 + tile * 8 + 1, row), right = At(frame, 20 + tile * 8 + 6, row);
                EXPECT_TRUE(left.r > 200 && left.b < 50) << (wraps ? "wrap" : "grid") << " tile " << tile << Show(left);
                EXPECT_TRUE(right.b > 200 && right.r < 50) << (wraps ? "wrap" : "grid") << " tile " << tile << Show(right);
            }
        // x 86 would be the third column of a ninth tile, which is red, so a picture running past
        // the rect would show up here.
        EXPECT_EQ(At(frame, 20 + 64 + 2, 25).r, 0) << "nothing past the rect";
        // Shifting by half a tile swaps the colours (moving stripes), with wrapping only.
        if (wraps) {
            // Half a tile is four texels, so the pixel at offset 1 now shows a blue column. The
            // shift gives the same result in either direction.
            image.TileOffset = {0.5f, 0.0f};
            const Image shifted = Frame();
            const Rgb left = At(shifted, 20 + 1, 25);
            EXPECT_TRUE(left.b > 200 && left.r < 50) << Show(left);
        }
    }
}

TEST_F(PresentationRender, ParticleBurstOverABoxBlendsOrAddsItsColour) {
    // One half-transparent green particle in front of an unlit red box: blended it mixes the two,
    // added it brightens the red towards yellow; beside the particle the box stays red.
    struct Case {
        bool additive;
        // With alpha 0.5, blending gives half of red plus half of green, (128, 128, 0). Adding
        // keeps the red whole and puts half of the green on top, (255, 128, 0).
        Rgb want;
    } cases[] = {{false, {128, 128, 0}}, {true, {255, 128, 0}}};
    for (const auto& c : cases) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Burst"));
        // Blue appears in neither the box nor the particle, so blue in the middle pixel would mean
        // the background shows through.
        auto& camera = AddCamera({0, 0, -6}, {0, 0, 0}, {0, 0, 1, 1});
        auto& box = GameObject::Create("Box");
        Material red;
        red.Color = {1, 0, 0, 1};
        // Unlit makes the box come out as exactly (255, 0, 0), with no light in the scene to
        // darken it.
        red.Unlit = true;
        box.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(glm::vec3(4.0f))), red);
        auto& fx = GameObject::Create("Burst");
        // The box is 4 units wide, so its front face is at z -2. The particle floats half a unit
        // before it, on the camera's side.
        fx.transform().SetPosition({0, 0, -2.5f});
        auto& system = fx.AddComponent<ParticleSystem>();
        // Autoplay is off so that Emit(1) below is the only source of particles; no speed and a
        // long lifetime keep that one at its object's position.
        system.PlayOnAwake = false;
        system.Looping = false;
        system.StartSpeed = {0, 0};
        system.StartLifetime = {10, 10};
        system.StartSize = {1.0f, 1.0f};
        system.StartColorMin = system.StartColorMax = {0, 1, 0, 0.5f};
        system.Shape = EmitShape::Point;
        system.Additive = c.additive;
        system.Emit(1);
        ASSERT_EQ(system.ParticleCount(), 1);
        const Image image = Frame(c.additive ? "burst_additive" : "burst_blended");
        const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, -2.5f}, {kWidth, kHeight});
        const Rgb middle = At(image, static_cast<int>(centre.x), static_cast<int>(centre.y));
        EXPECT_NEAR(middle.r, c.want.r, 14) << Show(middle);
        EXPECT_NEAR(middle.g, c.want.g, 14) << Show(middle);
        EXPECT_LT(middle.b, 20) << Show(middle);
        // A spot on the front face 1.2 units right and up. The particle reaches only half a unit
        // from its centre, so this pixel must show the bare box.
        const glm::vec3 aside = camera.WorldToScreenPoint({1.2f, 1.2f, -2.0f}, {kWidth, kHeight});
        const Rgb box0 = At(image, static_cast<int>(aside.x), static_cast<int>(aside.y));
        EXPECT_TRUE(box0.r > 240 && box0.g < 10) << "the box beside the particle " << Show(box0);
        EXPECT_EQ(renderer->Stats().Particles, 1u);

        // Behind the box the particle is hidden by the depth test.
        fx.transform().SetPosition({0, 0, 3.0f});
        const Image hidden = Frame();
        const Rgb behind = At(hidden, kWidth / 2, kHeight / 2);
        EXPECT_TRUE(behind.r > 240 && behind.g < 10) << Show(behind);
    }
}

TEST_F(PresentationRender, TrailFollowsAMovingObject) {
    // A white trail on an object moving from the left to the centre over a black background:
    // white lies along the way it came and nowhere to the right of it.
    auto& camera = AddCamera({0, 0, -8}, {0, 0, 0}, {0, 0, 0, 1});
    auto& mover = GameObject::Create("Mover");
    const glm::vec3 start{-3, 0, 0};
    mover.transform().SetPosition(start);
    auto& trail = mover.AddComponent<TrailRenderer>();
    // Longer than the 31 steps of 1/30 s, just over a second in all, so no part of the trail has
    // faded by the time of the frame.
    trail.Time = 5.0f;
    trail.StartWidth = trail.EndWidth = 0.4f;
    trail.StartColor = trail.EndColor = {1, 1, 1, 1};
    // The object moves 0.1 units a step, twice this distance, so no step is too short to leave a
    // vertex.
    trail.MinVertexDistance = 0.05f;
    for (int i = 0; i <= 30; ++i) {
        // Positions are worked out from the start instead of added up: step 0 is at x -3 and step
        // 30 at x 0, with no rounding carried along. The move comes before Advance so that the
        // trail records the new place.
        mover.transform().SetPosition(start + glm::vec3(3.0f * static_cast<float>(i) / 30.0f, 0, 0));
        trail.Advance(1.0f / 30.0f);
    }
    const Image image = Frame("trail");
    // Projects a world point into the frame already read and tells whether that pixel is white.
    auto white = [&](glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world, {kWidth, kHeight});
        const Rgb c = At(image, static_cast<int>(p.x), static_cast<int>(p.y));
        return c.r > 200 && c.g > 200 && c.b > 200;
    };
    for (float x : {-2.8f, -2.0f, -1.0f, -0.2f}) EXPECT_TRUE(white({x, 0, 0})) << "along the path at x " << x;
    for (float x : {0.5f, 1.5f, 2.5f}) EXPECT_FALSE(white({x, 0, 0})) << "ahead of the object at x " << x;
    // The trail is 0.4 wide and reaches 0.2 to either side of the path, so 0.8 is well clear of
    // it.
    EXPECT_FALSE(white({-1.5f, 0.8f, 0})) << "off the path";
    // There is no particle system in this scene, so the statistic counts the trail's pieces too.
    EXPECT_GT(renderer->Stats().Particles, 20u);
}

TEST_F(PresentationRender, UiParticlesDrawOnTheCanvasAndNotInTheWorld) {
    // A green particle of 30 canvas units over a red background: laid over it, it is green;
    // added onto it, red and green make yellow.
    struct Case {
        bool additive;
        // The particle is opaque: laid over red it replaces it, while adding keeps the red and
        // gives (255, 255, 0).
        Rgb want;
    } cases[] = {{false, {0, 255, 0}}, {true, {255, 255, 0}}};
    for (const auto& c : cases) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("UiParticles"));
        AddCamera({0, 0, -6}, {0, 0, 0}, {1, 0, 0, 1});
        auto& canvas = MakeCanvas();
        // The rect has no size, so its corner, pivot and centre are all the point (100, 60), where
        // the particle is looked for.
        auto& rt = Box("Sparkles", canvas.Rect(), {100, 60}, {0, 0});
        auto& system = rt.gameObject().AddComponent<ParticleSystem>();
        system.PlayOnAwake = false;
        system.StartSpeed = {0, 0};
        system.StartLifetime = {10, 10};
        system.StartSize = {30.0f, 30.0f};  // canvas units
        system.StartColorMin = system.StartColorMax = {0, 1, 0, 1};
        system.Shape = EmitShape::Point;
        system.Additive = c.additive;
        rt.gameObject().AddComponent<Ui::UiParticles>();
        system.Emit(1);
        const Image image = Frame(c.additive ? "ui_particles_additive" : "ui_particles");
        const Rgb p = At(image, 100, 60);
        EXPECT_NEAR(p.r, c.want.r, 20) << Show(p);
        EXPECT_NEAR(p.g, c.want.g, 20) << Show(p);
        EXPECT_LT(p.b, 30) << Show(p);
        // 30 pixels below the centre, twice as far as the particle reaches.
        const Rgb outside = At(image, 100, 90);
        EXPECT_TRUE(outside.r > 240 && outside.g < 10) << "a 30-unit particle ends 15 units from its centre " << Show(outside);
        EXPECT_EQ(renderer->Stats().Particles, 0u) << "the world pass leaves canvas particles out";
    }
}

TEST_F(PresentationRender, CircularHoleShowsTheSceneThroughADimmedLayer) {
    // An unlit red box fills the view; a black layer at 70 % dims it except in a circle of 30 px
    // radius around the middle, and a second hole, a rectangle, at the left.
    AddCamera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1});
    auto& canvas = MakeCanvas();
    auto& shade = Ui::RectTransform::Create("Shade", &canvas.Rect());
    shade.Stretch();
    auto& mask = shade.gameObject().AddComponent<Ui::TouchHoleMask>();
    // Black at 70 % leaves 30 % of the red: 255 * 0.3 is about 77, the value expected of the
    // dimmed pixels.
    mask.Color = {0, 0, 0, 0.7f};
    // Holes are given as left, top, width and height, so this circle has its centre at (100, 60)
    // and a radius of 30.
    mask.AddHole(glm::vec4{70, 30, 60, 60}, Ui::HoleShape::Circle);
    mask.AddHole(glm::vec4{10, 40, 20, 20}, Ui::HoleShape::Rect);
    const Image image = Frame("circle_hole");
    struct Case {
        // The corner probes tell a circle from its square: (73, 33) is 27 away from the centre on
        // both axes, about 38 in a straight line, and so outside the radius though inside the
        // square.
        int x, y;
        bool open;
        const char* where;
    } cases[] = {
        {100, 60, true, "the circle's middle"}, {100, 35, true, "inside its top"},  {126, 60, true, "inside its right"},
        {73, 33, false, "the corner of its square"}, {127, 87, false, "another corner"}, {100, 100, false, "below it"},
        {20, 50, true, "the second hole"},      {40, 50, false, "between the holes"}, {5, 5, false, "a corner of the screen"},
    };
    for (const auto& c : cases) {
        const Rgb p = At(image, c.x, c.y);
        if (c.open)
            EXPECT_GT(p.r, 240) << c.where << " " << Show(p);
        else
            EXPECT_NEAR(p.r, 77, 8) << c.where << " " << Show(p);
    }
}

TEST_F(PresentationRender, MipmappedPicturesAverageWhenDrawnSmall) {
    // A checkerboard of single black and white texels drawn a sixth of its size: with mipmaps
    // every pixel is the grey average; without, pixels pick up uneven shares of the two.
    Image checker;
    checker.Width = checker.Height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Neighbouring texels always differ, in rows and columns alike, so any even average
            // over them is close to 128.
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            const uint8_t px[4] = {v, v, v, 255};
            checker.Rgba.insert(checker.Rgba.end(), px, px + 4);
        }
    int spread[2] = {0, 0};
    for (bool mipmaps : {true, false}) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene("Mips"));
        AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
        auto texture = std::make_shared<Texture>(checker, "checker");
        texture->Mipmaps = mipmaps;
        Sprite sprite;
        sprite.Uv = {0, 0, 1, 1};
        sprite.Size = {64, 64};
        sprite.Atlas = texture.get();
        auto& canvas = MakeCanvas();
        // 64 texels over 10.5 pixels are about 6.1 texels to a pixel. The uneven ratio makes the
        // sampling position drift against the pattern from pixel to pixel.
        auto& rt = Box("Checker", canvas.Rect(), {20, 20}, {10.5f, 10.5f});
        rt.gameObject().AddComponent<Ui::Image>().SetSprite(&sprite);
        const Image frame = Frame(mipmaps ? "mips_on" : "mips_off");
        // Pixels 21 to 28 lie wholly inside the rect, which runs from 20 to 30.5, so its partly
        // covered edge does not count. Slot 0 keeps the largest distance from grey with mipmaps,
        // slot 1 without.
        for (int y = 21; y < 29; ++y)
            for (int x = 21; x < 29; ++x) spread[mipmaps ? 0 : 1] = std::max(spread[mipmaps ? 0 : 1], std::abs(At(frame, x, y).r - 128));
    }
    EXPECT_LT(spread[0], 24) << "mipmapped";
    // Shows that the pattern really is hard to shrink; otherwise the mipmapped limit could be met
    // without mipmaps doing anything.
    EXPECT_GT(spread[1], 40) << "without mipmaps";
}
