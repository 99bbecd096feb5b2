/*
 * Hides every model, then shows the first one whose kind matches, so a repeated kind cannot put
 * two models on the wagon.
 */
#include "train/wagons/SpecialWagonView.h"

#include "platform/core/GameObject.h"

namespace Game::Runtime::Gameplay::Train {

void SpecialWagonView::SetView(Data::SpecialWagonType type) {
    for (auto& item : _views)
        if (item.Model) item.Model->SetActive(false);
    for (auto& item : _views)
        if (item.Type == type && item.Model) {
            item.Model->SetActive(true);
            return;
        }
}

}  // namespace Game::Runtime::Gameplay::Train
