#include "platform/app/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/window/Window.h"

#include "OffscreenContext.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}
bool Near(Rgb c, Rgb want, int tolerance = 3) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance;
}
std::string Show(Rgb c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

Image Solid(int w, int h, Rgb c) {
    Image image;
    image.Width = w;
    image.Height = h;
    image.Rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < image.Rgba.size(); i += 4) {
        image.Rgba[i] = static_cast<uint8_t>(c.r);
        image.Rgba[i + 1] = static_cast<uint8_t>(c.g);
        image.Rgba[i + 2] = static_cast<uint8_t>(c.b);
        image.Rgba[i + 3] = 255;
    }
    return image;
}

// A white quad over the screen rectangle with the given uvs.
void AddQuad(UiDrawList& list, glm::vec4 rect, glm::vec4 uv, const Texture* texture) {
    const auto base = static_cast<uint32_t>(list.Vertices.size());
    list.Vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y}, 0xFFFFFFFFu});
    list.Vertices.push_back({{rect.z, rect.y}, {uv.z, uv.y}, 0xFFFFFFFFu});
    list.Vertices.push_back({{rect.z, rect.w}, {uv.z, uv.w}, 0xFFFFFFFFu});
    list.Vertices.push_back({{rect.x, rect.w}, {uv.x, uv.w}, 0xFFFFFFFFu});
    UiDrawCommand cmd;
    cmd.Texture = texture;
    cmd.FirstIndex = static_cast<uint32_t>(list.Indices.size());
    cmd.IndexCount = 6;
    list.Indices.insert(list.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.Commands.push_back(cmd);
}

class CpuCopies : public OffscreenContext {
protected:
    CpuCopies() : OffscreenContext("CpuCopyTest") {}
    void TearDown() override {
        OffscreenContext::TearDown();
        Engine::Application::Reset();
    }

    std::shared_ptr<Mesh> AddRedBox(bool keep) {
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.transform().SetPosition({0, 0, -5});
        cameraObject.transform().LookAt({0, 0, 0});
        cameraObject.AddComponent<Camera>().BackgroundColor = {0, 0, 1, 1};
        auto mesh = std::make_shared<Mesh>(MeshBuilder::Box(glm::vec3(1.5f)));
        mesh->KeepCpuCopy = keep;
        Material material;
        material.Color = {1, 0, 0, 1};
        material.Unlit = true;
        GameObject::Create("Box").AddComponent<MeshRenderer>(mesh, material);
        return mesh;
    }
    Rgb Middle() {
        const Image image = renderer->ReadPixels();
        return At(image, kWidth / 2, kHeight / 2);
    }

};

}  // namespace

// Once uploaded, a mesh lets its arrays go unless the game reads them; it draws the same either
// way, its counts and bounds still answer, and a copy of it gets its arrays back from the GPU.
TEST_F(CpuCopies, MeshesDropTheirArraysOnceUploadedUnlessKept) {
    for (bool keep : {false, true}) {
        SceneManager::UnloadAll();
        scene = &SceneManager::CreateScene("CpuCopyTest");
        SceneManager::SetActiveScene(scene);
        auto mesh = AddRedBox(keep);
        const Mesh original = *mesh;
        for (int frame = 0; frame < 2; ++frame) {
            renderer->RenderFrame();
            EXPECT_TRUE(Near(Middle(), {255, 0, 0})) << keep << " frame " << frame << " " << Show(Middle());
        }
        EXPECT_EQ(mesh->HoldsCpuCopy(), keep);
        EXPECT_EQ(mesh->Positions.empty(), !keep);
        EXPECT_EQ(mesh->VertexCount(), original.VertexCount()) << keep;
        EXPECT_EQ(mesh->TriangleCount(), original.TriangleCount()) << keep;
        EXPECT_FALSE(mesh->Empty());
        EXPECT_EQ(mesh->ComputeBounds().Extents, original.ComputeBounds().Extents) << keep;

        const Mesh copy = *mesh;
        EXPECT_EQ(copy.Positions, original.Positions) << keep;
        EXPECT_EQ(copy.Normals, original.Normals) << keep;
        EXPECT_EQ(copy.Indices, original.Indices) << keep;
        ASSERT_EQ(copy.Colors.size(), copy.Positions.size());
        EXPECT_EQ(copy.Colors.front(), glm::vec4(1.0f)) << keep;  // white where it had none
    }
}

// A context the app may lose in the background: meshes read their arrays back when it pauses,
// so a renderer with a new context draws them; without the pause the loss is said once and the
// mesh is skipped, never drawn as garbage.
TEST_F(CpuCopies, MeshesReadBackOnPauseSurviveANewContext) {
    struct Case {
        bool pausedFirst;
        bool drawnAfter;
    };
    for (auto [pausedFirst, drawnAfter] : {Case{true, true}, Case{false, false}}) {
        SceneManager::UnloadAll();
        scene = &SceneManager::CreateScene("CpuCopyTest");
        SceneManager::SetActiveScene(scene);
        auto mesh = AddRedBox(false);
        renderer->RenderFrame();
        ASSERT_FALSE(mesh->HoldsCpuCopy());
        if (pausedFirst) {
            Application::SimulatePause(true);
            EXPECT_TRUE(mesh->HoldsCpuCopy());
            EXPECT_EQ(mesh->VertexCount(), mesh->Positions.size());
            Application::SimulatePause(false);
        }
        renderer.reset();
        renderer = std::make_unique<Renderer>(window.get());
        LogCapture log;
        renderer->RenderFrame();
        EXPECT_EQ(Near(Middle(), {255, 0, 0}), drawnAfter) << pausedFirst << " " << Show(Middle());
        EXPECT_EQ(log.CountContaining("lost its arrays"), drawnAfter ? 0u : 1u) << pausedFirst;
        if (drawnAfter) {
            EXPECT_FALSE(mesh->HoldsCpuCopy()) << "let go again once the new context has it";
        }
    }
}

