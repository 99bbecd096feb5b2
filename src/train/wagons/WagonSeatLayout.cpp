#include "train/wagons/WagonSeatLayout.h"

#include "platform/core/GameObject.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Game::Runtime::Gameplay::Train {

void WagonSeatLayout::Rebuild(int32_t capacity, const glm::vec3& front, const glm::vec3& back, float wagonWidth,
                              const SeatLayoutConfig* layout) {
    const int32_t wanted = std::max(capacity, 0);
    while (static_cast<int32_t>(_seats.size()) < wanted) {
        auto& seat = Engine::GameObject::Create("Seat_" + std::to_string(_seats.size()), &transform());
        _seats.push_back(&seat.transform());
    }
    for (size_t i = 0; i < _seats.size(); ++i) _seats[i]->gameObject().SetActive(static_cast<int32_t>(i) < wanted);
    if (capacity <= 0 || !layout) return;

    const int32_t columns = layout->Columns;
    const int32_t cols = columns < 2 ? 1 : columns;
    const int32_t rows = (capacity + cols - 1) / cols;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const float length = glm::length(front - back);
    const glm::vec3 fwd = length > 0.0001f ? (front - back) / length : transform().Forward();
    glm::vec3 right = glm::cross(up, fwd);
    const float rightSqr = glm::dot(right, right);
    if (rightSqr > 0.0001f)
        right = glm::normalize(right);
    else if (std::sqrt(rightSqr) > 0.00001f)
        right = glm::vec3(0.0f);
    else
        right = transform().Right();

    float columnSpacing = 0.0f;
    if (columns >= 2) {
        const float kw = layout->WidthPadding < 0.0f ? 1.0f : 1.0f - 2.0f * std::clamp(layout->WidthPadding, 0.0f, 1.0f);
        columnSpacing = std::min(layout->MaxColumnSpacing, kw * wagonWidth / static_cast<float>(columns - 1));
    }
    float rowSpacing = 0.0f;
    if (rows >= 2) {
        const float kl = layout->LengthPadding < 0.0f ? 1.0f : 1.0f - 2.0f * std::clamp(layout->LengthPadding, 0.0f, 1.0f);
        rowSpacing = std::min(layout->MaxRowSpacing, length * kl / static_cast<float>(rows - 1));
    }
    const glm::vec3 centre = (front + back) * 0.5f;
    for (int32_t i = 0; i < capacity; ++i) {
        const int32_t c = i % cols;
        const int32_t r = i / cols;
        const float rowOffset = static_cast<float>(r) - static_cast<float>(rows - 1) / 2.0f;
        const float columnOffset = cols == 1 ? 0.0f : static_cast<float>(c) - static_cast<float>(columns - 1) / 2.0f;
        _seats[static_cast<size_t>(i)]->SetPosition(centre + fwd * rowSpacing * rowOffset +
                                                    right * columnSpacing * columnOffset + up * layout->SeatHeight);
    }
}

}  // namespace Game::Runtime::Gameplay::Train
