#pragma once
// The document's root: one member holding the state. The repository writes a copy of the shared
// state wrapped in it, so the text never reads records the main thread is changing.
#include "frame/save/data/GameStateData.h"

namespace Game::Runtime::Data {

struct GameStateWrapper {
    Data::GameStateData GameStateData;

    RAILTRIP_FIELDS(GameStateWrapper, GameStateData)
};

}  // namespace Game::Runtime::Data
