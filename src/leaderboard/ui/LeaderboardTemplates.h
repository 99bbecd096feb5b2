#pragma once
// The leaderboard's code-built templates: its four pop-up windows, under the names the
// configuration's window list uses, and each event's score token under the name its row of the
// token table gives.
#include "frame/config/FactoryConfig.h"

namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::UI {

class LeaderboardTemplates {
public:
    static void Register(Engine::TemplateLibrary& library, const Data::Configs::EventScoreFlyConfig& tokens);
};

}  // namespace Game::Runtime::UI
