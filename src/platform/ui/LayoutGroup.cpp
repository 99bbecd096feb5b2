/*
 * Measures elements and places a group's children in a row, a column or a grid. Measuring
 * recurses: a linear group's preferred size comes from PreferredSizeOf on its children, which asks
 * a nested group for its own. Arranging takes the group's current size as given and writes the
 * child rects through Place. Both paths refill the group's one child list, so a reference to it
 * holds only until the next LayoutChildren call on the same group.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

// Later sources override earlier ones on each axis: current size, then an enabled group or else
// the graphics, then the layout element. With a width of 80, a graphic asking for 120,
// PreferredWidth 60 and MinWidth 90, the result goes 80, 120, 60 and ends at 90.
glm::vec2 LayoutGroup::PreferredSizeOf(const RectTransform& element) {
    const UiParts& parts = element.Parts();
    glm::vec2 out = element.Size();
    // -1 means nothing has answered for that axis, so the current size stands.
    glm::vec2 own(-1.0f);
    if (auto* group = parts.Group; group && group->Enabled()) {
        own = group->Preferred();
    } else {
        for (auto* g : parts.Graphics) {
            if (!g->Enabled()) continue;
            const glm::vec2 p = g->PreferredSize();
            own = glm::max(own, p);
        }
    }
    if (own.x >= 0.0f) out.x = own.x;
    if (own.y >= 0.0f) out.y = own.y;
    if (auto* le = parts.Element) {
        if (le->PreferredWidth >= 0.0f) out.x = le->PreferredWidth;
        if (le->PreferredHeight >= 0.0f) out.y = le->PreferredHeight;
        if (le->MinWidth >= 0.0f) out.x = std::max(out.x, le->MinWidth);
        if (le->MinHeight >= 0.0f) out.y = std::max(out.y, le->MinHeight);
    }
    return out;
}

// Without a layout element the minimum is zero, so a fitter set to MinSize collapses that axis.
glm::vec2 LayoutGroup::MinSizeOf(const RectTransform& element) {
    glm::vec2 out(0.0f);
    if (auto* le = element.Parts().Element) {
        if (le->MinWidth >= 0.0f) out.x = le->MinWidth;
        if (le->MinHeight >= 0.0f) out.y = le->MinHeight;
    }
    return out;
}

glm::vec2 LayoutGroup::FlexibleOf(const RectTransform& element) {
    glm::vec2 out(0.0f);
    if (auto* le = element.Parts().Element) {
        if (le->FlexibleWidth > 0.0f) out.x = le->FlexibleWidth;
        if (le->FlexibleHeight > 0.0f) out.y = le->FlexibleHeight;
    }
    return out;
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    auto& out = _layoutChildren;
    out.clear();
    auto take = [&out](RectTransform* rt) {
        // Only the child's own switch counts, so a group under an inactive parent still measures
        // its children.
        if (!rt->gameObject().ActiveSelf()) return;
        if (auto* le = rt->Parts().Element; le && le->IgnoreLayout) return;
        out.push_back(rt);
    };
    if (auto* self = gameObject().GetComponent<RectTransform>()) {
        for (RectTransform* rt : self->ChildRects()) take(rt);
    } else {
        for (Transform* t : transform().Children())
            if (auto* rt = t->gameObject().GetComponent<RectTransform>()) take(rt);
    }
    return out;
}

// Relies on the enum running row by row in threes: MiddleRight is 5, giving 5 % 3 = 2 and 5 / 3 =
// 1, so (1.0, 0.5).
glm::vec2 LayoutGroup::AlignmentFraction() const {
    const int i = static_cast<int>(ChildAlignment);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// Both anchors sit on one point, so the size delta is the size itself. The anchored position
// locates the pivot with y up, hence the sign flip: top left (10, 20), size (100, 40) and a
// centred pivot give (60, -40).
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
    child.SetAnchorMin(glm::vec2(0.0f, 1.0f));
    child.SetAnchorMax(glm::vec2(0.0f, 1.0f));
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + size.x * child.Pivot().x, -(topLeft.y + size.y * (1.0f - child.Pivot().y))});
}

void LinearLayoutGroup::Arrange() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const auto& children = LayoutChildren();
    const glm::vec2 size = self->Size();
    const glm::vec2 inner{size.x - Pad.Left - Pad.Right, size.y - Pad.Top - Pad.Bottom};
    const bool controlMain = _vertical ? ControlHeight : ControlWidth;
    const bool controlCross = _vertical ? ControlWidth : ControlHeight;
    const bool expandMain = _vertical ? ForceExpandHeight : ForceExpandWidth;
    const bool expandCross = _vertical ? ForceExpandWidth : ForceExpandHeight;

    auto& sizes = _sizes;
    auto& weights = _weights;
    sizes.clear();
    weights.clear();
    float total = 0.0f, weightSum = 0.0f;
    for (auto* c : children) {
        const glm::vec2 pref = PreferredSizeOf(*c);
        const glm::vec2 flex = FlexibleOf(*c);
        glm::vec2 s = c->Size();
        if (controlMain) s[main] = pref[main];
        // Across the stacking direction there is nothing to share, so a stretching child takes the
        // whole inner extent.
        if (controlCross) s[cross] = (expandCross || flex[cross] > 0.0f) ? inner[cross] : pref[cross];
        // Sizes the group does not control get no weight and so no share of the spare room; forced
        // expansion counts each child as at least 1.
        const float w = controlMain ? (expandMain ? std::max(flex[main], 1.0f) : flex[main]) : 0.0f;
        sizes.push_back(s);
        weights.push_back(w);
        total += s[main];
        weightSum += w;
    }
    // The count is unsigned, so taking 1 from an empty list would wrap to a huge value.
    if (!children.empty()) total += Spacing * static_cast<float>(children.size() - 1);
    const float extra = inner[main] - total;
    // Spare room is split by weight: 300 inside, children of 100 and 50 and a spacing of 10 leave
    // 140, which weights 1 and 3 split into 35 and 105. When the children are too long nothing
    // shrinks; they run past the far edge.
    if (extra > 0.0f && weightSum > 0.0f) {
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i][main] += extra * weights[i] / weightSum;
        total = inner[main];
    }
    const glm::vec2 align = AlignmentFraction();
    float cursor = (_vertical ? Pad.Top : Pad.Left) + std::max(0.0f, inner[main] - total) * align[main];
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft;
        topLeft[main] = cursor;
        // Not clamped, unlike the main axis: a centred child of 140 in 100 starts 20 before the
        // padding edge and overhangs equally on both sides.
        topLeft[cross] = (_vertical ? Pad.Left : Pad.Top) + (inner[cross] - sizes[i][cross]) * align[cross];
        Place(*children[i], topLeft, sizes[i]);
        cursor += sizes[i][main] + Spacing;
    }
}

glm::vec2 LinearLayoutGroup::Preferred() const {
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const auto& children = LayoutChildren();
    glm::vec2 out(0.0f);
    for (auto* c : children) {
        const glm::vec2 p = PreferredSizeOf(*c);
        out[main] += p[main];
        out[cross] = std::max(out[cross], p[cross]);
    }
    if (!children.empty()) out[main] += Spacing * static_cast<float>(children.size() - 1);
    out += glm::vec2(Pad.Left + Pad.Right, Pad.Top + Pad.Bottom);
    return out;
}

int GridLayoutGroup::Columns(size_t count, float innerWidth) const {
    const int n = static_cast<int>(std::max<size_t>(count, 1));
    switch (Constraint) {
        case GridConstraint::FixedColumnCount: return std::max(1, ConstraintCount);
        // Rounds up so every child has a cell: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: return std::max(1, (n + std::max(1, ConstraintCount) - 1) / std::max(1, ConstraintCount));
        case GridConstraint::Flexible:
            // With no width to wrap in, aims for a near-square block: 7 children give 3 columns.
            if (innerWidth <= 0.0f) return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
            // The last column needs no spacing after it, so one is added to the width: 320 with
            // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps an exact
            // fit from rounding down to 2.
            return std::max(1, static_cast<int>(std::floor((innerWidth + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
    }
    return 1;
}

void GridLayoutGroup::Arrange() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const auto& children = LayoutChildren();
    const glm::vec2 size = self->Size();
    const glm::vec2 inner{size.x - Pad.Left - Pad.Right, size.y - Pad.Top - Pad.Bottom};
    const int cols = Columns(children.size(), inner.x);
    const int rows = static_cast<int>((children.size() + cols - 1) / cols);
    const glm::vec2 block{cols * CellSize.x + (cols - 1) * Spacing.x, rows * CellSize.y + std::max(0, rows - 1) * Spacing.y};
    const glm::vec2 align = AlignmentFraction();
    const glm::vec2 origin{Pad.Left + std::max(0.0f, inner.x - block.x) * align.x,
                           Pad.Top + std::max(0.0f, inner.y - block.y) * align.y};
    for (size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(*children[i], origin + glm::vec2(col * (CellSize.x + Spacing.x), row * (CellSize.y + Spacing.y)), CellSize);
    }
}

glm::vec2 GridLayoutGroup::Preferred() const {
    const auto& children = LayoutChildren();
    auto* self = gameObject().GetComponent<RectTransform>();
    // A flexible grid wraps at its current width, so its preferred height is only right once that
    // width is set.
    const float innerWidth = Constraint == GridConstraint::Flexible && self ? self->Size().x - Pad.Left - Pad.Right : 0.0f;
    const int cols = Columns(children.size(), innerWidth);
    const int rows = children.empty() ? 0 : static_cast<int>((children.size() + cols - 1) / cols);
    // Columns without a child add no width: 2 children in a grid of 5 columns measure 2 cells
    // wide.
    const int shownCols = std::min<int>(cols, static_cast<int>(children.size()));
    return {Pad.Left + Pad.Right + shownCols * CellSize.x + std::max(0, shownCols - 1) * Spacing.x,
            Pad.Top + Pad.Bottom + rows * CellSize.y + std::max(0, rows - 1) * Spacing.y};
}

void ContentSizeFitter::Apply() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const glm::vec2 pref = LayoutGroup::PreferredSizeOf(*rt);
    const glm::vec2 min = LayoutGroup::MinSizeOf(*rt);
    glm::vec2 size = rt->Size();
    if (HorizontalFit == FitMode::PreferredSize) size.x = pref.x;
    if (HorizontalFit == FitMode::MinSize) size.x = min.x;
    if (VerticalFit == FitMode::PreferredSize) size.y = pref.y;
    if (VerticalFit == FitMode::MinSize) size.y = min.y;
    // Writing only a real difference keeps a settled element from being marked as changed again.
    if (size != rt->Size()) rt->SetSize(size);
}

}  // namespace Engine::Ui
