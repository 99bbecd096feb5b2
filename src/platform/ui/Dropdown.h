#pragma once
// A choice among options: the element shows the chosen option in `CaptionText`; a tap opens a
// list of every option under it (above it when there is no room below), over a full-screen
// catcher that closes the list when tapped outside. Picking an option closes the list and raises
// OnValueChanged with its index. The list is built on the canvas at the top of this element's
// tree, so it draws above its neighbours.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Ui {

class Text;

class Dropdown final : public Component, public PointerHandler {
public:
    std::vector<std::string> Options;
    Text* CaptionText = nullptr;
    bool Interactable = true;
    float ItemHeight = 80.0f;  // canvas units
    float FontSize = 36.0f;
    glm::vec4 ListColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 ItemTextColor{0.2f, 0.25f, 0.32f, 1.0f};
    glm::vec4 SelectedColor{0.85f, 0.92f, 1.0f, 1.0f};
    Event<int> OnValueChanged;

    int Value() const { return _value; }
    // Clamped to the options; raises OnValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetOptions(std::vector<std::string> options);  // keeps the value if it still exists
    void RefreshShownValue();

    bool IsExpanded() const { return _list.Get() != nullptr; }
    void Show();
    void Hide();
    // The option buttons' objects while the list is open, in order (tests and scripts tap them).
    std::vector<GameObject*> ItemObjects() const;

    bool WantsPress() const override { return true; }
    void OnPointerClick(PointerEventData&) override;

protected:
    void Awake() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }

private:
    int _value = 0;
    Handle<GameObject> _list;  // the catcher with the list inside
    std::vector<Handle<GameObject>> _items;
    SubscriptionBag _listSubscriptions;
};

}  // namespace Engine::Ui
