#pragma once
// The enabled and disabled look of a control (colours, sprites), set by the designer.
namespace Game::Runtime::Gameplay::UI {

template <class T>
class EnableState {
public:
    T enabled{};
    T disabled{};

    const T& Get(bool isEnabled) const { return isEnabled ? enabled : disabled; }
};

}  // namespace Game::Runtime::Gameplay::UI
