#pragma once
// The depot's own pictures, painted once into the default atlas: a side view of every skin's
// locomotive in its colours, the bonus and unlock-kind icons, the category plates, the small
// leaderboard badges, the equipped tick and the selection frame.
namespace Game::Runtime::UI {

class CustomizationSprites {
public:
    static void Install();
};

}  // namespace Game::Runtime::UI
