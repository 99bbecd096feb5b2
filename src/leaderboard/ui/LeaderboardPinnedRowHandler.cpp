/*
 * Decides whether the pinned copy of a row is shown, and at which edge of the list. Scroll events
 * and LateUpdate both lead to Evaluate, which measures how much of the followed row can be seen
 * and then calls ShowAt or Hide. These two place the pinned row and have Reserve shrink or restore
 * the viewport to make room for it. SetParts has to come first, because it records the viewport's
 * full-size offsets on which Reserve builds.
 */
#include "leaderboard/ui/LeaderboardPinnedRowHandler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "leaderboard/ui/LeaderboardRankView.h"

#include <algorithm>

namespace Game::Runtime::UI {

void LeaderboardPinnedRowHandler::SetParts(Engine::Ui::ScrollRect& scroll, Engine::Ui::RectTransform& viewport,
                                           Engine::Ui::RectTransform& content, Engine::Ui::RectTransform& pinnedRoot,
                                           LeaderboardRankView& pinnedRow) {
    _scrollRect = &scroll;
    _viewport = &viewport;
    _content = &content;
    _pinnedRoot = &pinnedRoot;
    _pinnedRow = &pinnedRow;
    // Taken while nothing is pinned. Calling this with a row pinned would record the shrunken
    // viewport as the full one.
    _baseOffsetMin = viewport.OffsetMin();
    _baseOffsetMax = viewport.OffsetMax();
    pinnedRoot.gameObject().SetActive(false);
}

void LeaderboardPinnedRowHandler::Awake() {
    if (_scrollRect && !_content) _content = _scrollRect->Content;
}

// Without a scroll rect there is no subscription, so the parts must be set before the component is
// enabled. The position is read first, so the first event has something to compare with.
void LeaderboardPinnedRowHandler::OnEnable() {
    if (!_scrollRect) return;
    _prevNormalizedY = _scrollRect->VerticalNormalizedPosition();
    _scrollSubscription = _scrollRect->OnValueChanged.Subscribe([this](glm::vec2 position) {
        // The normalized position is 1 at the top of the list, so a growing value means scrolling
        // up.
        _scrollUp = position.y > _prevNormalizedY;
        _prevNormalizedY = position.y;
        Evaluate();
    });
}

void LeaderboardPinnedRowHandler::OnDisable() { _scrollSubscription.Reset(); }

// The row can move without a scroll event, for example when the layout changes, so it is measured
// again each frame while one is followed.
void LeaderboardPinnedRowHandler::LateUpdate() {
    if (_target) Evaluate();
}

void LeaderboardPinnedRowHandler::TrackRow(Engine::Ui::RectTransform& row) {
    _forcedVisible = false;
    _target = &row;
    Evaluate();
}

void LeaderboardPinnedRowHandler::ForceVisible() {
    _forcedVisible = true;
    // With no target, LateUpdate has nothing to evaluate and can't hide the row again.
    _target = nullptr;
    ShowAt(PinEdge::Bottom);
}

void LeaderboardPinnedRowHandler::Clear() {
    _forcedVisible = false;
    _target = nullptr;
    Hide();
}

void LeaderboardPinnedRowHandler::Evaluate() {
    if (_forcedVisible || !_target || !_viewport) return;
    const auto row = _target->WorldCorners();
    const float rowBottom = row[0].y, rowTop = row[1].y;
    const float rowHeight = rowTop - rowBottom;
    // A row without height has no visible share to work out, and would cause a division by zero
    // below.
    if (rowHeight <= 0.0f) {
        Hide();
        return;
    }
    const auto view = _viewport->WorldCorners();
    const float viewBottom = view[0].y, viewTop = view[1].y;
    // Converts the handler's heights from the viewport's local units to the world units of the
    // corners. A viewport 800 high that spans 400 in the world gives 0.5.
    const float scale = _viewport->Size().y > 0.0f ? (viewTop - viewBottom) / _viewport->Size().y : 1.0f;
    const bool above = rowTop > viewTop;
    // True when scrolling in the direction that brings the row into view. A row that doesn't stick
    // out above the top is treated as belonging to the bottom edge, even when fully visible.
    const bool toward = (above && _scrollUp) || (!above && !_scrollUp);
    float bandBottom = viewBottom, bandTop = viewTop;
    if (above) {
        const float reserve = toward ? _reserveTopToward : _reserveTopAway;
        // Moves the band's edge outward by the pinned height less the reserve. At scale 1, a
        // height of 100 and a reserve of 30 count 70 units beyond the viewport as visible.
        bandTop = viewTop + scale * (_pinnedHeight - reserve);
    } else {
        const float reserve = toward ? _reserveBottomToward : _reserveBottomAway;
        bandBottom = viewBottom + scale * (reserve - _pinnedHeight);
    }
    // The share of the row inside the band: 30 of 100 units gives 0.3, and a row wholly outside
    // gives 0.
    const float visible = std::max(0.0f, std::min(rowTop, bandTop) - std::max(rowBottom, bandBottom)) / rowHeight;
    // On the way in, the pinned copy gives way once more than 1% of the row shows; on the way out,
    // the edge's own threshold decides.
    const float threshold = toward ? 0.01f : (above ? _thresholdTop : _thresholdBottom);
    if (visible > threshold)
        Hide();
    else
        ShowAt(above ? PinEdge::Top : PinEdge::Bottom);
}

void LeaderboardPinnedRowHandler::SetPinnedVisible(bool visible) {
    if (_pinnedRoot && _pinnedRoot->gameObject().ActiveSelf() != visible) _pinnedRoot->gameObject().SetActive(visible);
    _isShown = visible;
}

void LeaderboardPinnedRowHandler::ShowAt(PinEdge edge) {
    // Evaluate may call this each frame, so the placing is done just when the edge changes or the
    // row was hidden.
    if (edge != _edge || !_isShown) {
        const float y = edge == PinEdge::Top ? 1.0f : 0.0f;
        if (_pinnedRoot) {
            _pinnedRoot->SetAnchorMin({_pinnedRoot->AnchorMin().x, y});
            _pinnedRoot->SetAnchorMax({_pinnedRoot->AnchorMax().x, y});
            // The pivot matches the anchor, so at offset 0 the row hangs down from the top edge or
            // stands on the bottom one instead of straddling it.
            _pinnedRoot->SetPivot({_pinnedRoot->Pivot().x, y});
            _pinnedRoot->SetAnchoredY(0.0f);
        }
        if (_pinnedRow) {
            auto& rect = _pinnedRow->Rect();
            rect.SetAnchorMin({rect.AnchorMin().x, y});
            rect.SetAnchorMax({rect.AnchorMax().x, y});
            rect.SetPivot({rect.Pivot().x, y});
            rect.SetAnchoredY(0.0f);
        }
        _placedTop = edge == PinEdge::Top;
        Reserve(edge);
    }
    SetPinnedVisible(true);
}

void LeaderboardPinnedRowHandler::Hide() {
    // Skipped when nothing is reserved, so repeated calls don't keep resetting the viewport.
    if (_edge != PinEdge::None) Reserve(PinEdge::None);
    SetPinnedVisible(false);
}

void LeaderboardPinnedRowHandler::Reserve(PinEdge edge) {
    _edge = edge;
    if (!_viewport) return;
    // The list stays where it was on screen while the viewport changes under it.
    const glm::vec3 contentAt = _content ? _content->transform().Position() : glm::vec3(0.0f);
    // Starts from the recorded offsets and not the current ones, so going straight from top to
    // bottom gives the top strip back and reservations don't add up. With base offsets of 0 and a
    // height of 120, the top edge gets -120 or the bottom edge 120.
    glm::vec2 offsetMin = _baseOffsetMin, offsetMax = _baseOffsetMax;
    if (edge == PinEdge::Top) offsetMax.y -= _pinnedHeight;
    if (edge == PinEdge::Bottom) offsetMin.y += _pinnedHeight;
    _viewport->SetOffsets(offsetMin, offsetMax);
    if (_content) _content->transform().SetPosition(contentAt);
}

}  // namespace Game::Runtime::UI
