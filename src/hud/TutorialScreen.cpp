/*
 * Builds the tutorial's overlay as a tree of UI objects and drives it: a click zone with
 * backgrounds, an animated finger, two messages and a dash marker. Build creates the tree, hands
 * its pieces over as _parts and leaves the screen inactive; the show and hide calls do nothing for
 * a piece that is absent. Click and hold animations run as one coroutine at a time, cancelled
 * through _animationRoutine, while Update types in the plain message. A raised element is moved in
 * the hierarchy, and the remembered one goes back on a reset or after the gray fade.
 */
#include "hud/TutorialScreen.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchHoleMask.h"
#include "platform/ui/UiSystem.h"
#include "ui/look/UiLook.h"
#include "ui/tutorial/SelectPathTutorArrow.h"
#include "ui/tutorial/TutorialMessageWipe.h"
#include "ui/tutorial/TutorialPointer.h"
#include "ui/tutorial/TutorialSprites.h"

#include <algorithm>

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {

constexpr glm::vec4 kDim{0.02f, 0.04f, 0.1f, 0.66f};
constexpr glm::vec4 kGray{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec2 kMessageSize{980.0f, 320.0f};
constexpr std::string_view kMessageCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?'\"-+%()/";

// Shared look of the message texts. They ignore raycasts, so a message lying over a button does
// not swallow its touch.
Engine::Ui::Text& MessageText(RectTransform& rect, std::string_view name) {
    auto& text = rect.gameObject().AddComponent<Engine::Ui::Text>();
    UiLook::ApplyText(text, UiLook::TextWindowTitle);
    text.Settings.FontSize = 60.0f;
    text.Settings.AlignX = Engine::TextAlignX::Center;
    text.Settings.AlignY = Engine::TextAlignY::Middle;
    text.Settings.Wrap = true;
    text.RaycastTarget = false;
    text.gameObject().SetName(std::string(name));
    return text;
}

// A full-size image under the parent. Its RaycastTarget is left as it is, unlike the rims and
// icons, which switch theirs off.
Engine::Ui::Image& Layer(RectTransform& parent, const char* name, glm::vec4 color) {
    auto& rect = UiLook::Fill(name, parent);
    auto& image = rect.gameObject().AddComponent<Engine::Ui::Image>();
    image.Color = color;
    return image;
}

// The 200 by 200 size is only a starting value for a zone. The rim is a child that fills the zone,
// so it follows when the zone is resized.
RectTransform& Zone(RectTransform& parent, const char* name, std::string_view rim, bool sliced) {
    auto& zone = UiLook::Rect(name, parent, {0.5f, 0.5f}, {200.0f, 200.0f});
    // The rim glows just outside the cut-out.
    auto& glow = UiLook::Fill("Rim", zone, -10.0f);
    auto& image = glow.gameObject().AddComponent<Engine::Ui::Image>();
    image.SetSprite(UiLook::Sprite(rim));
    // A sliced frame keeps its corners undistorted when the rectangle is stretched; the round ring
    // is drawn whole.
    if (sliced) {
        image.Type = Engine::Ui::ImageType::Sliced;
        image.BorderScale = 1.0f;
    }
    image.RaycastTarget = false;
    return zone;
}

}  // namespace

TutorialScreen& TutorialScreen::Build(RectTransform& hudRoot) {
    // The sprites are installed first because the zones and icons below take theirs by name while
    // being built.
    TutorialSprites::Install();
    auto& root = UiLook::Fill("TutorialScreen", hudRoot);
    auto& screen = root.gameObject().AddComponent<TutorialScreen>();
    Parts parts;
    auto& content = UiLook::Fill("Content", root);
    parts.Content = &content;

    // The click zone and its backgrounds.
    auto& zoneRoot = UiLook::Fill("ClickZone", content);
    auto& clickZone = zoneRoot.gameObject().AddComponent<ClickZoneController>();
    ClickZoneController::Parts zone;
    // Creation order sets the sibling order, and later siblings draw over earlier ones: the gray
    // layer lies lowest, the rims come above the dim layer, and the mask filter comes last.
    zone.GrayBackground = &Layer(zoneRoot, "GrayBackground", kGray);
    {
        auto& rect = UiLook::Fill("ClickZoneScreen", zoneRoot);
        auto& dim = rect.gameObject().AddComponent<Engine::Ui::TouchHoleMask>();
        dim.Color = kDim;
        // The dimming layer is only seen; it takes no part in raycasts.
        dim.RaycastTarget = false;
        zone.ClickZoneScreen = &dim;
    }
    // Both clear layers have zero alpha, so an element raised over them stands out without the
    // screen being darkened.
    zone.ClearBackground = &Layer(zoneRoot, "ClearBackground", glm::vec4(0.0f));
    zone.ClearBackgroundWithSafeArea = &Layer(zoneRoot, "ClearBackgroundWithSafeArea", glm::vec4(0.0f));
    zone.CircleZone = &Zone(zoneRoot, "CircleZone", TutorialSprites::Ring, false);
    zone.RectZone = &Zone(zoneRoot, "RectZone", TutorialSprites::Frame, true);
    zone.RoundedRectZone = &Zone(zoneRoot, "RoundedRectZone", TutorialSprites::Frame, true);
    {
        auto& rect = UiLook::Fill("MaskFilter", zoneRoot);
        auto& filter = rect.gameObject().AddComponent<Engine::Ui::TouchHoleMask>();
        filter.Color = glm::vec4(0.0f);
        zone.MaskFilterImage = &filter;
    }
    clickZone.SetParts(zone);
    parts.ClickZone = &clickZone;

    // The dash marker.
    {
        auto& dash = UiLook::Rect("Dash", content, {0.0f, 0.0f}, {120.0f, 120.0f});
        UiLook::AddIcon(dash, TutorialSprites::Dash).RaycastTarget = false;
        dash.gameObject().SetActive(false);
        parts.Dash = &dash.gameObject();
    }

    // The message, anchored above the bottom centre.
    {
        auto& rect = UiLook::Rect("Message", content, {0.5f, 0.0f}, {0.5f, 0.5f}, kMessageSize, {0.0f, 700.0f});
        parts.MsgText = &MessageText(rect, "Message");
        // The first messages come seconds into play, each typing itself in: their letters are
        // made now rather than in the frame a message starts.
        parts.MsgText->PrepareGlyphs(kMessageCharacters);
    }

    // The hold message: the coloured text with its gray copy in a clipping mask over it.
    {
        auto& area = UiLook::Rect("HoldMessage", content, {0.5f, 0.0f}, {0.5f, 0.5f}, kMessageSize, {0.0f, 700.0f});
        // The wipe component sits on the whole area, while the two texts and the mask are children
        // that it is handed below.
        auto& wipe = area.gameObject().AddComponent<TutorialMessageWipe>();
        auto& colourRect = UiLook::Fill("Text", area);
        auto& colour = MessageText(colourRect, "Text");
        colour.Color = glm::vec4(1.0f, 0.86f, 0.3f, 1.0f);
        // Created after the coloured text, the mask draws above it, so the gray copy covers the
        // colour wherever the mask still reaches.
        auto& maskRect = UiLook::Fill("Mask", area);
        maskRect.gameObject().AddComponent<Engine::Ui::RectMask>();
        auto& grayRect = UiLook::Fill("GrayText", maskRect);
        auto& gray = MessageText(grayRect, "GrayText");
        // The wipe needs the mask, the full area and both texts, since the two copies must carry
        // the same words and differ only in what is clipped.
        wipe.SetParts({&maskRect, &area, &colour, &gray});
        parts.MessageWipe = &wipe;
    }

    // The bottom arrow of route choices.
    {
        auto& arrowRoot = UiLook::Rect("SelectPathTutorArrow", content, {0.5f, 0.0f}, {140.0f, 140.0f});
        auto& arrow = UiLook::Fill("Arrow", arrowRoot);
        UiLook::AddIcon(arrow, TutorialSprites::Arrow).RaycastTarget = false;
        auto& selectPath = arrowRoot.gameObject().AddComponent<SelectPathTutorArrow>();
        // The root and the arrow inside it are passed separately, so the arrow can move within a
        // root that stays in place.
        selectPath.SetParts(arrowRoot, arrow);
        parts.SelectPathArrow = &selectPath;
    }

    // The finger: its tip at the pointer's origin, the hold ring under the tip, the figure of
    // eight beside it, and the caption below.
    {
        auto& pointerRect = UiLook::Rect("TutorialPointer", content, {0.5f, 0.0f}, {10.0f, 10.0f});
        auto& pointer = pointerRect.gameObject().AddComponent<TutorialPointer>();
        TutorialPointer::Parts p;
        auto& ring = UiLook::Rect("Circle", pointerRect, {0.5f, 0.5f}, {170.0f, 170.0f});
        p.CircleImage = &UiLook::AddIcon(ring, TutorialSprites::HoldRing);
        p.CircleImage->RaycastTarget = false;
        auto& finger = UiLook::Rect("Finger", pointerRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, 0.0f});
        // The pivot of (0.4, 0.85) puts the fingertip, not the picture's centre, on the pointer's
        // origin: in a 190-unit image that is 76 from the left and 161.5 from the bottom.
        auto& hand = UiLook::Rect("Hand", finger, {0.5f, 0.5f}, {0.4f, 0.85f}, {190.0f, 190.0f}, {0.0f, 0.0f});
        UiLook::AddIcon(hand, "ui/hand_open").RaycastTarget = false;
        p.PointerView = &finger;
        auto& infinity = UiLook::Rect("Infinity", pointerRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, 0.0f});
        auto& trail = UiLook::Rect("Trail", infinity, {0.5f, 0.5f}, {300.0f, 150.0f});
        UiLook::AddIcon(trail, TutorialSprites::Trail).RaycastTarget = false;
        auto& sweep = UiLook::Rect("Hand", infinity, {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, 0.0f});
        // The same pivot as the tapping hand, so the fingertip rather than the palm follows the
        // figure of eight.
        auto& sweepHand = UiLook::Rect("Image", sweep, {0.5f, 0.5f}, {0.4f, 0.85f}, {170.0f, 170.0f}, {0.0f, 0.0f});
        UiLook::AddIcon(sweepHand, "ui/hand_open").RaycastTarget = false;
        p.InfinityPointer = &infinity.gameObject();
        p.InfinityHand = &sweep;
        // With its pivot on the top edge, the caption hangs from 190 to 280 units below the
        // pointer's origin, clear of the hand.
        auto& caption = UiLook::Rect("Caption", pointerRect, {0.5f, 0.5f}, {0.5f, 1.0f}, {700.0f, 90.0f}, {0.0f, -190.0f});
        p.PointerMsg = &MessageText(caption, "Caption");
        // Overrides the 60 that MessageText sets, as the caption's box is only 90 units high.
        p.PointerMsg->Settings.FontSize = 46.0f;
        pointer.SetParts(p);
        parts.Pointer = &pointer;
    }

    // The parts go in before the object is switched off, so the screen is complete by the time
    // anything shows it.
    screen.SetParts(parts);
    root.gameObject().SetActive(false);
    return screen;
}

