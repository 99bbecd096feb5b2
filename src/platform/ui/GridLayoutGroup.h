#pragma once
// Children in cells of one size, row by row from the top-left.
#include "platform/ui/LayoutGroup.h"

namespace Engine::Ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 CellSize{100.0f};
    glm::vec2 Spacing{0.0f};
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    int Columns(size_t childCount, float innerWidth) const;
    void Arrange() override;
    glm::vec2 Preferred() const override;
};

}  // namespace Engine::Ui
