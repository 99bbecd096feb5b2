#pragma once
// The bar of an event-quest mini-game: a pointer sweeps between 5 % and 95 % of the bar, a green
// success zone marks where a tap counts, and "TAP!" shows while the pointer is inside it.
#include "platform/core/Component.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class QuestRouletteView final : public Engine::Component {
public:
    Engine::Ui::RectTransform* _bg = nullptr;
    Engine::Ui::RectTransform* _succesZone = nullptr;
    Engine::Ui::RectTransform* _pointer = nullptr;
    Engine::Ui::Text* _successText = nullptr;

    static QuestRouletteView& Build(Engine::Ui::RectTransform& parent);

    void SetProgress(float value, float rangeMin, float rangeMax);
    void Show();
    void Hide();

    bool IsShown() const;
    bool IsSuccessShown() const;
    float PointerX() const;
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

protected:
    void Awake() override;

private:
    float _widthBG = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
};

}  // namespace Game::Runtime::UI