// Brings the overlay to an empty state: no pointer, no zone, no raised element and no text. A
// camera that is already set is kept.
void TutorialScreen::Init() {
    if (!_mainCamera) _mainCamera = Engine::Camera::Main();
    ResetAllAnimation();
    ClearMsg();
    ClearHoldMsg();
    HideDash();
}

// The pointer coroutine must not go on placing and showing the finger on a screen that is hidden;
// showing the screen again does not restart it.
void TutorialScreen::OnDisable() { StopRoutine(); }

void TutorialScreen::OnDestroy() { StopRoutine(); }

float TutorialScreen::Height() const {
    if (_parts.Content) return _parts.Content->Size().y;
    // Without content to measure, a portrait height of 1920 units is assumed, so offsets derived
    // from it stay usable.
    return 1920.0f;
}

// Measures how far a point lies above the content's bottom edge, in the content's own units. With
// the point at y 500, the bottom corner at y 100 and a scale of 0.5, the result is (500 - 100) /
// 0.5 = 800.
float TutorialScreen::BottomOffsetOf(glm::vec3 canvasPoint) const {
    if (!_parts.Content) return canvasPoint.y;
    const auto corners = _parts.Content->WorldCorners();  // bottom left first
    // The floor keeps the division finite when the canvas is scaled to zero.
    const float scale = std::max(_parts.Content->transform().LossyScale().y, 1e-6f);
    return (canvasPoint.y - corners[0].y) / scale;
}

