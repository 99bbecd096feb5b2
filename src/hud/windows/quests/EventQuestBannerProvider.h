#pragma once
// The banner picture of an event-quest window, chosen by the incident kind and its station: a
// station's own banner first, then the kind's, then the default.
#include "frame/types/EventPlace.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::UI::Util {

class EventQuestBannerProvider {
public:
    // A picture: an atlas sprite drawn with a tint, and the icon of the incident over it.
    struct Picture {
        std::string Sprite;
        glm::vec4 Tint{1.0f};
        int Icon = -1;  // rich-text sprite index; none below 0
        std::string IconName;  // a named icon, drawn instead of the indexed one when set
        bool IsSet() const { return !Sprite.empty(); }
    };
    struct StationBanner {
        Data::StationID StationID = Data::StationID::Airport;
        Picture Sprite;
    };
    struct Banner {
        Data::QuestCutsceneType QuestType = Data::QuestCutsceneType::Fire;
        Picture Sprite;
        std::vector<StationBanner> StationBanners;
    };

    std::vector<Banner> _banners;
    Picture _defaultBanner;

    // The game's banners: one per incident kind, in kind order.
    static EventQuestBannerProvider Default();

    const Picture& GetSprite(const Data::Configs::EventPlace& place) const;
};

}  // namespace Game::Runtime::Gameplay::UI::Util
