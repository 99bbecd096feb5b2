/*
 * Builds and runs a sign that stands over a target in the world: a name board, with a counter
 * strip below it unless it is a caption. Build creates the parts and hands the widget pointers to
 * them; SetTarget and the text setters fill it in. On each update the target's point is projected
 * to the screen, and the Content child is switched off while that point is out of view.
 */
#include "stations/view/StationSignView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::Stations {

using UI::UiLook;
using Util::Extensions::UIExtensions;

namespace {
constexpr glm::vec2 BoardSize{250.0f, 62.0f};
constexpr glm::vec2 CaptionSize{230.0f, 92.0f};
constexpr glm::vec2 StripSize{120.0f, 44.0f};
// The blue of a platform name board, and the yellow of a building site's hoarding.
constexpr glm::vec4 BoardEdge{0.06f, 0.13f, 0.28f, 0.95f};
constexpr glm::vec4 BoardFace{0.13f, 0.38f, 0.74f, 1.0f};
constexpr glm::vec4 SiteFace{0.93f, 0.6f, 0.12f, 1.0f};
}  // namespace

StationSignView& StationSignView::Build(Engine::Ui::RectTransform& layer, const std::string& name, bool caption) {
    const glm::vec2 boardSize = caption ? CaptionSize : BoardSize;
    // A plain sign is 62 + 44 + 4 = 110 high, for the board, the strip and the gap; a caption is
    // just its board, 92.
    const float height = caption ? boardSize.y : boardSize.y + StripSize.y + 4.0f;
    // The pivot at the bottom: the board stands on its anchor like a sign on its post.
    auto& rect = UiLook::Rect(name, layer, {0.5f, 0.5f}, {0.5f, 0.0f}, {boardSize.x, height}, {0.0f, 0.0f});
    auto& content = UiLook::Fill("Content", rect);
    auto& board = UiLook::Rect("Board", content, {0.5f, 1.0f}, {0.5f, 1.0f}, boardSize, {0.0f, 0.0f});
    UiLook::AddPanel(board, "panel_rounded", BoardEdge).RaycastTarget = false;
    UiLook::AddPanel(UiLook::Fill("Face", board, 4.0f), "panel_rounded", caption ? SiteFace : BoardFace).RaycastTarget = false;
    auto& text = UiLook::AddLabel(board, "Name", "", UiLook::TextWidget, boardSize - glm::vec2(24.0f, 10.0f));
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = caption ? 28.0f : 30.0f;
    auto& widget = rect.gameObject().AddComponent<StationSignView>();
    widget._board = &board;
    widget._content = &content.gameObject();
    widget._signText = &text;
    // The board's offset once the strip is gone: -(110 - 62) = -48 for a plain sign and 0 for a
    // caption.
    widget._signTextPosition = {0.0f, -(height - boardSize.y), 0.0f};
    if (!caption) {
        auto& strip = UiLook::Rect("Delivered", content, {0.5f, 0.0f}, {0.5f, 0.0f}, StripSize, {0.0f, 0.0f});
        UiLook::AddPanel(strip, UiLook::PanelDark).RaycastTarget = false;
        auto& count = UiLook::AddLabel(strip, "Count", "", UiLook::TextHudLabel, StripSize - glm::vec2(16.0f, 6.0f));
        count.Settings.AutoSize = true;
        count.Settings.MaxSize = 26.0f;
        widget._bottom = &strip.gameObject();
        widget._bottomText = &count;
    }
    return widget;
}

void StationSignView::SetTarget(Engine::Transform& target) { _target = &target.gameObject(); }

void StationSignView::SetText(const std::string& text) {
    _signTextValue = text;
    if (_signText) _signText->SetText(text);
}

// The value is stored even when a caption has no strip to show it.
void StationSignView::SetBottomText(const std::string& text, bool animate) {
    _bottomTextValue = text;
    if (!_bottomText) return;
    _bottomText->SetText(text);
    if (!animate || !_bottom) return;
    // Ends a pop still running, so that two tweens do not fight over the strip's scale.
    UIExtensions::KillActive(_popTween);
    _popTween = UIExtensions::Pop(_bottom->transform(), 1.1f);
}

void StationSignView::SetActive(bool active) {
    if (active) {
        gameObject().SetActive(true);
        Show();
    } else {
        UIExtensions::KillActive(_tween);
        _isShown = false;
        gameObject().SetActive(false);
    }
}

void StationSignView::HideBottomText() {
    if (_bottom) _bottom->SetActive(false);
    // The board hangs from the top edge, so moving it down 48 sets its lower edge on the bottom,
    // where the strip was.
    if (_board) _board->SetAnchoredPosition({_signTextPosition.x, _signTextPosition.y});
}

bool StationSignView::IsOnScreen() const { return _content && _content->ActiveSelf(); }

// Reads the strip's own flag, so the answer stays true while Content is hidden off screen.
bool StationSignView::IsBottomTextShown() const { return _bottom && _bottom->ActiveSelf(); }

void StationSignView::OnUpdate() {
    BaseWidget::OnUpdate();
    // Only Content is switched below. If the root itself were switched off, this check would
    // return early and the sign could not bring itself back.
    if (!_cameraMain || !_content || !gameObject().ActiveInHierarchy()) return;
    const glm::vec2 size = Engine::Screen::Size();
    const glm::vec3 at = _cameraMain->WorldToScreenPoint(TargetPoint(), size);
    // A point behind the camera can still project to x and y within the screen, so z must be
    // positive too. Only the anchor point counts: on a 1920 wide screen a target at x 1930 hides
    // the sign, even if part of its board would reach into view.
    const bool onScreen = at.z > 0.0f && at.x >= 0.0f && at.x <= size.x && at.y >= 0.0f && at.y <= size.y;
    if (_content->ActiveSelf() != onScreen) _content->SetActive(onScreen);
}

glm::vec3 StationSignView::TargetPoint() const {
    const auto* target = _target.Get();
    // Falls back to the sign's own position when no target was set or the target has been
    // destroyed.
    return target ? target->transform().Position() : transform().Position();
}

void StationSignView::OnDestroy() {
    UIExtensions::KillActive(_popTween);
    BaseWidget::OnDestroy();
}

}  // namespace Game::Runtime::Gameplay::Stations