// Clears everything a tutorial step may have left except the message texts and the dash, which
// have their own clear calls.
void TutorialScreen::ResetAllAnimation() {
    StopPointerAnimation();
    if (_parts.Pointer) {
        _parts.Pointer->Hide();
        _parts.Pointer->ClearMsg();
    }
    if (_parts.MessageWipe) _parts.MessageWipe->ResetWipe();
    // The raised element is returned before the click zone is hidden, because it is a child of one
    // of the zone's backgrounds and would vanish along with it.
    TryClearOverUIElement();
    if (_parts.ClickZone) _parts.ClickZone->Hide();
    if (_parts.SelectPathArrow) _parts.SelectPathArrow->Hide();
}

// Moves an element under another parent while keeping its place on screen. A negative index puts
// it last, which draws it on top of its new siblings.
void TutorialScreen::Reparent(Engine::Transform& element, Engine::Transform& parent, int siblingIndex) {
    auto* rect = element.gameObject().GetComponent<RectTransform>();
    auto* parentRect = parent.gameObject().GetComponent<RectTransform>();
    // The rectangle's own SetParent is used only when both sides have one; otherwise the plain
    // transform is moved.
    if (rect && parentRect) rect->SetParent(parentRect, true);
    else element.SetParent(&parent, true);
    // The index counts among the new parent's children, so it is applied after the move.
    if (siblingIndex >= 0) element.SetSiblingIndex(siblingIndex);
    else element.SetAsLastSibling();
}

