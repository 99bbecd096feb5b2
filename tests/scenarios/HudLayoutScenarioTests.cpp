// Every text the player can see reads whole: over the HUD and the windows as the game boots and
// opens them, on a phone in portrait and on a tall one, the glyphs each text lays out stay on the
// screen and clear of the elements beside them (a "+" button over the last digit of an amount, a
// timer bar over a label). Every HUD button stands clear of the other pieces of the HUD and of the
// dead ends' level pills that float over the world. A failure names the text or the button and
// the element that covers it.
#include "economy/wallet/CurrencyService.h"
#include "frame/providers/TrainStatsDataProvider.h"
#include "shared/time/TimeExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/DrivingSceneFixture.h"
#include "train/player/PlayerStatsViewPanel.h"
#include "hud/GameplayScreen.h"
#include "platform/ui/Button.h"
#include "ui/windows/WindowManager.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "leaderboard/ILeaderboardUnlockedFlow.h"
#include "frame/remote/RemoteConfigService.h"
#include "support/IdleToggle.h"
#include "hud/idle/NitroViewBase.h"
#include "hud/idle/TapFeverEnergyIndicatorView.h"
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"
#include "leaderboard/ui/LeaderboardRankView.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "hud/path/RailwayDeadEndWidget.h"
#include "world/camera/VirtualCameraController.h"
#include "world/rail/RailwayDeadEnd.h"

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
    glm::vec4 Box{0.0f};  // screen pixels: x, y, width, height, cut to the masks it stands in
    bool Drawn = false;   // a picture or a text of its own shows
    bool FloatsInWorld = false;  // a widget that follows the world: it is judged on its own
    bool Layer = false;          // the world widgets' or the windows' layer: its content stands apart
    glm::vec4 Clip{0.0f};        // what the masks above it let through
};

// The part of a rectangle inside another; empty (zero width or height) when they do not meet.
glm::vec4 Cut(const glm::vec4& r, const glm::vec4& clip) {
    const float x = std::max(r.x, clip.x), y = std::max(r.y, clip.y);
    const float right = std::min(r.x + r.z, clip.x + clip.z), bottom = std::min(r.y + r.w, clip.y + clip.w);
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}
bool Empty(const glm::vec4& r) { return r.z <= 0.0f || r.w <= 0.0f; }

