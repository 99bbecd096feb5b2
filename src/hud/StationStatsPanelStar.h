#pragma once
// One milestone star on the location progress bar: open or done, with the level it brings.
#include "platform/core/Component.h"

#include <cstdint>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class StationStatsPanelStar final : public Engine::Component {
public:
    Engine::Ui::Image* slider = nullptr;
    int32_t units = 0;
    Engine::GameObject* _starView = nullptr;
    Engine::GameObject* _completedView = nullptr;
    Engine::GameObject* _endPiece = nullptr;
    Engine::Ui::Text* _levelText = nullptr;

    void SetCompleted(bool completed);
    void SetLevel(int32_t level);
    void ShowEndPiece();
    bool IsCompleted() const { return _completed; }

private:
    bool _completed = false;
};

}  // namespace Game::Runtime::UI