// Puts the remembered element back under its old parent at its old place. The pointers are cleared
// afterwards, so a second call does nothing.
void TutorialScreen::TryClearOverUIElement() {
    if (!_movedElement) return;
    if (_movedElementParent) Reparent(*_movedElement, *_movedElementParent, _movedElementSibling);
    _movedElement = nullptr;
    _movedElementParent = nullptr;
}

// ---- pointer -----------------------------------------------------------------------------

void TutorialScreen::StopRoutine() {
    // Cancelling ends the coroutine at the wait it is in; dropping the source then marks that no
    // routine is held.
    if (_animationRoutine) _animationRoutine->Cancel();
    _animationRoutine.reset();
}

void TutorialScreen::StopPointerAnimation() {
    StopRoutine();
    // The looping routines also read this flag after each wait, so a stop holds even if the wait
    // itself has already finished.
    _isAnimationsStop = true;
}

void TutorialScreen::HidePointerOnly() {
    StopPointerAnimation();
    if (_parts.Pointer) _parts.Pointer->Hide();
}

// Replaces any running pointer animation. The caption is set even on an inactive screen, but the
// animation starts only on an active one.
void TutorialScreen::ShowClickPointer(glm::vec3 target, bool loop, const std::string& caption, bool isLocalPos,
                                      glm::vec3 scale, glm::vec3 rotation) {
    if (_parts.Pointer) _parts.Pointer->SetMessage(caption);
    // Must be lowered before the new routine runs, or a looping pointer would end after its first
    // round.
    _isAnimationsStop = false;
    StopRoutine();
    if (!IsActive()) return;
    StartRoutine(false, {target, loop, isLocalPos, scale, rotation});
}

void TutorialScreen::ShowHoldPointer(glm::vec3 target, bool loop, const std::string& caption) {
    if (_parts.Pointer) _parts.Pointer->SetMessage(caption);
    _isAnimationsStop = false;
    StopRoutine();
    if (!IsActive()) return;
    // The hold pointer takes a local target at normal scale and without rotation; only the click
    // pointer lets the caller choose these.
    StartRoutine(true, {target, loop, true, glm::vec3(1.0f), glm::vec3(0.0f)});
}

// The pointer plays the figure of eight itself, so no coroutine is started here; hiding first
// clears the tap or hold view.
void TutorialScreen::ShowInfinityPointer(glm::vec3 screenPoint) {
    if (!_parts.Pointer) return;
    _parts.Pointer->Hide();
    _parts.Pointer->PlayInfinityAnimation(screenPoint);
}

