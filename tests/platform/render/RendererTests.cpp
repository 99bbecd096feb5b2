/*
 * Draws small scenes into an offscreen window, reads the pixels back and compares them with
 * colours worked out beforehand. A test sets up cameras, meshes and lights through the fixture,
 * renders, and then looks at ReadPixels and at the statistics of the frame. WorldToScreenPoint
 * turns a world position into the pixel to look at. UI is passed in as hand-built draw lists
 * through a provider callback; the renderer gets pointers to them, so a list has to live until the
 * frame is drawn. The last test runs a renderer that has no window at all.
 */
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include "OffscreenContext.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>

using namespace Engine;

namespace {

// Ints rather than bytes, so that Near can subtract two channels and get a negative result.
struct Rgb {
    int r, g, b;
};
// Takes pixels from the top left with y down and leaves out alpha. The caller keeps x and y inside
// the image.
Rgb At(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}
// Each channel must be within the tolerance by itself, limits included: (116, 128, 255) is near
// (128, 128, 255) at the default 12, (115, 128, 255) is not. Exact colours use 2, lit or filtered
// ones more.
bool Near(Rgb c, Rgb want, int tolerance = 12) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance;
}
std::string Show(Rgb c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

// Packs red into the lowest byte and alpha into the highest, so opaque red is 0xFF0000FF. Channels
// must be 0 to 255, or they spill into the next one. The casts come before the shifts because 255
// << 24 does not fit a signed int.
uint32_t Rgba8(int r, int g, int b, int a) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

// A quad in pixels with uvs 0..1 from its top-left corner.
void AddQuad(UiDrawList& list, glm::vec2 min, glm::vec2 max, uint32_t color, const Texture* texture,
             glm::ivec4 clip = {0, 0, -1, -1}) {
    // Indices count from the start of the list, so each quad adds the number of vertices already
    // there: the second quad uses 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(list.Vertices.size());
    list.Vertices.push_back({{min.x, min.y}, {0, 0}, color});
    list.Vertices.push_back({{max.x, min.y}, {1, 0}, color});
    list.Vertices.push_back({{max.x, max.y}, {1, 1}, color});
    list.Vertices.push_back({{min.x, max.y}, {0, 1}, color});
    UiDrawCommand cmd;
    cmd.Texture = texture;
    // Has to be taken before the six indices are appended, so that it points at the first of them.
    cmd.FirstIndex = static_cast<uint32_t>(list.Indices.size());
    cmd.IndexCount = 6;
    // The default clip has a size of -1, which leaves the quad uncut.
    cmd.Clip = clip;
    list.Indices.insert(list.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // The command goes in last, so callers can reach it through Commands.back() and set its flags.
    list.Commands.push_back(cmd);
}

// Adds builders for cameras, meshes and a sun to the offscreen context of the base class. Each
// makes a new object and returns a reference to its component, so a test can go on to set a depth,
// a target or an intensity.
class OffscreenRender : public OffscreenContext {
protected:
    OffscreenRender() : OffscreenContext("RenderTest") {}

    Camera& AddCamera(glm::vec3 position, glm::vec3 lookAt, glm::vec4 background) {
        auto& go = GameObject::Create("Camera");
        go.transform().SetPosition(position);
        go.transform().LookAt(lookAt);
        auto& camera = go.AddComponent<Camera>();
        camera.BackgroundColor = background;
        return camera;
    }
    // The mesh is taken by value and moved into shared ownership, so callers can build it in the
    // call. Unlit meshes come out in exactly the given colour; lit ones depend on the light in the
    // scene.
    MeshRenderer& AddMesh(Mesh mesh, glm::vec3 position, glm::vec4 color, bool unlit = false) {
        auto& go = GameObject::Create("Mesh");
        go.transform().SetPosition(position);
        Material material;
        material.Color = color;
        material.Unlit = unlit;
        return go.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
    }
    // Turns the light to face along the direction. A rotation cannot be built when direction and
    // up vector are parallel, so steep directions use z as up. The check looks at the raw y: (0.3,
    // -1, 0.5) takes the z branch as well, which works because it is not parallel to z.
    Light& AddSun(glm::vec3 direction) {
        auto& go = GameObject::Create("Sun");
        go.transform().SetRotation(LookRotation(direction, std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0)));
        return go.AddComponent<Light>();
    }

};

TEST_F(OffscreenRender, RedBoxInFrontOfTheCameraOverBlueBackground) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
    AddSun({0.3f, -1.0f, 0.5f});
    AddMesh(MeshBuilder::Box(glm::vec3(1.5f)), {0, 0, 0}, {1, 0, 0, 1});
    // The frame goes through FrameLoop and RenderFrame is not called here, which shows that the
    // renderer draws as part of the loop.
    FrameLoop::RunFrame(1.0f / 60.0f);

    const Image image = renderer->ReadPixels();
    ASSERT_EQ(image.Width, kWidth);
    ASSERT_EQ(image.Height, kHeight);
    const Rgb middle = At(image, kWidth / 2, kHeight / 2);
    // The box is lit, so its red depends on the angle of the sun. Only a lower limit is set for
    // it, while the other channels must stay dark.
    EXPECT_GT(middle.r, 120) << Show(middle);
    EXPECT_LT(middle.g, 40) << Show(middle);
    EXPECT_LT(middle.b, 40) << Show(middle);
    // One pixel in from each corner, where the box does not reach and the background must come
    // through unchanged.
    for (auto [x, y] : {std::pair{1, 1}, {kWidth - 2, 1}, {1, kHeight - 2}, {kWidth - 2, kHeight - 2}})
        EXPECT_TRUE(Near(At(image, x, y), {0, 0, 255}, 2)) << x << "," << y << " " << Show(At(image, x, y));
    // Six faces of two triangles; the background adds none.
    EXPECT_EQ(renderer->Stats().Triangles, 12u);
    EXPECT_GE(renderer->Stats().DrawCalls, 1u);

    // The PNG holds the same picture.
    const auto path = (std::filesystem::temp_directory_path() / "railtrip_render_test.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    int w = 0, h = 0, channels = 0;
    // Four channels are asked for whatever the file holds, which the step of four bytes per pixel
    // below depends on.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    const unsigned char* centre = png + (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    // PNG loses nothing, so the values must match exactly. The offset counts rows from the top, as
    // At does.
    EXPECT_EQ(centre[0], middle.r);
    EXPECT_EQ(centre[2], middle.b);
    stbi_image_free(png);
    std::remove(path.c_str());
}

TEST_F(OffscreenRender, CameraRightAndUpMatchTheScreen) {
    // Boxes to the camera's right and above it land on the right half and the top half.
    AddCamera({0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    AddMesh(MeshBuilder::Box(glm::vec3(1.0f)), {3, 0, 0}, {1, 0, 0, 1}, true);
    AddMesh(MeshBuilder::Box(glm::vec3(1.0f)), {0, 2.5f, 0}, {0, 1, 0, 1}, true);
    renderer->RenderFrame();
    const Image image = renderer->ReadPixels();
    const auto camera = SceneManager::FindObjectOfType<Camera>();
    const glm::vec3 right = camera->WorldToScreenPoint({3, 0, 0}, {kWidth, kHeight});
    const glm::vec3 up = camera->WorldToScreenPoint({0, 2.5f, 0}, {kWidth, kHeight});
    // Checks the projection by itself first: right is a larger x, up a smaller y. The pixel checks
    // then show that the drawn picture agrees with it.
    EXPECT_GT(right.x, kWidth / 2);
    EXPECT_LT(up.y, kHeight / 2);
    EXPECT_TRUE(Near(At(image, static_cast<int>(right.x), static_cast<int>(right.y)), {255, 0, 0}));
    EXPECT_TRUE(Near(At(image, static_cast<int>(up.x), static_cast<int>(up.y)), {0, 255, 0}));
}

TEST_F(OffscreenRender, CamerasDrawInDepthOrder) {
    // The camera with the higher depth is made first, so drawing in order of creation would leave
    // the screen red. Sorted by depth, the green one clears last and covers the other.
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 1, 0, 1}).Depth = 5;
    AddCamera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1}).Depth = -1;
    renderer->RenderFrame();
    EXPECT_TRUE(Near(At(renderer->ReadPixels(), 10, 10), {0, 255, 0}, 2));
    EXPECT_EQ(renderer->Stats().Cameras, 2u);
}

