#pragma once
// The bar of the event quests' timing game: a pointer sweeping between 5 % and 95 % of the bar
// and a success zone; "Tap" shows while the pointer is inside the zone.
#include "platform/core/Component.h"

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class QuestRouletteView final : public Engine::Component {
public:
    static QuestRouletteView& Build(Engine::Ui::RectTransform& parent);

    void SetProgress(float value, float rangeMin, float rangeMax);
    float PointerX() const;
    bool IsSuccessShown() const;

    Engine::Ui::RectTransform* _bg = nullptr;
    Engine::Ui::RectTransform* _succesZone = nullptr;
    Engine::Ui::RectTransform* _pointer = nullptr;  // anchored at the bar's left edge
    Engine::Ui::Text* _successText = nullptr;

private:
    float _widthBG = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
};

}  // namespace Game::Runtime::UI