void TutorialScreen::StartRoutine(bool hold, PointerArgs args) {
    // The new source is linked to the component's lifetime token, so the routine ends on an
    // explicit stop and also when the screen is destroyed.
    _animationRoutine.emplace(
        Engine::CancellationTokenSource::CreateLinked({Engine::Async::LifetimeToken(*this)}));
    const auto token = _animationRoutine->Token();
    (hold ? HoldPointerProcess(this, args, token) : ClickPointerProcess(this, args, token)).Forget();
}

// Expects a pointer to exist; both routines check for one before calling. A local target uses only
// x and y and ignores z.
void TutorialScreen::PlacePointer(const PointerArgs& args) {
    auto* pointer = _parts.Pointer;
    if (args.IsLocal) pointer->PointerSetScreenLocalPosition(args.Target.x, args.Target.y);
    else pointer->PointerSetScreenPosition(args.Target);
}

// One click every 0.7 s while looping; a routine that is replaced or stopped ends at its next wait.
Engine::Task<void> TutorialScreen::ClickPointerProcess(TutorialScreen* self, PointerArgs args, Engine::CancellationToken token) {
    while (true) {
        auto* pointer = self->_parts.Pointer;
        if (!pointer) co_return;
        // Hidden while it moves, so the finger does not appear at its old place for a moment
        // before the next click.
        pointer->Hide();
        self->PlacePointer(args);
        pointer->Show();
        pointer->PlayClick(ClickDuration, args.Scale, args.Rotation);
        co_await Engine::Async::Delay(ClickRepeat, token);
        // Checked after the wait, so a single click still gets its full time before the routine
        // ends.
        if (!args.Loop || self->_isAnimationsStop) co_return;
    }
}

// Each round waits HoldLead with the finger hidden, then shows the hold for HoldRepeat and hides
// it again, so a loop repeats every HoldLead + HoldRepeat.
Engine::Task<void> TutorialScreen::HoldPointerProcess(TutorialScreen* self, PointerArgs args, Engine::CancellationToken token) {
    while (true) {
        auto* pointer = self->_parts.Pointer;
        if (!pointer) co_return;
        pointer->Hide();
        self->PlacePointer(args);
        // A cancel during this wait ends the routine before the finger is shown.
        co_await Engine::Async::Delay(HoldLead, token);
        pointer->Show();
        pointer->PlayHold(HoldDuration);
        co_await Engine::Async::Delay(HoldRepeat, token);
        // The finger is hidden before the loop test, so a hold that plays once leaves nothing
        // behind on screen.
        pointer->Hide();
        if (!args.Loop || self->_isAnimationsStop) co_return;
    }
}

// ---- click zone and backgrounds ------------------------------------------------------------

glm::vec3 TutorialScreen::WorldToOverlay(glm::vec3 world) const {
    // Works before Init has stored a camera by asking for the main one; with no camera at all the
    // point comes back unchanged.
    Engine::Camera* camera = _mainCamera ? _mainCamera : Engine::Camera::Main();
    if (!camera) return world;
    const glm::vec3 screen = camera->WorldToScreenPoint(world, Engine::Screen::Size());
    // Two steps are needed: the camera gives screen pixels, and the UI system turns those into the
    // canvas's world space. Depth is dropped, as the overlay is flat.
    const glm::vec2 canvas = Engine::Ui::ScreenToWorld({screen.x, screen.y});
    return {canvas.x, canvas.y, 0.0f};
}

void TutorialScreen::ShowClickZone(glm::vec3 position, TypeZone type, glm::vec2 size, bool isHidePrevious,
                                   bool isConvertToScreenPoint) {
    if (!_parts.ClickZone) return;
    // For a target in the game world the caller asks for conversion; a UI element's position is
    // already in canvas space and goes through as it is.
    if (isConvertToScreenPoint) position = WorldToOverlay(position);
    _parts.ClickZone->ShowZone(position, type, size, isHidePrevious);
}

void TutorialScreen::HideClickZone() {
    if (_parts.ClickZone) _parts.ClickZone->Hide();
}

void TutorialScreen::ShowDimBackground() {
    if (_parts.ClickZone) _parts.ClickZone->SetActiveGrayBackground(true);
}

