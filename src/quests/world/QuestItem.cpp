/*
 * Shows one cargo model at a time and passes the on and off switch to the prop inside it; with no
 * shown view or no prop the switch does nothing.
 */
#include "quests/world/QuestItem.h"

#include "platform/core/GameObject.h"
#include "quests/world/QuestItemGenerator.h"

namespace Game::Runtime::Gameplay::Quests {

void QuestItem::SetView(Data::QuestItemType type) {
    for (auto& view : _views)
        if (view.View) view.View->SetActive(false);
    _curView = nullptr;
    for (auto& view : _views) {
        if (view.Type != type) continue;
        // The made view is kept in its record, so showing the kind again reuses it.
        if (!view.View && _makeView) view.View = _makeView(*this, type);
        if (!view.View) continue;
        view.View->SetActive(true);
        _curView = view.View;
        return;
    }
}

void QuestItem::Active() {
    if (!_curView) return;
    if (auto* prop = _curView->GetComponentInChildren<Items::ItemGenerator>(true)) prop->Active();
}

void QuestItem::Deactive() {
    if (!_curView) return;
    if (auto* prop = _curView->GetComponentInChildren<Items::ItemGenerator>(true)) prop->Deactive();
}

void QuestItem::Reclaim() { Engine::GameObject::Destroy(&gameObject()); }

}  // namespace Game::Runtime::Gameplay::Quests