// A texture that can make its pixels again lets them go once uploaded and draws the same; one
// that cannot keeps them. Later changes go to the GPU as patches, and growing happens on the
// GPU: nothing is made again while the context lives.
TEST_F(CpuCopies, TexturesDropRemakablePixelsAndTakePatchesAndGrowth) {
    int remakes = 0;
    Texture remade(Solid(4, 4, {255, 0, 0}), "Remade");
    remade.LinearFilter = false;
    remade.SetRemake([&remakes] {
        ++remakes;
        return Solid(4, 4, {255, 0, 0});
    });
    Texture kept(Solid(4, 4, {0, 255, 0}), "Kept");
    UiDrawList list;
    AddQuad(list, {0, 0, 80, 60}, {0, 0, 1, 1}, &remade);
    AddQuad(list, {80, 0, 160, 60}, {0, 0, 1, 1}, &kept);
    renderer->SetUiProvider([&](std::vector<const UiDrawList*>& out) { out.push_back(&list); });
    renderer->RenderFrame();
    Image image = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(image, 40, 30), {255, 0, 0})) << Show(At(image, 40, 30));
    EXPECT_TRUE(Near(At(image, 120, 30), {0, 255, 0}));
    EXPECT_FALSE(remade.HoldsPixels());
    EXPECT_TRUE(kept.HoldsPixels());
    EXPECT_EQ(renderer->Stats().TextureUploads, 2u);

    // A blue patch in the right half, then the texture grown to 8 wide with a yellow patch in
    // the new room; the quad now shows the left half (the old pixels) and the new part.
    remade.Patch(2, 0, Solid(2, 4, {0, 0, 255}));
    renderer->RenderFrame();
    image = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(image, 20, 30), {255, 0, 0})) << Show(At(image, 20, 30));
    EXPECT_TRUE(Near(At(image, 60, 30), {0, 0, 255})) << Show(At(image, 60, 30));
    EXPECT_EQ(renderer->Stats().TextureUploads, 0u);
    EXPECT_EQ(renderer->Stats().TexturePatches, 1u);

    remade.Grow(8, 4);
    remade.Patch(4, 0, Solid(4, 4, {255, 255, 0}));
    renderer->RenderFrame();
    image = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(image, 10, 30), {255, 0, 0})) << Show(At(image, 10, 30));
    EXPECT_TRUE(Near(At(image, 30, 30), {0, 0, 255})) << Show(At(image, 30, 30));
    EXPECT_TRUE(Near(At(image, 60, 30), {255, 255, 0})) << Show(At(image, 60, 30));
    EXPECT_EQ(renderer->Stats().TextureUploads, 0u);
    EXPECT_EQ(remakes, 0);

    // A reader on the CPU gets the pixels made again, at the size the texture has now.
    EXPECT_EQ(remade.GetImage().Width, 8);
    EXPECT_EQ(remakes, 1);
}

// An atlas sized to what it holds draws its sprites where their UVs say, drops its pixels, and
// paints a picture added later by itself, without painting the earlier ones again.
TEST_F(CpuCopies, AtlasSpritesDrawFromTheSizedTextureAndLaterOnesArePatchedIn) {
    SpriteAtlas atlas(1024);
    int firstPaintings = 0;
    atlas.AddPainted([&atlas, &firstPaintings] {
        if (!SpriteAtlas::Measuring()) ++firstPaintings;
        atlas.Add(Solid(16, 16, {255, 0, 0}), "red");
    });
    const Texture& texture = atlas.GetTexture();
    ASSERT_LT(texture.Height(), atlas.Room());
    UiDrawList list;
    auto draw = [&](const char* name, glm::vec4 rect) {
        const Sprite* sprite = atlas.Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        AddQuad(list, rect, sprite->Uv, sprite->Atlas);
    };
    draw("red", {0, 0, 80, 60});
    renderer->SetUiProvider([&](std::vector<const UiDrawList*>& out) { out.push_back(&list); });
    renderer->RenderFrame();
    EXPECT_TRUE(Near(At(renderer->ReadPixels(), 40, 30), {255, 0, 0}, 6)) << Show(At(renderer->ReadPixels(), 40, 30));
    EXPECT_FALSE(texture.HoldsPixels());
    EXPECT_EQ(firstPaintings, 1);

    // Enough later pictures to grow the texture, the last one drawn.
    const int before = texture.Height();
    atlas.AddPainted([&atlas] {
        for (int i = 0; i < 12; ++i) atlas.Add(Solid(200, 100, {0, 255, 0}), "green" + std::to_string(i));
    });
    EXPECT_GT(texture.Height(), before);
    draw("green11", {80, 0, 160, 60});
    renderer->RenderFrame();
    const Image image = renderer->ReadPixels();
    EXPECT_TRUE(Near(At(image, 40, 30), {255, 0, 0}, 6)) << Show(At(image, 40, 30));
    EXPECT_TRUE(Near(At(image, 120, 30), {0, 255, 0}, 6)) << Show(At(image, 120, 30));
    EXPECT_EQ(renderer->Stats().TextureUploads, 0u);
    EXPECT_EQ(firstPaintings, 1);
}