// Fades the gray layer out and only then returns the raised element, so that it stays on top until
// the gray is gone.
void TutorialScreen::FadeGrayBackground() {
    if (!_parts.ClickZone) return;
    // The fade outlasts this call, so the callback reaches the screen through a handle that turns
    // null if the screen is destroyed.
    Engine::Handle<TutorialScreen> self(this);
    _parts.ClickZone->FadeOutGrayBackground(GrayFadeDuration, [self] {
        if (auto* screen = self.Get()) screen->TryClearOverUIElement();
    });
}

// Moves an element under a background so that it draws above it. With remember set, its old place
// is noted for TryClearOverUIElement; without it, returning the element is left to the caller.
void TutorialScreen::RaiseOver(Engine::Transform& background, Engine::Transform* element, bool remember) {
    if (!element) return;
    if (remember) {
        // Only one element is put back; a second one raised before a reset makes it forget the first.
        _movedElement = element;
        // Parent and index are read before the move, since afterwards they would describe the
        // background.
        _movedElementParent = element->Parent();
        _movedElementSibling = element->GetSiblingIndex();
    }
    Reparent(*element, background);
}

void TutorialScreen::ShowUIElementOverGrayBackground(Engine::Transform* element) {
    if (!element || !_parts.ClickZone) return;
    // The background is switched on first, because an element moved under an inactive parent would
    // disappear.
    _parts.ClickZone->SetActiveGrayBackground(true);
    RaiseOver(_parts.ClickZone->GrayBackground(), element, true);
}

void TutorialScreen::ShowUIElementOverClickZoneScreen(Engine::Transform* element) {
    if (!element || !_parts.ClickZone) return;
    _parts.ClickZone->SetActiveZoneScreenBackground(true);
    RaiseOver(_parts.ClickZone->ClickZoneScreen(), element, true);
}

void TutorialScreen::ShowUIElementOverClearBackground(Engine::Transform* element) {
    if (!element || !_parts.ClickZone) return;
    _parts.ClickZone->SetActiveClearBackground(true);
    // Not remembered, so neither a reset nor the gray fade moves this element back; the caller
    // does that through Reparent.
    RaiseOver(_parts.ClickZone->ClearBackgroundTransform(), element, false);
}

void TutorialScreen::ShowUIElementOverClearBackgroundWithSafeArea(Engine::Transform& element) {
    if (!_parts.ClickZone) return;
    _parts.ClickZone->SetActiveClearBackgroundWithSafeArea(true);
    RaiseOver(_parts.ClickZone->ClearBackgroundTransformWithSafeArea(), &element, false);
}

// Finds the element now standing over a background by looking at the hierarchy, so it also sees
// elements that were not remembered. The clear layers are asked before the gray and dim ones, and
// the last child wins as the topmost.
Engine::Transform* TutorialScreen::RaisedElement() const {
    if (!_parts.ClickZone) return nullptr;
    for (Engine::Transform* background :
         {&_parts.ClickZone->ClearBackgroundTransform(), &_parts.ClickZone->ClearBackgroundTransformWithSafeArea(),
          &_parts.ClickZone->GrayBackground(), &_parts.ClickZone->ClickZoneScreen()})
        if (background->gameObject().ActiveInHierarchy() && background->ChildCount() > 0)
            return background->GetChild(background->ChildCount() - 1);
    return nullptr;
}

bool TutorialScreen::IsClickZoneShown() const { return _parts.ClickZone && _parts.ClickZone->IsZoneShown(); }

std::optional<glm::vec4> TutorialScreen::ClickZoneScreenRect() const {
    return _parts.ClickZone ? _parts.ClickZone->ActiveZoneScreenRect() : std::nullopt;
}

bool TutorialScreen::IsTouchBlocked(glm::vec2 screenPoint) const {
    // An inactive overlay blocks nothing, so touches go on to the screens below.
    if (!IsActive() || !_parts.ClickZone) return false;
    // The raycast finds what the finger would hit first, and the click zone decides whether that
    // hit counts as blocked.
    return _parts.ClickZone->IsBlocking(Engine::Ui::UiSystem::Raycast(screenPoint));
}

// ---- messages ------------------------------------------------------------------------------

