#pragma once
// Lays out the shop under the gameplay screen: the full-screen frame with its title and close
// button, the scrolled content and its sections (offers, daily gems, time warps, profit boosts,
// coins, gems), each with the views that fill and sell it.
namespace Engine::Ui {
class RectTransform;
}

namespace Game::Runtime::UI {

class ShopWindow;

class ShopWindowBuilder {
public:
    // `container`: the gameplay screen's full-screen windows container.
    static ShopWindow& Build(Engine::Ui::RectTransform& container);
};

}  // namespace Game::Runtime::UI
