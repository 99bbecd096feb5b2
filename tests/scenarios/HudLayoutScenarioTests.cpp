// Every text the player can see reads whole: over the HUD and the windows as the game boots and
// opens them, on a phone in portrait and on a tall one, the glyphs each text lays out stay on the
// screen and clear of the elements beside them (a "+" button over the last digit of an amount, a
// timer bar over a label). A failure names the text and the element that covers it.
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "shared/time/TimeExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/DrivingSceneFixture.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "hud/GameplayScreen.h"
#include "platform/ui/Button.h"
#include "ui/windows/WindowManager.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One shown element of the UI tree, in drawing order.
struct Node {
    const Engine::Ui::RectTransform* Rect = nullptr;
    std::string Path;
    int Parent = -1;
    std::vector<int> Children;
    glm::vec4 Box{0.0f};  // screen pixels: x, y, width, height
    bool Drawn = false;   // a picture or a text of its own shows
    bool FloatsInWorld = false;  // a widget that follows the world: it is judged on its own
    bool Layer = false;          // the world widgets' or the windows' layer: its content stands apart
};

class UiTree {
public:
    UiTree() {
        for (const Engine::Ui::Canvas* canvas : Engine::Ui::Canvas::Active())
            if (canvas->gameObject().ActiveInHierarchy()) Visit(canvas->Rect(), -1, "", 1.0f);
    }
    const std::vector<Node>& Nodes() const { return _nodes; }

private:
    void Visit(const Engine::Ui::RectTransform& rect, int parent, const std::string& parentPath, float alpha) {
        const Engine::GameObject& object = rect.gameObject();
        if (!object.ActiveSelf()) return;
        if (const auto* group = object.GetComponent<Engine::Ui::CanvasGroup>()) alpha *= group->Alpha;
        if (alpha <= 0.01f) return;
        Node node;
        node.Rect = &rect;
        node.Path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
        node.Parent = parent;
        node.Box = rect.ScreenRect();
        const auto* text = object.GetComponent<Engine::Ui::Text>();
        const auto* image = object.GetComponent<Engine::Ui::Image>();
        node.Drawn = (text && text->Color.a * alpha > 0.01f && !Engine::RichText::PlainText(text->GetText()).empty()) ||
                     (image && image->Color.a * alpha > 0.01f);
        node.FloatsInWorld = object.Name().rfind("WidgetsLayer_", 0) == 0 || object.Name() == "AllWidgets";
        const std::string& name = object.Name();
        node.Layer = node.FloatsInWorld || name == "Windows" || name == "FullscreenWindows" ||
                     (name.size() > 6 && name.compare(name.size() - 6, 6, "Window") == 0);
        const int index = static_cast<int>(_nodes.size());
        _nodes.push_back(node);
        if (parent >= 0) _nodes[static_cast<size_t>(parent)].Children.push_back(index);
        for (const Engine::Transform* child : object.transform().Children())
            if (const auto* childRect = child->gameObject().GetComponent<Engine::Ui::RectTransform>())
                Visit(*childRect, index, node.Path, alpha);
    }
    std::vector<Node> _nodes;
};

