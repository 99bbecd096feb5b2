#pragma once
// The pool of bot names: the "names" text asset, one name a line, read once per run.
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class BotNames final {
public:
    static constexpr std::string_view ResourcePath = "names";

    // Without the asset the pool is the one name "Player" (one error line).
    static const std::vector<std::string>& All();
    // Lines trimmed, empty ones skipped, in file order.
    static std::vector<std::string> Parse(std::string_view text);
    // Forget the cached pool (tests), or put one in its place.
    static void Reset();
    static void SetForTests(std::vector<std::string> names);

private:
    static std::vector<std::string>& Cache();
    static bool& Loaded();
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
