#pragma once
// Small builders the leaderboard's windows and HUD button share: a rounded progress bar with its
// value text, a safe "{0}" formatter for translated texts, and icons set by sprite name.
#include "frame/types/LeaderboardEventId.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <glm/glm.hpp>

#include <string>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIProgressBarWithPercentage;

class LeaderboardUi {
public:
    static constexpr glm::vec4 Green{0.19f, 0.88f, 0.27f, 1.0f};  // #31E144, the events' highlight
    static constexpr glm::vec4 Ink{0.25f, 0.26f, 0.39f, 1.0f};     // #404264, the bots' rows

    // A dark rounded track with a filled bar and a centred value text.
    static UIProgressBarWithPercentage& Bar(Engine::Ui::RectTransform& parent, std::string name, glm::vec2 anchor,
                                            glm::vec2 size, glm::vec2 position, glm::vec4 fill);
    // The bar's fill image, for tweens of its colour.
    static Engine::Ui::Image* FillOf(UIProgressBarWithPercentage& bar);

    // A translated text filled in; one that does not fit its arguments shows as it stands.
    template <class... Args>
    static std::string Format(const std::string& format, const Args&... args) {
        try {
            return fmt::format(fmt::runtime(format), args...);
        } catch (const fmt::format_error&) {
            return format;
        }
    }

    // The event's name as the player reads it.
    static std::string EventName(Data::LeaderboardEventId id);

    // Sets the image's sprite by name; an empty or unknown name leaves it empty but visible.
    static void SetIcon(Engine::Ui::Image* image, const std::string& sprite);
};

}  // namespace Game::Runtime::UI
