#pragma once
// The rules for a name the player types: 3 to 10 characters of letters, digits, blanks, "-" and
// "_", trimmed, with runs of blanks collapsed. Text is UTF-8; length counts UTF-16 units, as the
// name field of the event window does.
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Runtime::Gameplay::Leaderboard {

enum class NameValidationError : int32_t { None = 0, Empty = 1, TooShort = 2, TooLong = 3, InvalidChars = 4 };

struct NameValidationResult {
    bool IsValid = false;
    NameValidationError Error = NameValidationError::None;
    std::string Sanitized;  // set only when valid

    static NameValidationResult Ok(std::string sanitized) { return {true, NameValidationError::None, std::move(sanitized)}; }
    static NameValidationResult Fail(NameValidationError error) { return {false, error, {}}; }
};

class PlayerNameValidator final {
public:
    static constexpr int32_t MinLength = 3;
    static constexpr int32_t MaxLength = 10;

    // Never throws; bytes that are not UTF-8 count as invalid characters.
    static NameValidationResult Validate(std::string_view raw);
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
