/*
 * Paints a crowd badge in code and shows it as a widget that shakes over a world position.
 * Template describes the object tree, with the sprite painted through the default atlas under one
 * name. After creation PreInit must be called to set the position, start the endless shake and
 * begin the short delay after which Update reveals the icon. Reclaim ends the widget; it and
 * OnDestroy share a flag, so listeners hear of the end once, whichever comes first.
 */
#include "quests/ui/QuestZoneWidget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/text/SpriteAtlas.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/look/UiPainter.h"

namespace Game::Runtime::Gameplay::Quests {

namespace {

using glm::vec2;
using glm::vec4;
using ::Game::Runtime::UI::UiPainter;

constexpr const char* SpriteName = "quest_zone/passengers";

// An orange badge with a pin, three white figures waiting on it.
Engine::Image Paint() {
    // The shapes below are in pixels of this square, with y growing downwards: the pin's tip is at
    // y 110, near the bottom edge.
    constexpr int N = 112;
    UiPainter p(N, N);
    const vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    const vec4 rim{0.55f, 0.22f, 0.05f, 1.0f};
    p.Fill([](vec2 q) { return UiPainter::Polygon(q, {{40.0f, 86.0f}, {72.0f, 86.0f}, {56.0f, 110.0f}}); }, white);
    // The white disc has radius 50 and the orange one 44, which leaves a white ring 6 pixels wide.
    p.Fill([](vec2 q) { return UiPainter::Circle(q, {56.0f, 52.0f}, 50.0f); }, white);
    p.FillGradient([](vec2 q) { return UiPainter::Circle(q, {56.0f, 52.0f}, 44.0f); }, {1.0f, 0.70f, 0.20f, 1.0f},
                   {0.96f, 0.42f, 0.08f, 1.0f}, 8.0f, 96.0f);
    p.Stroke([](vec2 q) { return UiPainter::Circle(q, {56.0f, 52.0f}, 44.0f); }, 2.0f, rim);
    struct Figure {
        float X, Y, S;
    };
    // The two smaller side figures come first, so the full-size middle one is painted over them.
    for (const Figure f : {Figure{34.0f, 56.0f, 0.8f}, Figure{78.0f, 56.0f, 0.8f}, Figure{56.0f, 52.0f, 1.0f}}) {
        // Each shape is filled in the rim colour and then, slightly smaller, in white. The
        // difference is the outline: 9 - 7 = 2 pixels at full size, 1.6 at scale 0.8.
        p.Fill([f](vec2 q) { return UiPainter::Circle(q, {f.X, f.Y - 16.0f * f.S}, 9.0f * f.S); }, rim);
        p.Fill([f](vec2 q) { return UiPainter::Circle(q, {f.X, f.Y - 16.0f * f.S}, 7.0f * f.S); }, white);
        p.Fill([f](vec2 q) {
            return UiPainter::RoundedBox(q, {f.X - 12.0f * f.S, f.Y - 4.0f * f.S}, {f.X + 12.0f * f.S, f.Y + 22.0f * f.S},
                                         9.0f * f.S);
        }, rim);
        p.Fill([f](vec2 q) {
            return UiPainter::RoundedBox(q, {f.X - 10.0f * f.S, f.Y - 2.0f * f.S}, {f.X + 10.0f * f.S, f.Y + 20.0f * f.S},
                                         8.0f * f.S);
        }, white);
    }
    return p.Finish();
}

// Registers the painter with the atlas on the first call and looks the sprite up by name on every
// call.
const Engine::Sprite* Icon() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        Engine::SpriteAtlas::Default().AddPainted([] { Engine::SpriteAtlas::Default().Add(Paint(), SpriteName); });
    }
    return Engine::SpriteAtlas::Default().Find(SpriteName);
}

}  // namespace