void TutorialScreen::PlaceMessage(RectTransform& rect, float bottomOffset) {
    // Zero or a negative offset means the default, a quarter of the height: 1920 gives 480 units
    // above the bottom.
    if (bottomOffset <= 0.0f) bottomOffset = Height() * 0.25f;
    // The offset is measured from the bottom centre to the middle of the text box, so a tall
    // message reaches below it by half its height.
    rect.SetAnchor({0.5f, 0.0f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, bottomOffset});
}

void TutorialScreen::SetMsg(const std::string& text, float bottomScreenPixelOffset) {
    auto* msg = _parts.MsgText;
    if (!msg) return;
    msg->SetText(text);
    // The message types itself in.
    _typed = 0.0f;
    // A limit of 0 hides the whole text until Update reveals it; -1 means no limit, used for an
    // empty text that has nothing to type.
    msg->MaxVisibleCharacters = text.empty() ? -1 : 0;
    // A wipe left part way by an earlier hold message starts over.
    if (_parts.MessageWipe) _parts.MessageWipe->ResetWipe();
    if (auto* rect = msg->gameObject().GetComponent<RectTransform>()) PlaceMessage(*rect, bottomScreenPixelOffset);
}

void TutorialScreen::SetHoldMsg(const std::string& text, float bottomScreenPixelOffset) {
    auto* wipe = _parts.MessageWipe;
    if (!wipe) return;
    wipe->SetText(text);
    wipe->ResetWipe();
    if (auto* rect = wipe->Rect()) PlaceMessage(*rect, bottomScreenPixelOffset);
    // Measured last, once the text is set and placed, so the wipe works with the size of the new
    // words.
    wipe->CacheTextSize();
}

void TutorialScreen::SetHoldProgress(float value) {
    if (_parts.MessageWipe) _parts.MessageWipe->SetProgress(value);
}

void TutorialScreen::ClearMsg() {
    if (_parts.MsgText) {
        _parts.MsgText->SetText({});
        // Removing the limit also stops Update from typing on.
        _parts.MsgText->MaxVisibleCharacters = -1;
    }
}

void TutorialScreen::ClearHoldMsg() {
    if (_parts.MessageWipe) _parts.MessageWipe->SetText({});
}

const std::string& TutorialScreen::Message() const {
    // The method returns a reference, so the empty result must outlive the call; a static string
    // does.
    static const std::string none;
    return _parts.MsgText ? _parts.MsgText->GetText() : none;
}

const std::string& TutorialScreen::HoldMessage() const {
    static const std::string none;
    auto* text = _parts.MessageWipe ? _parts.MessageWipe->Text() : nullptr;
    return text ? text->GetText() : none;
}

// Reveals the message a few letters at a time. The elapsed share is kept as a fraction, so slow
// typing is not lost to rounding: 2.9 shows two letters, and the next frame that passes 3 shows
// the third.
void TutorialScreen::Update() {
    auto* msg = _parts.MsgText;
    if (!msg || msg->MaxVisibleCharacters < 0) return;
    // Unscaled time keeps the message typing while the game itself is slowed or paused.
    _typed += Engine::Time::UnscaledDeltaTime() * TypingCharactersPerSecond;
    const int shown = static_cast<int>(_typed);
    // Lifting the limit at the end marks typing as finished, so later frames return at once.
    if (shown >= msg->CharacterCount()) msg->MaxVisibleCharacters = -1;
    else msg->MaxVisibleCharacters = shown;
}

// ---- dash ----------------------------------------------------------------------------------

void TutorialScreen::ShowDash(glm::vec2 screenPoint) {
    if (!_parts.Dash) return;
    // The marker is placed before it is switched on, so it never shows at its previous point.
    _parts.Dash->transform().SetPosition({screenPoint.x, screenPoint.y, 0.0f});
    _parts.Dash->SetActive(true);
}

void TutorialScreen::HideDash() {
    if (_parts.Dash) _parts.Dash->SetActive(false);
}

// Asks the hierarchy rather than the marker alone, so a dash on a hidden tutorial screen does not
// count as shown.
bool TutorialScreen::IsDashShown() const { return _parts.Dash && _parts.Dash->ActiveInHierarchy(); }

}  // namespace Game::Runtime::UI
