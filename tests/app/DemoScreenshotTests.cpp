// Renders the engine demo offscreen through the launcher and looks at the picture: the cart on
// its looped rail, the ground and the sky must all be there.
#include "app/Launcher.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

namespace {
struct Counts {
    int red = 0, green = 0, sky = 0, total = 0;
};
Counts Classify(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
    Counts c;
    if (!px) return c;
    for (int i = 0; i < w * h; ++i) {
        const int r = px[i * 3], g = px[i * 3 + 1], b = px[i * 3 + 2];
        if (r > 150 && g < 90 && b < 90) ++c.red;
        if (g > 120 && r < 170 && b < 120 && g > r) ++c.green;
        if (b > 180 && r < 150) ++c.sky;
        ++c.total;
    }
    stbi_image_free(px);
    return c;
}
}  // namespace

TEST(DemoScreenshot, ShowsTheCartTheGroundAndTheSky) {
    const auto dir = std::filesystem::temp_directory_path() / "railtrip-demo-test";
    std::filesystem::remove_all(dir);
    const std::string shot = (dir / "demo.png").string();
    App::LaunchOptions options;
    options.Demo = true;
    options.Screenshot = shot;
    options.Seconds = 2.0;
    options.Width = 180;
    options.Height = 320;
    options.DataDir = dir.string();
    options.LogLevel = "error";
    ASSERT_EQ(App::Run(options), 0);
    const Counts c = Classify(shot);
    ASSERT_GT(c.total, 0) << "no picture at " << shot;
    EXPECT_GT(c.red, c.total / 200) << "the red cart is missing";
    EXPECT_GT(c.green, c.total / 10) << "the ground is missing";
    EXPECT_GT(c.sky, c.total / 20) << "the sky is missing";
}