TEST_F(OffscreenRender, RenderTextureShowsUprightThroughTheUi) {
    // A camera films a green box in the upper half of its view into a texture; the UI shows that
    // texture over the left half of the screen, whose camera sees only blue.
    auto target = Texture::CreateRenderTarget(64, 64, "Showcase");
    // The filmed scene stands 100 units off to the side, out of sight of the screen's camera at
    // the origin.
    Camera& filming = AddCamera({100, 0, -5}, {100, 0, 0}, {1, 1, 0, 1});
    // A camera with a target draws into that texture instead of the screen, so its yellow
    // background shows only through the quad.
    filming.TargetTexture = target;
    AddMesh(MeshBuilder::Box({6.0f, 1.0f, 1.0f}), {100, 1.2f, 0}, {0, 1, 0, 1}, true);
    AddCamera({0, 0, -5}, {0, 0, 5}, {0, 0, 1, 1});

    UiDrawList list;
    // The vertex colour multiplies the texture, so white passes the filmed picture on unchanged.
    AddQuad(list, {0, 0}, {kWidth / 2.0f, static_cast<float>(kHeight)}, Rgba8(255, 255, 255, 255), target.get());
    renderer->SetUiProvider([&](std::vector<const UiDrawList*>& out) { out.push_back(&list); });
    renderer->RenderFrame();

    const Image image = renderer->ReadPixels();
    // A quarter of the way down lies the green box, near the bottom the yellow background. A
    // texture shown upside down would fail both checks.
    EXPECT_TRUE(Near(At(image, kWidth / 4, kHeight / 4), {0, 255, 0})) << Show(At(image, kWidth / 4, kHeight / 4));
    EXPECT_TRUE(Near(At(image, kWidth / 4, kHeight - 5), {255, 255, 0})) << Show(At(image, kWidth / 4, kHeight - 5));
    EXPECT_TRUE(Near(At(image, kWidth - 5, kHeight / 2), {0, 0, 255}, 2));
}

