/*
 * Builds the loading screen from code the first time it is needed and passes it the queue of boot
 * operations. Load goes through GetLoadingScreen, which reuses the live screen or calls NewScreen.
 * Construction order matters there: parts are created and handed to the view, then injected, and
 * only then does the view wake.
 */
#include "composition/boot/LoadingScreenProvider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game::Runtime::Boot::LoadingOperations {

namespace {
using Engine::Ui::RectTransform;

constexpr glm::vec4 BackgroundColor{0.12f, 0.42f, 0.55f, 1.0f};
constexpr glm::vec4 BarBackColor{0.05f, 0.18f, 0.25f, 0.85f};
constexpr glm::vec4 BarFillColor{1.0f, 0.80f, 0.16f, 1.0f};
constexpr glm::vec4 TextColor{1.0f, 1.0f, 1.0f, 1.0f};

// The position is an offset of the box from its anchor point in the parent, with the box's own
// centre as pivot.
RectTransform& Box(const char* name, RectTransform& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    auto& rect = RectTransform::Create(name, &parent);
    rect.SetAnchor(anchor, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Ui::Text& Label(const char* name, RectTransform& parent, glm::vec2 position, float fontSize, bool bold) {
    auto& rect = Box(name, parent, {0.5f, 0.5f}, {900.0f, 90.0f}, position);
    auto& text = rect.gameObject().AddComponent<Engine::Ui::Text>();
    text.Color = TextColor;
    // Labels take no pointer input, so they cannot block what lies under them.
    text.RaycastTarget = false;
    text.Settings.FontSize = fontSize;
    text.Settings.Bold = bold;
    text.Settings.AlignX = Engine::TextAlignX::Center;
    text.Settings.AlignY = Engine::TextAlignY::Middle;
    text.Settings.Wrap = false;
    return text;
}
}  // namespace

// Keeps a reference into the config rather than a copy, so the config object must outlive the
// provider.
LoadingScreenProvider::LoadingScreenProvider(Data::Configs::MainConfig& config, Engine::Di::Container& container)
    : _config(config.LoadingScreen), _container(container) {}

Engine::Task<void> LoadingScreenProvider::Load(LoadingQueue operations) {
    return GetLoadingScreen().LoadAsync(std::move(operations));
}

LoadingScreenView& LoadingScreenProvider::GetLoadingScreen() {
    // The handle comes back empty once the screen is destroyed, and a new one is then built.
    if (auto* screen = _loadingScreen.Get()) return *screen;
    return NewScreen();
}

// The screen is drawn in code in the game's colours; the designer's template name only names it.
LoadingScreenView& LoadingScreenProvider::NewScreen() {
    const std::string name = _config.LoadingScreenPrefab.empty() ? "LoadingScreen" : _config.LoadingScreenPrefab;
    // Awake is held back until CompleteConstruction, because the view's Awake writes the caption
    // text and needs the label that SetParts supplies.
    auto& root = Engine::GameObject::Create(name, nullptr, /*deferAwake*/ true);
    auto& canvas = root.AddComponent<Engine::Ui::Canvas>();
    canvas.SortOrder = 1000;  // above every HUD canvas
    canvas.FitScreen();
    // Stays hidden until LoadAsync turns the canvas on.
    canvas.SetEnabled(false);
    auto& rootRect = canvas.Rect();

    auto& background = RectTransform::Create("Background", &rootRect);
    background.Stretch();
    auto& backgroundImage = background.gameObject().AddComponent<Engine::Ui::Image>();
    backgroundImage.Color = BackgroundColor;

    auto& caption = Label("Caption", rootRect, {0.0f, -620.0f}, 64.0f, true);

    // The vertical offsets leave room between the parts: the caption covers -665 to -575, the bar
    // -748 to -692 and the percentage -845 to -755. Check these ranges when changing a size or
    // position.
    auto& barRect = Box("ProgressBar", rootRect, {0.5f, 0.5f}, {760.0f, 56.0f}, {0.0f, -720.0f});
    auto& barBack = barRect.gameObject().AddComponent<Engine::Ui::Image>();
    barBack.Color = BarBackColor;
    auto& fillRect = RectTransform::Create("Fill", &barRect);
    fillRect.Stretch(6.0f);
    auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    fill.Color = BarFillColor;
    auto& bar = barRect.gameObject().AddComponent<UI::UIProgressBarWithPercentage>();
    bar.SetFillImage(fill);

    auto& percent = Label("Percent", rootRect, {0.0f, -800.0f}, 44.0f, false);

    auto& view = root.AddComponent<LoadingScreenView>();
    view.SetParts(canvas, bar, percent, caption);

    _container.InjectGameObject(root);
    root.CompleteConstruction();
    // The view's Awake destroys its own object when an instance already exists, and this is where
    // that shows. The duplicate is neither bound nor remembered.
    if (root.IsDestroyPending()) {
        // Another screen is already up (it keeps the Instance); use that one.
        if (auto* existing = LoadingScreenView::Instance()) {
            _loadingScreen = existing;
            return *existing;
        }
    }
    // Bound only after the duplicate check, so the container is not given a view that is about to
    // be destroyed.
    _container.BindInstance(view);
    _loadingScreen = &view;
    return view;
}

}  // namespace Game::Runtime::Boot::LoadingOperations
