#pragma once
// What the scripted player does about the leaderboard, as a person would: while the train stands
// at a station and the HUD's event button shows its dot, it opens the event window, claims a
// ready score booster, lets the milestone bar run, collects every reward window and closes the
// event window again; a how-to-play page is dismissed with its button.
#include <glm/glm.hpp>

#include <optional>

namespace Game::App {

class ScriptedEventPlayer {
public:
    // The screen point to tap this frame, if any. `atStation`: the train stands at a stop.
    std::optional<glm::vec2> NextTap(float deltaTime, bool atStation);

    // One of the event's windows is up (or still fading): a finger put down now would land on
    // it instead of the world, so the player waits with the finger up.
    bool Blocking() const { return _blocking; }
    int Taps() const { return _taps; }

private:
    std::optional<glm::vec2> Tap(const void* element);

    float _cooldown = 0.0f;
    float _sinceOpened = 1000.0f;
    int _taps = 0;
    bool _blocking = false;
};

}  // namespace Game::App