TEST_F(OffscreenRender, RenderTexturesOfEveryFormatShowTheirPicture) {
    // The same filmed box through targets of each colour format, depth and sample count: each
    // shows the box over its background; multisampled ones smooth the box's slanted edge.
    struct Case {
        RenderTargetFormat format;
        const char* name;
    } cases[] = {
        {{RenderTargetColor::Rgba8, 24, 1}, "rgba8"},   {{RenderTargetColor::Rgb565, 16, 1}, "rgb565 depth16"},
        {{RenderTargetColor::Rgba8, 0, 1}, "no depth"}, {{RenderTargetColor::Rgba8, 24, 4}, "4 samples"},
        {{RenderTargetColor::Rgba16F, 24, 4}, "float (single-sampled where it must be)"},
    };
    // -1 marks a count that has not been taken yet; a real count is 0 or more.
    int smoothWithSamples = -1, smoothWithout = -1;
    for (const auto& c : cases) {
        SceneManager::UnloadAll();
        SceneManager::SetActiveScene(&SceneManager::CreateScene(c.name));
        auto target = Texture::CreateRenderTarget(64, 64, c.format, c.name);
        Camera& filming = AddCamera({100, 0, -5}, {100, 0, 0}, {0, 0, 0, 1});
        filming.TargetTexture = target;
        auto& box = AddMesh(MeshBuilder::Box({2.0f, 2.0f, 1.0f}), {100, 0, 0}, {1, 1, 1, 1}, true);
        // Turned by 20 degrees, the edges cut across pixels. Upright edges could fall between
        // pixel columns and leave nothing for multisampling to smooth.
        box.transform().SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1)));
        AddCamera({0, 0, -5}, {0, 0, 5}, {0, 0, 1, 1});
        UiDrawList list;
        // The quad has the size of the target, one texel to a pixel, so drawing it does not scale
        // the picture and blur the edges by itself.
        AddQuad(list, {0, 0}, {64, 64}, Rgba8(255, 255, 255, 255), target.get());
        renderer->SetUiProvider([&](std::vector<const UiDrawList*>& out) { out.push_back(&list); });
        renderer->RenderFrame();
        const Image image = renderer->ReadPixels();
        EXPECT_TRUE(Near(At(image, 32, 32), {255, 255, 255}, 8)) << c.name << " " << Show(At(image, 32, 32));
        EXPECT_TRUE(Near(At(image, 2, 2), {0, 0, 0}, 8)) << c.name << " " << Show(At(image, 2, 2));
        // Pixels between black and white along the slanted edge.
        int between = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int v = At(image, x, y).r;
                // Counts values from 41 to 214, neither clearly black nor clearly white; the
                // margins also allow for the rounding of formats with few bits.
                between += v > 40 && v < 215;
            }
        // The float target is left out here, since it may end up single-sampled and then has no
        // smoothed edges to count.
        if (c.format.Samples > 1 && c.format.Color == RenderTargetColor::Rgba8) smoothWithSamples = between;
        // The depth check keeps the target without depth from overwriting this count, so the two
        // counts come from targets that differ in samples only.
        if (c.format.Samples == 1 && c.format.Color == RenderTargetColor::Rgba8 && c.format.DepthBits == 24) smoothWithout = between;
        // The provider refers to this pass's list, which ends with the loop body, so it is taken
        // away before then.
        renderer->SetUiProvider(nullptr);
    }
    EXPECT_GT(smoothWithSamples, smoothWithout + 20) << "multisampling softens the edge";
}

