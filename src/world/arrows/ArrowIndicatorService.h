#pragma once
// The 3D arrows over the things quests and the tutorial point at: at most one arrow per target,
// taken from the quest trigger factory's pool "ArrowIndicator_POOL". A hidden arrow is forgotten at once and shrinks away
// by itself, so a target shown again right after gets a fresh arrow; so does the arrow of a target
// that was destroyed while it was shown.
#include "world/arrows/ArrowIndicator.h"

#include <map>

namespace Game::Runtime::Services::Items {
class ItemGenerator;
}

namespace Game::Runtime::Gameplay::ArrowIndicator {

class ArrowIndicatorService final {
public:
    explicit ArrowIndicatorService(Services::Items::ItemGenerator& itemGenerator);

    void ShowArrow(Engine::Transform& target, Size size, Height height);
    void HideArrow(const Engine::Transform& target);
    void HideAll();

    // The target's arrow while it is shown, else null.
    ArrowIndicator* FindArrow(const Engine::Transform& target) const;
    // Arrows shown over targets still alive.
    size_t ActiveCount() const;

private:
    // The target is watched by handle: its address may be taken again by an object made later.
    struct Entry {
        Engine::Handle<Engine::GameObject> Target;
        Engine::Handle<ArrowIndicator> Arrow;
    };

    ArrowIndicator* GetArrowIndicator();
    // Forgets the entries of destroyed targets; their arrows shrink away.
    void DropDestroyedTargets();
    const Entry* FindEntry(const Engine::Transform& target) const;

    Services::Items::ItemGenerator& _itemGenerator;
    std::map<const Engine::Transform*, Entry> _activeIndicators;
};

}  // namespace Game::Runtime::Gameplay::ArrowIndicator