class UiTree {
public:
    UiTree() {
        const glm::vec4 everywhere{-1e9f, -1e9f, 2e9f, 2e9f};
        for (const Engine::Ui::Canvas* canvas : Engine::Ui::Canvas::Active())
            if (canvas->gameObject().ActiveInHierarchy()) Visit(canvas->Rect(), -1, "", 1.0f, everywhere);
    }
    const std::vector<Node>& Nodes() const { return _nodes; }

private:
    // A scroll view's rows beyond its mask are not seen: each element keeps only what its masks show.
    void Visit(const Engine::Ui::RectTransform& rect, int parent, const std::string& parentPath, float alpha, glm::vec4 clip) {
        const Engine::GameObject& object = rect.gameObject();
        if (!object.ActiveSelf()) return;
        if (const auto* group = object.GetComponent<Engine::Ui::CanvasGroup>()) alpha *= group->Alpha;
        if (alpha <= 0.01f) return;
        Node node;
        node.Rect = &rect;
        node.Path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
        node.Parent = parent;
        node.Clip = clip;
        node.Box = Cut(rect.ScreenRect(), clip);
        if (object.GetComponent<Engine::Ui::RectMask>()) clip = Cut(clip, rect.ScreenRect());
        const auto* text = object.GetComponent<Engine::Ui::Text>();
        const auto* image = object.GetComponent<Engine::Ui::Image>();
        node.Drawn = !Empty(node.Box) &&
                     ((text && text->Color.a * alpha > 0.01f && !Engine::RichText::PlainText(text->GetText()).empty()) ||
                      (image && image->Color.a * alpha > 0.01f));
        node.FloatsInWorld = object.Name().rfind("WidgetsLayer_", 0) == 0 || object.Name() == "AllWidgets";
        const std::string& name = object.Name();
        // Reward icons in flight and a tooltip pop over the rest on purpose, for a moment.
        const auto endsWith = [&name](std::string_view end) {
            return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
        };
        node.Layer = node.FloatsInWorld || name == "Windows" || name == "FullscreenWindows" || name == "RewardFlights" ||
                     endsWith("Window") || endsWith("Tooltip");
        const int index = static_cast<int>(_nodes.size());
        _nodes.push_back(node);
        if (parent >= 0) _nodes[static_cast<size_t>(parent)].Children.push_back(index);
        for (const Engine::Transform* child : object.transform().Children())
            if (const auto* childRect = child->gameObject().GetComponent<Engine::Ui::RectTransform>())
                Visit(*childRect, index, node.Path, alpha, clip);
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
    const glm::vec4 rect = node.Rect->ScreenRect();
    const glm::vec2 scale{rect.z / size.x, rect.w / size.y};
    const glm::vec4 extent = Cut({rect.x + box.x * scale.x, rect.y + box.y * scale.y, (box.z - box.x) * scale.x,
                                  (box.w - box.y) * scale.y},
                                 node.Clip);
    if (Empty(extent)) return std::nullopt;
    return extent;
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

// The piece of the HUD an element belongs to: what the builder put straight under the main
// elements or the button bar, or one widget of a world layer; -1 outside them (the windows).
int PieceOf(const std::vector<Node>& nodes, int index) {
    for (int at = index; at >= 0; at = nodes[static_cast<size_t>(at)].Parent) {
        const int parent = nodes[static_cast<size_t>(at)].Parent;
        if (parent < 0) return -1;
        const std::string& name = nodes[static_cast<size_t>(parent)].Rect->gameObject().Name();
        if (name == "MainElements" || name == "ButtonBarElements" || name.rfind("WidgetsLayer_", 0) == 0) return at;
    }
    return -1;
}
bool InWorld(const std::vector<Node>& nodes, int piece) {
    const int parent = nodes[static_cast<size_t>(piece)].Parent;
    return parent >= 0 && nodes[static_cast<size_t>(parent)].FloatsInWorld;
}

// Every shown button of the HUD against what another piece draws: a ring, a panel or a text
// over part of it hides what it says and takes the finger meant for it. A background that holds
// the whole button is no collision; a dead end's level pill over the world counts whole.
std::vector<std::string> ButtonCollisions() {
    const UiTree tree;
    const auto& nodes = tree.Nodes();
    std::vector<std::string> faults;
    for (size_t b = 0; b < nodes.size(); ++b) {
        const Node& button = nodes[b];
        if (!button.Rect->gameObject().GetComponent<Engine::Ui::Button>() || button.Box.z <= 0.0f || button.Box.w <= 0.0f)
            continue;
        const int buttonPiece = PieceOf(nodes, static_cast<int>(b));
        if (buttonPiece < 0 || InWorld(nodes, buttonPiece)) continue;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& other = nodes[i];
            const int piece = PieceOf(nodes, static_cast<int>(i));
            if (!other.Drawn || piece < 0 || piece == buttonPiece) continue;
            const bool world = InWorld(nodes, piece);
            if (world && other.Path.find("RailwayDeadEndWidget") == std::string::npos) continue;
            const glm::vec4 box = GlyphExtent(other).value_or(other.Box);
            if (!Covers(button.Box, box) || (!world && Contains(box, button.Box))) continue;
            faults.push_back(other.Path + " covers the button " + button.Path + ": element " + Describe(box) + ", button " +
                             Describe(button.Box));
        }
    }
    return faults;
}

class HudLayoutScenario : public SceneTest::DrivingScene {
protected:
    // Both judgements at both screen sizes, each fault named with the state it was seen in.
    void Judge(const std::string& state) {
        for (auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1560}}) {
            Engine::Screen::SetSize(width, height);
            Frames(1.0f, kDt);
            for (const auto& fault : Collisions()) ADD_FAILURE() << state << " at " << width << "x" << height << ": " << fault;
            for (const auto& fault : ButtonCollisions())
                ADD_FAILURE() << state << " at " << width << "x" << height << ": " << fault;
        }
    }
};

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
    // The leaderboard event opens on this location, as the remote switch has it, so its HUD button
    // stands among the rest.
    using Game::Runtime::Services::RemoteConfig::RemoteConfigService;
    RemoteConfigService::LeaderboardStartsFromFirstLocation = true;
    RemoteConfigService::OnRemoteStateChanged.Invoke();
    auto& windows = Get<Game::Runtime::UI::WindowManager>();
    auto check = [this](const char* state) { Judge(state); };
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
    ASSERT_TRUE(Get<Game::Runtime::UI::LeaderboardEventButtonView>().IsVisible())
        << "the event button beside the location's growth is part of what is judged";
    RemoteConfigService::LeaderboardStartsFromFirstLocation = false;
    check("the HUD");
}

