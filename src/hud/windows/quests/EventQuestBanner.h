#pragma once
// The banner block both event-quest windows share: a wide rounded picture with the incident's
// icon standing on it.
#include "hud/windows/quests/EventQuestBannerProvider.h"

#include <glm/vec2.hpp>

namespace Engine::Ui {
class Image;
class RectTransform;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

struct EventQuestBanner {
    Engine::Ui::Image* Picture = nullptr;
    Engine::Ui::Image* Icon = nullptr;

    static EventQuestBanner Build(Engine::Ui::RectTransform& body, glm::vec2 position);
    static void Apply(const Gameplay::UI::Util::EventQuestBannerProvider::Picture& picture, Engine::Ui::Image* banner,
                      Engine::Ui::Image* icon);
};

}  // namespace Game::Runtime::UI
