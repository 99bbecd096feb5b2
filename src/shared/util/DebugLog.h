#pragma once
// Logging shortcuts for game code.
#include <string_view>

namespace Game::Runtime::Util {

class DebugLog {
public:
    static void Print(std::string_view message);
    static void PrintWarning(std::string_view message);
    static void PrintError(std::string_view message);
    // Coloured console output is a development nicety the engine log does not have.
    static void PrintColor(std::string_view message, std::string_view color) {
        (void)message;
        (void)color;
    }
};

}  // namespace Game::Runtime::Util
