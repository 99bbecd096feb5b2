/*
 * Shows or hides the sticker by switching its whole object; Show also sets the text when a label
 * is set.
 */
#include "economy/ui/shop/StickerView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Game::Runtime::UI {

void StickerView::Show(const std::string& text) {
    gameObject().SetActive(true);
    if (_stickerText) _stickerText->SetText(text);
}

void StickerView::Hide() { gameObject().SetActive(false); }

}  // namespace Game::Runtime::UI
