/*
 * Loads the bot names on the first call of All and serves the same cached list afterwards. The
 * list and its loaded flag are function-local statics shared by the whole program, so Reset or
 * SetForTests changes what earlier callers see through the reference All gave them. Nothing here
 * locks the list.
 */
#include "leaderboard/BotNames.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace Game::Runtime::Gameplay::Leaderboard {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::vector<std::string>& BotNames::Cache() {
    static std::vector<std::string> names;
    return names;
}

bool& BotNames::Loaded() {
    static bool loaded = false;
    return loaded;
}

std::vector<std::string> BotNames::Parse(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    // The bound is inclusive so that a last line without a newline is still read. At the end of
    // the text, start becomes size + 1 and the loop stops. " Ann \r\n\nBob" gives "Ann" and "Bob".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        size_t a = start, b = end;
        while (a < b && IsSpace(text[a])) ++a;
        while (b > a && IsSpace(text[b - 1])) --b;
        if (b > a) names.emplace_back(text.substr(a, b - a));
        start = end + 1;
    }
    return names;
}

const std::vector<std::string>& BotNames::All() {
    if (!Loaded()) {
        // Set before loading, so a missing asset is looked up and logged once, not on each call.
        Loaded() = true;
        const std::string path = "text/" + std::string(ResourcePath) + ".txt";
        std::optional<std::string> text;
        if (Engine::Resources::Exists(path)) text = Engine::Resources::LoadText(path);
        Cache() = text ? Parse(*text) : std::vector<std::string>{};
        if (Cache().empty()) {
            Engine::Log::Error("Names not found at Resources/names");
            Cache() = {"Player"};
        }
    }
    return Cache();
}

void BotNames::Reset() {
    Cache().clear();
    Loaded() = false;
}

void BotNames::SetForTests(std::vector<std::string> names) {
    Cache() = std::move(names);
    Loaded() = true;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