Engine::ObjectTemplate QuestZoneWidget::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetSizeDelta({IconSize, IconSize});
        // The pivot at the bottom centre makes the badge stand on its point instead of being
        // centred on it.
        rect.SetPivot({0.5f, 0.0f});
        auto& view = Engine::GameObject::Create("View", &root.transform());
        auto& viewRect = view.AddComponent<Engine::Ui::RectTransform>();
        // Stretched over the root with no extra size, so the view follows the root's size. The
        // shake turns this child and leaves the root's own rotation alone.
        viewRect.SetAnchorMin({0.0f, 0.0f});
        viewRect.SetAnchorMax({1.0f, 1.0f});
        viewRect.SetSizeDelta({0.0f, 0.0f});
        // It rattles about the pin's tip.
        viewRect.SetPivot({0.5f, 0.0f});
        auto& icon = Engine::GameObject::Create("Icon", &view.transform());
        auto& iconRect = icon.AddComponent<Engine::Ui::RectTransform>();
        iconRect.SetAnchorMin({0.0f, 0.0f});
        iconRect.SetAnchorMax({1.0f, 1.0f});
        iconRect.SetSizeDelta({0.0f, 0.0f});
        auto& image = icon.AddComponent<Engine::Ui::Image>();
        image.SetSprite(Icon());
        image.PreserveAspect = true;
        image.RaycastTarget = false;
        auto& widget = root.AddComponent<QuestZoneWidget>();
        widget._view = &view.transform();
        widget._icon = &image;
    });
}

void QuestZoneWidget::PreInit(const glm::vec3& targetPosition) {
    _targetPosition = targetPosition;
    if (_icon) _icon->SetEnabled(false);
    // A repeated PreInit must stop the earlier loop first, or two shakes would turn the same view.
    if (_sec) _sec->Kill();
    _sec = Engine::Tween::NewSequence();
    if (_view) _sec->Append(Engine::TweenShortcuts::ShakeRotation(*_view, {0.0f, 0.0f, 15.0f}, ShakeTime, 10, 90.0f, true));
    _sec->AppendInterval(RestTime);
    // One round is 2 s of shaking and 0.7 s of rest, 2.7 s in all, repeated without end until the
    // sequence is killed.
    _sec->SetLoops(-1);
    _sec->SetLink(gameObject());
    _iconDelay = IconDelay;
}

void QuestZoneWidget::ShowWithDelay() {
    if (_icon) _icon->SetEnabled(false);
    // Starts the delay over, so a second call within it puts the icon off again. The shake runs on
    // meanwhile.
    _iconDelay = IconDelay;
}

bool QuestZoneWidget::IsIconShown() const { return _icon && _icon->Enabled(); }

void QuestZoneWidget::Update() {
    // A negative delay means nothing is pending. With frames of 0.04 s, 0.1 falls to 0.06, 0.02
    // and -0.02; the icon then appears and the delay is set to -1.
    if (_iconDelay < 0.0f) return;
    _iconDelay -= Engine::Time::DeltaTime();
    if (_iconDelay > 0.0f) return;
    _iconDelay = -1.0f;
    if (_icon) _icon->SetEnabled(true);
}

void QuestZoneWidget::Reclaim() {
    if (_reclaimed) return;
    // Set before the event, so a listener that calls Reclaim again returns at once, and the
    // OnDestroy that follows does not report a second time. The event comes before Destroy so that
    // listeners still receive a whole widget.
    _reclaimed = true;
    OnReclaimEvent.Invoke(*this);
    if (_sec) _sec->Kill();
    Engine::GameObject::Destroy(&gameObject());
}

void QuestZoneWidget::OnDestroy() {
    if (_sec) _sec->Kill();
    // Destroyed some other way (the scene ends): the screen lets go of it all the same.
    if (!_reclaimed) {
        _reclaimed = true;
        OnReclaimEvent.Invoke(*this);
    }
    BaseWidget::OnDestroy();
}

}  // namespace Game::Runtime::Gameplay::Quests
