#pragma once
// A countdown a quest card shows: a time limit, or (StartsIn) a wait before the quest can start.
#include <cstdint>

namespace Game::Runtime::Gameplay::Quests {

class QuestTimePressing {
public:
    QuestTimePressing(int32_t time, bool startsIn) : _time(time), _startsIn(startsIn) {}
    int32_t Time() const { return _time; }
    bool StartsIn() const { return _startsIn; }

private:
    int32_t _time;
    bool _startsIn;
};

}  // namespace Game::Runtime::Gameplay::Quests