// The part of the screen a text's glyphs cover, in screen pixels; none for a text with no glyphs.
std::optional<glm::vec4> GlyphExtent(const Node& node) {
    auto* text = const_cast<Engine::Ui::Text*>(node.Rect->gameObject().GetComponent<Engine::Ui::Text>());
    if (!text || Engine::RichText::PlainText(text->GetText()).empty()) return std::nullopt;
    const auto& layout = text->Layout();
    const glm::vec2 size = node.Rect->Size();
    if (layout.Quads.empty() || size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
    glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
    const int shown = text->MaxVisibleCharacters;
    for (const auto& quad : layout.Quads) {
        if (shown >= 0 && quad.Character >= shown) continue;
        box = {std::min(box.x, quad.Rect.x), std::min(box.y, quad.Rect.y), std::max(box.z, quad.Rect.z),
               std::max(box.w, quad.Rect.w)};
    }
    if (box.z <= box.x) return std::nullopt;
    const glm::vec2 scale{node.Box.z / size.x, node.Box.w / size.y};
    return glm::vec4{node.Box.x + box.x * scale.x, node.Box.y + box.y * scale.y, (box.z - box.x) * scale.x,
                     (box.w - box.y) * scale.y};
}

// Overlap of more than a couple of pixels each way: anti-aliased edges and outlines may touch.
bool Covers(const glm::vec4& a, const glm::vec4& b) {
    constexpr float slack = 2.0f;
    const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
    return w > slack && h > slack;
}
bool Contains(const glm::vec4& outer, const glm::vec4& inner) {
    constexpr float slack = 1.0f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.z <= outer.x + outer.z + slack &&
           inner.y + inner.w <= outer.y + outer.w + slack;
}
std::string Describe(const glm::vec4& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << ", " << r.z << " x " << r.w << "]";
    return out.str();
}

// Every shown text against the screen and against the drawn elements beside it and beside each
// of its containers. An element drawn over the text covers it; one drawn before it shows through
// unless a picture drawn between them (the text's pill, a star) holds the whole text. A
// background that holds the whole text is no collision, and another text counts by its glyphs.
std::vector<std::string> Collisions() {
    const UiTree tree;
    const auto& nodes = tree.Nodes();
    const glm::vec4 screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    std::vector<std::string> faults;
    std::vector<std::optional<glm::vec4>> glyphs(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) glyphs[i] = GlyphExtent(nodes[i]);
    std::function<void(int, const std::function<void(int)>&)> eachDrawn = [&](int index, const auto& visit) {
        if (nodes[static_cast<size_t>(index)].Drawn) visit(index);
        for (int child : nodes[static_cast<size_t>(index)].Children) eachDrawn(child, visit);
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& text = nodes[i];
        if (!glyphs[i]) continue;
        const glm::vec4 extent = *glyphs[i];
        const std::string shown = Engine::RichText::PlainText(text.Rect->gameObject().GetComponent<Engine::Ui::Text>()->GetText());
        bool inWorld = false;
        for (int up = text.Parent; up >= 0; up = nodes[static_cast<size_t>(up)].Parent)
            inWorld = inWorld || nodes[static_cast<size_t>(up)].FloatsInWorld;
        // A widget that follows the world may stand beyond the screen's edge with its anchor.
        if (!inWorld && !Contains(screen, extent))
            faults.push_back("\"" + shown + "\" (" + text.Path + ") runs off the screen: " + Describe(extent));
        auto hasBackdropAfter = [&](int element) {
            for (size_t between = static_cast<size_t>(element) + 1; between < i; ++between)
                if (nodes[between].Drawn && !glyphs[between] && Contains(nodes[between].Box, extent)) return true;
            return false;
        };
        for (int level = static_cast<int>(i); level >= 0 && nodes[static_cast<size_t>(level)].Parent >= 0;
             level = nodes[static_cast<size_t>(level)].Parent) {
            const Node& parent = nodes[static_cast<size_t>(nodes[static_cast<size_t>(level)].Parent)];
            for (int sibling : parent.Children) {
                // A window stands over the HUD, the world's widgets under it: each is judged within.
                if (sibling == level || nodes[static_cast<size_t>(sibling)].Layer) continue;
                eachDrawn(sibling, [&](int index) {
                    const Node& other = nodes[static_cast<size_t>(index)];
                    const glm::vec4 box = glyphs[static_cast<size_t>(index)].value_or(other.Box);
                    if (!Covers(extent, box) || Contains(box, extent)) return;
                    if (index < static_cast<int>(i) && hasBackdropAfter(index)) return;
                    faults.push_back("\"" + shown + "\" (" + text.Path + ") runs " +
                                     (index > static_cast<int>(i) ? "under " : "over ") + other.Path + ": text " +
                                     Describe(extent) + ", element " + Describe(box));
                });
            }
            // A widget that follows the world, or a window, is judged within itself only.
            if (parent.Layer) break;
        }
    }
    return faults;
}

class HudLayoutScenario : public SceneTest::DrivingScene {};

using Game::Runtime::Util::Extensions::TimeExtensions;

}  // namespace

TEST_F(HudLayoutScenario, EveryShownTextStaysOnTheScreenAndClearOfItsNeighbours) {
    // A returning player three hours away: the start opens the offline earnings first.
    std::string save = GreenAtLevelThree();
    const std::string level = R"("LocationLevel":3)";
    save.replace(save.find(level), level.size(),
                 std::string(level) + ",\"LastTime\":" + std::to_string(TimeExtensions::Now() - 3 * 3600));
    Engine::PlayerPrefs::SetString(Repository::GAME_STATE_KEY, save);
    StartGame();
    auto& windows = Get<Game::Runtime::UI::WindowManager>();
    auto check = [](const char* state) {
        for (auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1560}}) {
            Engine::Screen::SetSize(width, height);
            Frames(1.0f, kDt);
            for (const auto& fault : Collisions()) ADD_FAILURE() << state << " at " << width << "x" << height << ": " << fault;
        }
    };
    auto closeAll = [&] {
        for (auto* window : std::vector(windows.OpenedWindows())) window->Close(false);
        Frames(1.0f, kDt);
    };
    ASSERT_TRUE(RunUntil([&] { return !windows.OpenedWindows().empty(); }, 5.0f)) << "no offline earnings";
    check("the offline earnings");
    closeAll();

    // Amounts of the widths that showed the fault: two and three digits, and an abbreviated one.
    Get<Game::Runtime::Services::Economy::CurrencyService>().AddGems(50);
    Get<Game::Runtime::Data::Providers::TrainStatsDataProvider>().SetMyCurrency(1910);
    auto* stats = Get<Game::Runtime::UI::GameplayScreen>().PlayerStats();
    ASSERT_TRUE(stats && stats->_gemsBuyButton && stats->_gemsBuyButton->gameObject().ActiveInHierarchy())
        << "the counters' + buttons are part of what is judged";
    check("the HUD");
}
