// The HUD as the player sees it, rendered offscreen at 540 x 960: the settings window over the
// gameplay screen, the level-up banner and a button of every style. The picture must show the
// cream window panel, and every style's face in its own colour.
#include "support/HudWorld.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "ui/elements/LevelUpPanel.h"
#include "ui/elements/RadialRotationProgress.h"
#include "ui/elements/ResourcesUIItem.h"
#include "ui/elements/StateImage.h"
#include "ui/look/UiLook.h"
#include "hud/windows/SettingsPanel.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

namespace {

using namespace RailtripTest;
using Game::Runtime::UI::ButtonBuilder;
using Game::Runtime::UI::ButtonSpec;
using Game::Runtime::UI::UIButton;
using Game::Runtime::UI::UiLook;

// A decoded screenshot, three bytes to a pixel, row after row from the top. A failed load leaves
// px empty, and At must not be called then: there is no pixel to clamp to. The test checks the
// width before its first reading.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    glm::vec3 At(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, w - 1), y = std::clamp(static_cast<int>(p.y), 0, h - 1);
        // In a picture 540 wide, the pixel at x 2, y 1 starts at byte (540 + 2) * 3 = 1626.
        const unsigned char* c = &px[static_cast<size_t>((y * w + x) * 3)];
        return glm::vec3(c[0], c[1], c[2]) / 255.0f;
    }
};

Picture Load(const std::string& path) {
    Picture picture;
    int n = 0;
    // The last argument asks for three channels whatever the PNG holds, so the file's own count in
    // n is not needed, and the w * h * 3 bytes copied below always match the buffer.
    unsigned char* data = stbi_load(path.c_str(), &picture.w, &picture.h, &n, 3);
    if (!data) return picture;
    picture.px.assign(data, data + picture.w * picture.h * 3);
    stbi_image_free(data);
    return picture;
}

}  // namespace

TEST(HudLook, TheSettingsWindowAndEveryButtonStyleReadOnTheScreen) {
    Engine::WindowOptions options;
    options.Offscreen = true;
    options.Hidden = true;
    auto window = Engine::Window::Open(options);
    if (!window) GTEST_SKIP() << "no offscreen GL context";
    HudWorld hud;
    Engine::Screen::SetSize(540, 960);

    // One button of each coloured style along the bottom.
    std::vector<UIButton*> buttons;
    auto& parent = *hud.gameplay->gameObject().GetComponent<Engine::Ui::RectTransform>();
    for (int style = 1; style <= 7; ++style) {
        ButtonSpec spec;
        spec.Style = static_cast<UIButton::ButtonStyle>(style);
        spec.Size = {140.0f, 120.0f};
        spec.Anchor = {0.0f, 0.0f};
        // Centres run from x 90 for style 1 to 990 for style 7. A step of 150 leaves a gap of 10
        // between buttons 140 wide, so no face covers its neighbour.
        spec.Position = {90.0f + 150.0f * static_cast<float>(style - 1), 110.0f};
        spec.Text = std::to_string(style);
        buttons.push_back(&ButtonBuilder::Create(parent, "Style" + std::to_string(style), spec));
    }
    // Two lookups of the same banner type: the search among the screen's children must miss it
    // while it is hidden, so the pointer used from here on is the one from the container.
    auto* banner = hud.gameplay->GetChildUIElement<Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements::LevelUpPanel>();
    auto* level = hud.container.TryResolve<Game::App::Scripts::Runtime::Gameplay::UI::HUD::Elements::LevelUpPanel>();
    ASSERT_NE(level, nullptr) << "the banner binds itself for the level-up flows";
    EXPECT_EQ(banner, nullptr) << "hidden until a level-up";
    level->SetLevel(4);
    level->Show();

    hud.gameplay->OpenSettings();
    // The window gets 0.8 seconds to open before it is counted. Exactly one open window is also
    // what makes front() valid further down.
    hud.Seconds(0.8f);
    ASSERT_EQ(hud.windows->OpenedWindows().size(), 1u);

    Engine::Renderer renderer(window.get());
    // The interface reaches the picture through this provider, so it is set before the one frame
    // that is rendered.
    renderer.SetUiProvider(&Engine::Ui::UiSystem::DrawLists);
    renderer.RenderFrame();
    const std::string shot = (std::filesystem::path(RAILTRIP_TEST_BINARY_DIR) / "hud_look.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    const Picture picture = Load(shot);
    ASSERT_EQ(picture.w, 540);

    // The window's cream body just below its title ribbon.
    auto* panel = hud.windows->OpenedWindows().front();
    // Half of (-300, 20) is 150 pixels left of the container's centre and 10 pixels below it.
    const glm::vec2 body = HudWorld::CentreOf(*panel->Container()) + glm::vec2(-300.0f, 20.0f) * 0.5f;
    const glm::vec3 cream = picture.At(body);
    EXPECT_GT(cream.r, 0.85f);
    EXPECT_GT(cream.g, 0.8f);
    EXPECT_LT(cream.b, cream.r) << "warm, not grey";

    // Each face in its palette's colour, and no two alike.
    std::vector<glm::vec3> faces;
    for (int style = 1; style <= 7; ++style) {
        const auto& palette = UiLook::Palette(style);
        const glm::vec2 centre = HudWorld::CentreOf(*buttons[static_cast<size_t>(style - 1)]);
        const glm::vec3 face = picture.At(centre + glm::vec2(-24.0f, 6.0f));
        // The middle of the palette's top and bottom colours stands for the whole face. The
        // tolerance is a distance over all three channels: 0.14 off in each gives about 0.24 and
        // passes, 0.15 in each gives about 0.26 and fails.
        const glm::vec3 expected = glm::mix(glm::vec3(palette.Top), glm::vec3(palette.Bottom), 0.5f);
        EXPECT_LT(glm::length(face - expected), 0.25f) << "style " << style;
        // The face joins the list only after this comparison, or it would meet itself at distance
        // 0 and fail. Seven styles make 21 pairs.
        for (const auto& other : faces) EXPECT_GT(glm::length(face - other), 0.12f) << "style " << style;
        faces.push_back(face);
    }
}
