#pragma once
// A label sticker on an offer card ("-50%").
#include "platform/core/Component.h"

#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class StickerView final : public Engine::Component {
public:
    Engine::Ui::Text* _stickerText = nullptr;

    void Show(const std::string& text);
    void Hide();
};

}  // namespace Game::Runtime::UI
