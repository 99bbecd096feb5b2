#pragma once
// Base of the layout groups: places the active children (not ignoring layout) inside the padding,
// in sibling order, and reports a preferred size that content size fitters and parent groups read.
// Placed children are anchored at the group's top-left corner.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine::Ui {

class RectTransform;

enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
};

class LayoutGroup : public Component {
public:
    Padding Pad;
    Alignment ChildAlignment = Alignment::UpperLeft;

    virtual void Arrange() = 0;
    virtual glm::vec2 Preferred() const = 0;

    // What a group reads of one element.
    static glm::vec2 PreferredSizeOf(const RectTransform& element);
    static glm::vec2 MinSizeOf(const RectTransform& element);
    static glm::vec2 FlexibleOf(const RectTransform& element);
    // The children the group places; the list is the group's own, rebuilt on each call.
    const std::vector<RectTransform*>& LayoutChildren() const;

protected:
    // Puts a child's rect at (x, y) from the group's top-left corner (y down) with `size`.
    void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
    glm::vec2 AlignmentFraction() const;  // 0..1 each, y from the top

private:
    mutable std::vector<RectTransform*> _layoutChildren;
};

// Vertical (`Vertical` true) or horizontal stacking.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;
    bool ControlWidth = false, ControlHeight = false;
    bool ForceExpandWidth = true, ForceExpandHeight = true;

    void Arrange() override;
    glm::vec2 Preferred() const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    std::vector<glm::vec2> _sizes;  // kept between arrangements
    std::vector<float> _weights;
};

}  // namespace Engine::Ui