TEST_F(OffscreenRender, UiClipsBlendsAndReuploadsChangedTextures) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
    Image red;
    red.Width = red.Height = 1;
    red.Rgba = {255, 0, 0, 255};
    Texture texture(red, "Swatch");
    Image coverage;  // a glyph atlas: coverage in red, nothing else
    coverage.Width = coverage.Height = 1;
    // Alpha is 0 on purpose: the quad can only show if the coverage is read from red.
    coverage.Rgba = {255, 0, 0, 0};
    Texture glyphs(coverage, "Glyphs");

    UiDrawList list;
    // Half-transparent white clipped to the left half; the clip is in top-left pixels.
    AddQuad(list, {0, 0}, {static_cast<float>(kWidth), static_cast<float>(kHeight)}, Rgba8(255, 255, 255, 128), nullptr,
            {0, 0, kWidth / 2, kHeight});
    AddQuad(list, {kWidth - 20.0f, 0}, {static_cast<float>(kWidth), 20}, Rgba8(255, 255, 255, 255), &texture);
    AddQuad(list, {kWidth - 20.0f, 40}, {static_cast<float>(kWidth), 60}, Rgba8(0, 255, 0, 255), &glyphs);
    // The glyph texture gives just the coverage and the vertex colour gives the hue, so the pixel
    // must be green and not the red stored in the texture.
    list.Commands.back().AlphaFromRed = true;
    AddQuad(list, {kWidth - 20.0f, 80}, {static_cast<float>(kWidth), 100}, Rgba8(255, 0, 0, 255), nullptr);
    list.Commands.back().Grayscale = true;
    renderer->SetUiProvider([&](std::vector<const UiDrawList*>& out) { out.push_back(&list); });
    renderer->RenderFrame();

    Image image = renderer->ReadPixels();
    // White at alpha 128 over blue: red and green rise from 0 to 128, blue stays at 255.
    EXPECT_TRUE(Near(At(image, 10, 60), {128, 128, 255}, 4)) << Show(At(image, 10, 60));
    EXPECT_TRUE(Near(At(image, kWidth / 2 + 10, 60), {0, 0, 255}, 2)) << Show(At(image, kWidth / 2 + 10, 60));
    EXPECT_TRUE(Near(At(image, kWidth - 10, 10), {255, 0, 0}, 2));
    EXPECT_TRUE(Near(At(image, kWidth - 10, 50), {0, 255, 0}, 2)) << Show(At(image, kWidth - 10, 50));
    // Pure red turns to grey by its share of the brightness: 0.299 * 255 is about 76.
    EXPECT_TRUE(Near(At(image, kWidth - 10, 90), {76, 76, 76}, 3)) << Show(At(image, kWidth - 10, 90));
    // One command for each AddQuad call.
    EXPECT_EQ(renderer->Stats().UiCommands, 4u);

    // Only the pixels change; the Texture object and the draw list stay as they are. The next
    // frame has to upload the picture again to show green.
    texture.EditImage().Rgba = {0, 255, 0, 255};
    renderer->RenderFrame();
    image = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(image, kWidth - 10, 10), {0, 255, 0}, 2)) << Show(At(image, kWidth - 10, 10));
}