// Idle driving keeps the upgrade row on the screen, lowered, and the tap-fever ring beside the
// buttons of the right edge.
TEST_F(HudLayoutScenario, TheIdleHudWithTheTapFeverRingReadsWhole) {
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::TapFever = true;
    Engine::PlayerPrefs::SetInt("tap_fever_unlocked", 1);
    StartAtLevelThree();
    auto* toggle = TestSupport::ShowIdleToggle(GameScope(), Game::Runtime::Data::AutoModeVariant::A);
    ASSERT_NE(toggle, nullptr);
    toggle->PressButton();
    Frames(4.0f, kDt);  // past the quest card's pop-in
    auto* ring = Get<Game::Runtime::UI::GameplayScreen>()
                     .gameObject()
                     .GetComponentInChildren<Game::Runtime::Gameplay::UI::TapFever::TapFeverEnergyIndicatorView>(true);
    ASSERT_TRUE(ring && ring->IsVisible()) << "the ring is part of what is judged";
    Judge("the idle HUD");
    Game::Runtime::Services::RemoteConfig::RemoteConfigService::TapFever = false;
}

// The event window's table: each row's rank, flag, name, reward tiles with their counts and
// score stand apart, the player's pinned row too.
TEST_F(HudLayoutScenario, TheLeaderboardEventWindowReadsWhole) {
    StartAtLevelThree();
    auto& window = Get<Game::Runtime::UI::LeaderboardEventUnlockedWindow>();
    Get<Game::Runtime::Gameplay::Leaderboard::ILeaderboardUnlockedFlow>().ShowAsync().Forget();
    ASSERT_TRUE(RunUntil([&] { return window.IsOpen(); }, 5.0f)) << "no event window";
    Frames(1.0f, kDt);
    ASSERT_NE(window.gameObject().GetComponentInChildren<Game::Runtime::UI::LeaderboardRankView>(), nullptr) << "the table has rows";
    Judge("the event window");
}

// The lines not open yet, seen from many places: their level pills never stand under a HUD
// button. The map camera looks at points around each dead end, so its pill crosses the screen.
TEST_F(HudLayoutScenario, TheDeadEndsLevelPillsKeepClearOfTheHudButtons) {
    StartAtLevelThree();
    Engine::Screen::SetSize(720, 1280);
    auto& screen = Get<Game::Runtime::UI::GameplayScreen>();
    std::vector<glm::vec3> deadEnds;
    for (auto* widget : screen.gameObject().GetComponentsInChildren<Game::Runtime::UI::RailwayDeadEndWidget>())
        if (widget->IsShown() && widget->DeadEnd()) deadEnds.push_back(widget->DeadEnd()->WidgetWorldPosition());
    ASSERT_FALSE(deadEnds.empty()) << "Green at level three has lines to open";
    auto& camera = Get<Game::Runtime::Gameplay::World::VirtualCameraController>();
    auto& target = Engine::GameObject::Create("LookAt");
    int seen = 0;
    for (const glm::vec3& deadEnd : deadEnds)
        for (float dx : {-24.0f, 0.0f, 24.0f})
            for (float dz : {-36.0f, -12.0f, 12.0f, 36.0f}) {
                target.transform().SetPosition(deadEnd + glm::vec3(dx, 0.0f, dz));
                camera.ActiveOverviewMapCamera(target.transform());
                camera.SetOverviewMapCameraFOV(-1.0f);
                Frames(1.5f, kDt);
                for (const auto& fault : ButtonCollisions())
                    if (fault.find("RailwayDeadEndWidget") != std::string::npos) {
                        ADD_FAILURE() << "looking at " << target.transform().Position().x << ", "
                                      << target.transform().Position().z << ": " << fault;
                        if (++seen >= 5) return;
                    }
            }
}
