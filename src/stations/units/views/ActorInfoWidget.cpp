/*
 * Shows one status icon over a target and paints the thief and injury icons in code. Template
 * creates a hidden child for each drawable status, and SetStatus switches the matching one on. The
 * active flags of those children are the only record of the status, and Status reads it back from
 * them. PreInit sets the target whose position TargetPoint returns.
 */
#include "stations/units/views/ActorInfoWidget.h"

#include "platform/core/Log.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "stations/units/views/EmotionIcons.h"
#include "ui/look/UiPainter.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Units {

namespace {

using glm::vec2;
using glm::vec4;
using ::Game::Runtime::UI::UiPainter;

constexpr int N = 96;
// Above the middle of the 96-pixel canvas: the disc of radius 40 ends at y = 84, which leaves room
// for the tip at 92.
constexpr vec2 C{48.0f, 44.0f};

// A round badge with a little point below, so it reads as hanging over the head.
void Badge(UiPainter& p, vec4 fill, vec4 rim) {
    // Order matters, as later fills cover earlier ones. The tip's base lies inside the rim disc,
    // so the two join, and the smaller disc leaves a rim 40 - 34 = 6 wide.
    p.Fill([](vec2 q) { return UiPainter::Polygon(q, {{36.0f, 74.0f}, {60.0f, 74.0f}, {48.0f, 92.0f}}); }, rim);
    p.Fill([](vec2 q) { return UiPainter::Circle(q, C, 40.0f); }, rim);
    p.Fill([](vec2 q) { return UiPainter::Circle(q, C, 34.0f); }, fill);
}

// Every type but Thief gets the cross; Install passes just Thief and Injury.
Engine::Image Paint(ActorStatusType type) {
    UiPainter p(N, N);
    const vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    if (type == ActorStatusType::Thief) {
        // A robber's black eye mask on red.
        Badge(p, {0.86f, 0.20f, 0.18f, 1.0f}, white);
        const vec4 ink{0.08f, 0.06f, 0.08f, 1.0f};
        p.Fill([](vec2 q) { return UiPainter::Capsule(q, {22.0f, 40.0f}, {74.0f, 40.0f}, 11.0f); }, ink);
        p.Fill([](vec2 q) { return UiPainter::Capsule(q, {14.0f, 36.0f}, {24.0f, 42.0f}, 3.0f); }, ink);
        for (float x : {37.0f, 59.0f})
            p.Fill([x](vec2 q) { return UiPainter::Circle(q, {x, 40.0f}, 5.0f); }, white);
        p.Fill([](vec2 q) { return UiPainter::Capsule(q, {38.0f, 62.0f}, {58.0f, 62.0f}, 3.0f); }, ink);
    } else {
        // A first-aid cross on white.
        Badge(p, white, {0.85f, 0.16f, 0.16f, 1.0f});
        const vec4 red{0.90f, 0.18f, 0.18f, 1.0f};
        // Two bars of 16 by 48 cross at (48, 44), the badge's centre.
        p.Fill([](vec2 q) { return UiPainter::RoundedBox(q, {40.0f, 20.0f}, {56.0f, 68.0f}, 3.0f); }, red);
        p.Fill([](vec2 q) { return UiPainter::RoundedBox(q, {24.0f, 36.0f}, {72.0f, 52.0f}, 3.0f); }, red);
    }
    return p.Finish();
}

void Install() {
    // Keeps the icons from being registered again each time a sprite is looked up.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::SpriteAtlas::Default().AddPainted([] {
        for (auto type : {ActorStatusType::Thief, ActorStatusType::Injury})
            Engine::SpriteAtlas::Default().Add(Paint(type), ActorInfoWidget::SpriteName(type));
    });
}

const Engine::Sprite* SpriteOf(ActorStatusType type) {
    // A treated passenger shows the crowd's own happy face.
    if (type == ActorStatusType::Smile) return EmotionIcons::Get(UnitEmotionType::Happy);
    // Must come before the lookup, which finds the painted icons by the names registered there.
    Install();
    return Engine::SpriteAtlas::Default().Find(ActorInfoWidget::SpriteName(type));
}

}  // namespace

// Painting and lookup share this key, so the two cannot drift apart.
std::string ActorInfoWidget::SpriteName(ActorStatusType type) { return "actor_status/" + Engine::EnumName(type); }

Engine::ObjectTemplate ActorInfoWidget::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetSizeDelta({IconSize, IconSize});
        // Bottom centre, so the icon rises from the point it is placed at.
        rect.SetPivot({0.5f, 0.0f});
        auto& widget = root.AddComponent<ActorInfoWidget>();
        for (auto type : {ActorStatusType::Thief, ActorStatusType::Injury, ActorStatusType::Smile}) {
            auto& view = Engine::GameObject::Create(Engine::EnumName(type), &root.transform());
            auto& viewRect = view.AddComponent<Engine::Ui::RectTransform>();
            // Anchors at opposite corners with no extra size make the icon fill the root.
            viewRect.SetAnchorMin({0.0f, 0.0f});
            viewRect.SetAnchorMax({1.0f, 1.0f});
            viewRect.SetSizeDelta({0.0f, 0.0f});
            auto& image = view.AddComponent<Engine::Ui::Image>();
            image.SetSprite(SpriteOf(type));
            image.PreserveAspect = true;
            // Lets clicks pass through the badge to what lies beneath.
            image.RaycastTarget = false;
            view.SetActive(false);
            widget._views.push_back({type, &view});
        }
    });
}

void ActorInfoWidget::PreInit(Engine::Transform& target) {
    _targetPoint = &target;
    // The handle tells whether the target still exists; TargetPoint checks it before using the
    // plain pointer and returns the origin once the target is gone.
    _targetObject = &target.gameObject();
}

glm::vec3 ActorInfoWidget::TargetPoint() const {
    return _targetObject && _targetPoint ? _targetPoint->Position() : glm::vec3(0.0f);
}

void ActorInfoWidget::HideAll() {
    for (auto& view : _views)
        if (view.View) view.View->SetActive(false);
}

void ActorInfoWidget::SetStatus(ActorStatusType status) {
    // Hiding first keeps at most one icon on. A status without an icon therefore leaves the badge
    // empty and logs an error.
    HideAll();
    if (status == ActorStatusType::None) return;
    for (auto& view : _views)
        if (view.Type == status) {
            if (view.View) view.View->SetActive(true);
            return;
        }
    Engine::Log::Error("[ActorInfoWidget] No icon for status {}", Engine::EnumName(status));
}

ActorStatusType ActorInfoWidget::Status() const {
    // Looks at each icon's own flag, so the status is still reported while a parent is inactive.
    for (const auto& view : _views)
        if (view.View && view.View->ActiveSelf()) return view.Type;
    return ActorStatusType::None;
}

}  // namespace Game::Runtime::Gameplay::Units