TEST_F(OffscreenRender, SunCastsAShadowUnderABox) {
    // Seen from the front and above, the ground right under a floating box is not hidden by it.
    Camera& camera = AddCamera({0, 10, -12}, {0, 0, 0}, {0, 0, 0, 1});
    // Straight down, so the shadow lies right below the box, at the same x and z.
    AddSun({0, -1, 0});
    AddMesh(MeshBuilder::Plane({40, 40}), {0, 0, 0}, {0.6f, 0.6f, 0.6f, 1});
    AddMesh(MeshBuilder::Box({3, 0.5f, 3}), {-3, 3, 0}, {1, 1, 1, 1});
    renderer->RenderFrame();
    const Image image = renderer->ReadPixels();
    auto pixelOver = [&](glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world, {kWidth, kHeight});
        return At(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The line from the camera to this spot is at height 1.25 when it reaches the box's front at z
    // -1.5. The box's underside is at 2.75, so the view passes below it.
    const Rgb shadowed = pixelOver({-3, 0, 0});
    // The mirrored spot is as far from the camera as the shadowed one, so only the shadow sets the
    // two apart.
    const Rgb open = pixelOver({3, 0, 0});
    EXPECT_GT(open.r, 120) << Show(open);
    EXPECT_LT(shadowed.r, open.r * 3 / 4) << Show(shadowed) << " vs " << Show(open);

    // Without the sun's shadows the same spot is lit.
    SceneManager::FindObjectOfType<Light>()->Shadows = false;
    renderer->RenderFrame();
    const Image unshadowed = renderer->ReadPixels();
    // Projected again by hand, because pixelOver is bound to the first image.
    const glm::vec3 p = camera.WorldToScreenPoint({-3, 0, 0}, {kWidth, kHeight});
    EXPECT_TRUE(Near(At(unshadowed, static_cast<int>(p.x), static_cast<int>(p.y)), open, 3));
}

TEST_F(OffscreenRender, ContextTellsFloatTargetsAndNoDepthTextureMeansNoShadow) {
    // The answer comes from the context the renderer set up, not from a guess.
    ASSERT_TRUE(Renderer::SupportsFloatRedTarget().has_value());

    Camera& camera = AddCamera({0, 10, -12}, {0, 0, 0}, {0, 0, 0, 1});
    AddSun({0, -1, 0});
    AddMesh(MeshBuilder::Plane({40, 40}), {0, 0, 0}, {0.6f, 0.6f, 0.6f, 1});
    AddMesh(MeshBuilder::Box({3, 0.5f, 3}), {-3, 3, 0}, {1, 1, 1, 1});
    // The same scene as in the shadow test above, where this spot is dark; turning the depth
    // texture off is what changes it.
    RenderSettings::Current().RequiresDepthTexture = false;
    renderer->RenderFrame();
    const Image image = renderer->ReadPixels();
    auto pixelOver = [&](glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world, {kWidth, kHeight});
        return At(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(pixelOver({-3, 0, 0}), pixelOver({3, 0, 0}), 3)) << "the ground under the box stays lit";
}

TEST_F(OffscreenRender, StaticCastersAreRedrawnOnlyWhenTheSunOrTheyMove) {
    // Shadows stay right while the shadow map keeps still casters between frames: a box that
    // has stood still is not drawn into it again each frame, yet its shadow stays; moving it, a
    // moving caster and a turning sun each show up at once.
    Camera& camera = AddCamera({0, 10, -12}, {0, 0, 0}, {0, 0, 0, 1});
    Light& sun = AddSun({0, -1, 0});
    AddMesh(MeshBuilder::Plane({40, 40}), {0, 0, 0}, {0.6f, 0.6f, 0.6f, 1});
    MeshRenderer& box = AddMesh(MeshBuilder::Box({3, 0.5f, 3}), {-3, 3, 0}, {1, 1, 1, 1});
    // Reads the frame back on each call, so it tells about the latest RenderFrame. One channel is
    // enough, as the ground is grey.
    auto red = [&](glm::vec3 world) {
        const Image image = renderer->ReadPixels();
        const glm::vec3 p = camera.WorldToScreenPoint(world, {kWidth, kHeight});
        return At(image, static_cast<int>(p.x), static_cast<int>(p.y)).r;
    };
    renderer->RenderFrame();
    const int open = red({3, 0, 0});
    const int shadowed = red({-3, 0, 0});
    // An assertion, because the later comparisons mean nothing if there was no shadow to begin
    // with.
    ASSERT_LT(shadowed, open * 3 / 4);

    // Still for a while: the casters join the static picture once, then nothing is drawn into it.
    int redraws = 0;
    for (int i = 0; i < 40; ++i) {
        renderer->RenderFrame();
        // The flag adds 0 or 1 a frame. A total of 1 means that the box joined the kept map once
        // and was not drawn into it again in the other 39 frames.
        redraws += renderer->Stats().ShadowMapRedrawn;
    }
    EXPECT_EQ(redraws, 1);
    renderer->RenderFrame();
    EXPECT_FALSE(renderer->Stats().ShadowMapRedrawn);
    // Counts the casters drawn in this frame, not those in the scene: the box still throws its
    // shadow, but from the kept map.
    EXPECT_EQ(renderer->Stats().ShadowCasters, 0u);
    EXPECT_EQ(red({-3, 0, 0}), shadowed) << "the kept shadow is the same shadow";

    // The box moves: its shadow follows in the same frame.
    box.transform().SetPosition({3, 3, 0});
    renderer->RenderFrame();
    // The dark spot and the lit spot have changed places, so the old shadow was removed as well as
    // the new one drawn.
    EXPECT_LT(red({3, 0, 0}), open * 3 / 4);
    EXPECT_NEAR(red({-3, 0, 0}), open, 3);

    // A caster that moves every frame is drawn every frame; the static picture is not redrawn for it.
    for (int i = 0; i < 40; ++i) renderer->RenderFrame();
    MeshRenderer& mover = AddMesh(MeshBuilder::Box({2, 0.5f, 2}), {-4, 3, 4}, {1, 1, 1, 1});
    // One frame with the new caster in place before the checks begin, so that they cover only its
    // movement.
    renderer->RenderFrame();
    for (int i = 0; i < 5; ++i) {
        // Moves one unit a frame, from x -4 to x 0, and the sun is overhead, so the shadow is
        // looked for at the same x and z.
        mover.transform().SetPosition({-4.0f + static_cast<float>(i), 3, 4});
        renderer->RenderFrame();
        EXPECT_FALSE(renderer->Stats().ShadowMapRedrawn) << i;
        // Just the mover: the first box has stood still for 40 frames and comes from the kept map.
        EXPECT_EQ(renderer->Stats().ShadowCasters, 1u) << i;
        EXPECT_LT(red({static_cast<float>(i) - 4.0f, 0, 4}), open * 3 / 4) << i;
    }

    // The sun turns: everything is drawn again under the new light.
    sun.transform().SetRotation(LookRotation(glm::normalize(glm::vec3(0.3f, -1.0f, 0.0f)), glm::vec3(0, 1, 0)));
    renderer->RenderFrame();
    EXPECT_TRUE(renderer->Stats().ShadowMapRedrawn);
}

TEST_F(OffscreenRender, StrongSunKeepsGrassGreenAndShadowsVisible) {
    // Meadow green under the brightest of the locations' suns, half of it in a box's shadow: the
    // lit part keeps its hue instead of bleaching, and the shadow still reads.
    Camera& camera = AddCamera({0, 10, -12}, {0, 0, 0}, {0, 0, 0, 1});
    // For each unit it falls, the light moves 0.35 along z, so from the box's height of 3 the
    // shadow lands 1.05 further on. That is the z of the shadowed probe below.
    AddSun({0.0f, -1.0f, 0.35f}).Intensity = 2.4f;
    AddMesh(MeshBuilder::Plane({40, 40}), {0, 0, 0}, {0.47f, 0.72f, 0.36f, 1});
    AddMesh(MeshBuilder::Box({3, 0.5f, 3}), {-3, 3, 0}, {1, 1, 1, 1});
    renderer->RenderFrame();
    const Image image = renderer->ReadPixels();
    auto pixelOver = [&](glm::vec3 world) {
        const glm::vec3 p = camera.WorldToScreenPoint(world, {kWidth, kHeight});
        return At(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Rgb open = pixelOver({4, 0, 0});
    // Below 250 the green is not cut off at the top. With the order green, red, blue kept at clear
    // distances, the colour has not bleached towards white.
    EXPECT_LT(open.g, 250) << Show(open);
    EXPECT_GT(open.g, 150) << Show(open);
    EXPECT_GT(open.g - open.r, 40) << Show(open);
    EXPECT_GT(open.r - open.b, 10) << Show(open);
    const Rgb shadowed = pixelOver({-3, 0, 1.05f});
    EXPECT_LT(shadowed.g, open.g * 4 / 5) << Show(shadowed) << " vs " << Show(open);
    // The shadow has limits on both sides: dark enough to be seen, yet not so dark that the ground
    // under it turns black.
    EXPECT_GT(shadowed.g, open.g / 3) << Show(shadowed) << " vs " << Show(open);
}

TEST_F(OffscreenRender, MalformedMeshIsSkippedWithOneWarning) {
    AddCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 1, 1});
    Mesh broken = MeshBuilder::Box();
    broken.Indices.push_back(999);  // not a whole triangle, out of range
    AddMesh(std::move(broken), {0, 0, 0}, {1, 0, 0, 1});
    // Starts before the first frame. The mesh is met in both frames but may be reported in only
    // one of them.
    LogCapture log;
    renderer->RenderFrame();
    renderer->RenderFrame();
    EXPECT_EQ(log.CountContaining("malformed"), 1u);
    // The whole mesh is left out, including its good triangles, so the middle shows the
    // background.
    EXPECT_TRUE(Near(At(renderer->ReadPixels(), kWidth / 2, kHeight / 2), {0, 0, 255}, 2));
}

// A renderer made without a window must go through the same calls without drawing: no draw calls,
// an empty image, and a screenshot that returns false and logs it once. The scene holds a camera
// and a box, so there would be something to draw.
TEST(NullRenderer, DrawsNothingAndFailsNothing) {
    Scene& scene = SceneManager::CreateScene("NullRender");
    SceneManager::SetActiveScene(&scene);
    GameObject::Create("Camera").AddComponent<Camera>();
    GameObject::Create("Box").AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box()), Material{});
    Renderer renderer(nullptr);
    EXPECT_FALSE(renderer.IsDrawing());
    FrameLoop::RunFrame(0.02f);
    renderer.RenderFrame();
    EXPECT_EQ(renderer.Stats().DrawCalls, 0u);
    EXPECT_EQ(renderer.ReadPixels().Width, 0);
    LogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never_written.png"));
    EXPECT_EQ(log.CountContaining("[Renderer] Screenshot failed"), 1u);
    // This test has no fixture, so it clears the shared scenes and hooks itself; otherwise they
    // would reach the tests after it.
    SceneManager::UnloadAll();
    FrameLoop::ClearHooks();
}

}  // namespace
