#pragma once
// Reads a bot's score curve from the designer's notation: blank-separated entries of a share in
// percent, "@", and a start time in percent or a from-to range, e.g. "30%@0-50 100%@95".
#include "frame/config/LeaderboardEventConfig.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game::App::Scripts::Runtime::Util {

class ScoreCurveParser {
public:
    // Segments sorted by start time (stable); empty for a blank pattern; nothing when any entry is
    // malformed.
    static std::optional<std::vector<Game::Runtime::Data::Configs::CurveSegment>> Parse(std::string_view pattern);
};

}  // namespace Game::App::Scripts::Runtime::Util
