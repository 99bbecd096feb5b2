#pragma once
// The crossed-out old price and the discount sticker of an offer card.
#include "platform/core/Component.h"

#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class StickerView;

class OfferButton final : public Engine::Component {
public:
    StickerView* _sticker = nullptr;
    Engine::Ui::Text* _oldText = nullptr;

    void SetDiscount(const std::string& oldPrice, int32_t percent);
    void SetActive(bool active);
    void HideOldText();
};

}  // namespace Game::Runtime::UI
