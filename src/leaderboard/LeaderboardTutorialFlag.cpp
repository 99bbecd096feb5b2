/*
 * Keeps the flag as one integer preference: exactly 1 means shown, and a key not stored yet reads
 * as 0.
 */
#include "leaderboard/LeaderboardTutorialFlag.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Game::Runtime::Gameplay::Leaderboard {

bool LeaderboardTutorialFlag::Shown() const { return Engine::PlayerPrefs::GetInt(Key, 0) == 1; }

void LeaderboardTutorialFlag::MarkShown() {
    if (Shown()) return;
    Engine::PlayerPrefs::SetInt(Key, 1);
    Engine::PlayerPrefs::Save();
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
