/*
 * Turns the launcher's arguments into one LaunchOptions record, or into a single error text when
 * something is wrong with them. The parser walks the arguments once, left to right, and reads
 * numbers with strict helpers that refuse leftover characters. Names of boosters, upgrades and
 * incidents are checked against the game's enums here but stay text, which the launcher turns into
 * enum values again during play. Rules that tie several options together wait until the walk is
 * over, so the order of the options doesn't matter to them. The help text is a separate literal,
 * kept in step with the parser by hand.
 */
#include "app/LaunchOptions.h"

#include <cstdio>

#include "frame/migrations/SavedStateBounds.h"
#include "frame/types/BoosterType.h"
#include "frame/types/QuestCutsceneType.h"
#include "frame/types/UpgradeStatsType.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace App {
namespace {
// Accepts a text only if std::stod consumed all of it, so "1.5x" fails with used at 3 of 4. stod
// throws on text without a number and on values out of range, which the catch turns into false; it
// does read "inf" and "nan", hence isfinite. On false, out may already hold a value and must not
// be used.
bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
// Up to this value a double holds each whole number exactly; one more, 2^53 + 1, already rounds
// back to 2^53.
constexpr double MaxFrames = 9007199254740992.0;  // 2^53

// std::from_chars takes no leading space or sign for an unsigned value, so "-1" fails instead of
// wrapping to a huge number. A number past 64 bits comes back as an error code, and "12x" fails
// because p stops before the x. As with ParseDouble, out counts only when the result is true.
bool ParseU64(const std::string& text, uint64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}
}  // namespace

// The defaults in this text are typed by hand: 540x960, 1/30 and info repeat the initial values in
// LaunchOptions, so a change there needs one here too.
std::string Usage() {
    return "usage: railtrip [options]\n"
           "  --headless            run without a window on a fixed time step\n"
           "  --seconds N           game seconds to run (headless default 10)\n"
           "  --fixed-dt S          headless time step in seconds (default 1/30)\n"
           "  --sim-rate HZ         window: simulation steps a second (default 60, at least 30)\n"
           "  --window-shot FILE    window: after --seconds, write the last displayed frame as a PNG\n"
           "  --seed N              seed of the random source\n"
           "  --data-dir DIR        folder of the save, preferences and logs\n"
           "  --assets DIR          folder of the designer data (default: the source tree's assets)\n"
           "  --screenshot FILE     render offscreen after --seconds and write a PNG\n"
           "  --ui-dump FILE        when the run ends, write the HUD's visible elements as JSON\n"
           "  --size WxH            window or screenshot size (default 540x960)\n"
           "  --log-level LEVEL     debug, info, warning or error (default info)\n"
           "  --autoplay            a scripted player drives: hold, stop at stations, board, go on\n"
           "  --autoplay-hold       hold the screen for the whole run\n"
           "  --debug-leave N       once playing, leave the location for absolute location index N\n"
           "  --look-at X,Z         once playing, the map camera looks at that point of the world\n"
           "  --quest-point NAME    8 s into play, the camera flies to station NAME, then guidance leads there\n"
           "  --arrow-over NAME     once playing, a quest's 3D arrow hangs over station NAME\n"
           "  --side-order ID       once playing, the location's side quest ID is offered and taken\n"
           "  --incident KIND@NAME  once playing, an event quest's incident (Thief, PassengerInjury, ...)\n"
           "                        stands at station NAME as its quest places it\n"
           "  --booster NAME        once playing, run the timed booster NAME (PassengerMagnet, ...)\n"
           "  --buy STAT            a second into play, buy the train upgrade STAT (Speed, Income, Capacity)\n"
           "  --tap NAME[,NAME]     once playing, tap these HUD buttons (object names, or a name's path\n"
           "                        end as in Content/Cost0) one after another\n"
           "  --open-window NAME    once playing, open no_ads, not_enough_gems or text_info as the game does\n"
           "                        (or leaderboard, change_name: the event window and the name window;\n"
           "                        settings, rate_us: the settings panel and the rate-us window;\n"
           "                        shop: a tap on the HUD button, shop_daily: and a tap on the free gems,\n"
           "                        shop_warps, shop_boosts, shop_coins or shop_gems: scrolled there,\n"
           "                        time_warp_offer or time_warp: a tap on the HUD warp, one in stock;\n"
           "                        event_start: an incident quest's start window, as its timed start)\n"
           "  --idle [A|B]          once playing, switch idle driving on (variant A unless B is given)\n"
           "  --tap-fever           switch the remote tap-fever feature on for this run\n"
           "  --frame-times         headless: the report gives the processor time of the frames\n"
           "                        (median, slowest, and how many took over 0.42 ms)\n"
           "  --slow-frames         with --frame-times: log each frame of play over 0.42 ms with its\n"
           "                        CLOCK_MONOTONIC span (to cut a `perf record -k CLOCK_MONOTONIC` to it)\n"
           "  --slow-frames-over US as --slow-frames, for frames over US microseconds (to see the frames\n"
           "                        close to the budget too)\n"
           "  --dev-panel           keep the development screen; three taps on its DEV tag open it\n"
           "  --start-time UNIX     start the game clock at these Unix seconds (moves with game time)\n"
           "  --network             headless and screenshot runs use the network too (they play offline\n"
           "                        otherwise, so a seed plays the same at any speed)\n"
           "  --eager-layout        a headless run lays the UI out every frame, as a shown run does\n"
           "                        (it lays it out only when something reads it otherwise)\n"
           "  --demo                show the engine demo scene instead of the game\n"
           "  --help                this text\n";
}

// Expects the arguments without the program's name, since args[0] is already read as an option.
// The first bad argument ends the parse. An option given twice keeps its last value, except --tap,
// which adds to the list. --help just sets a flag, so a bad argument after it still fails.
ParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchOptions o;
    // The empty Options is what marks a failure. The half-filled record is dropped with it, which
    // is why the branches below may read straight into its fields before checking them.
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, because a value may start with a dash,
        // as in "--look-at -5,3". Moving i on keeps the loop from reading the value as an option.
        // At the end of the list it returns false and leaves i alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.Headless = true;
        } else if (a == "--autoplay") {
            o.Autoplay = true;
        } else if (a == "--autoplay-hold") {
            o.AutoplayHold = true;
        } else if (a == "--debug-leave") {
            uint64_t n = 0;
            // Location 0 can be asked for because "not given" is -1. The upper bound is tested on
            // the 64-bit value, before the cast to int could cut it.
            if (!value(v) || !ParseU64(v, n) || n > 100000) return fail("--debug-leave needs a location index >= 0");
            o.DebugLeave = static_cast<int>(n);
        } else if (a == "--quest-point") {
            // An empty text is how the launcher sees that this option was not given, so an empty
            // name is refused here instead of being silently ignored. The other text options
            // follow the same rule.
            if (!value(o.QuestPoint) || o.QuestPoint.empty()) return fail("--quest-point needs a station name");
        } else if (a == "--arrow-over") {
            if (!value(o.ArrowOver) || o.ArrowOver.empty()) return fail("--arrow-over needs a station name");
        } else if (a == "--side-order") {
            if (!value(o.SideOrder) || o.SideOrder.empty()) return fail("--side-order needs a side quest id");
        } else if (a == "--incident") {
            // Splits at the first '@', as PlaceIncidentOnce does later: "Thief@Police" gives the
            // kind Thief and the station Police. The station is not looked up here, since the
            // stations are known only once a location plays.
            if (!value(o.Incident) || o.Incident.find('@') == std::string::npos ||
                !Engine::ParseEnum<Game::Runtime::Data::QuestCutsceneType>(o.Incident.substr(0, o.Incident.find('@'))))
                return fail("--incident needs KIND@STATION, KIND one of Fire, Electrical, Thief, PassengerInjury, Crane");
        } else if (a == "--look-at") {
            float x = 0.0f, z = 0.0f;
            if (!value(v) || std::sscanf(v.c_str(), "%f,%f", &x, &z) != 2) return fail("--look-at needs X,Z");
            // The y of this vec2 carries the world's z; LookAtOnce puts the point back at height
            // 0.
            o.LookAt = glm::vec2(x, z);
        } else if (a == "--booster") {
            // StartBoosterOnce parses the name again and simply returns if that fails, so a typo
            // has to be caught here to be noticed at all. --buy is checked for the same reason.
            if (!value(v) || !Engine::ParseEnum<Game::Runtime::Data::BoosterType>(v))
                return fail("--booster needs a booster name, such as PassengerMagnet");
            o.Booster = v;
        } else if (a == "--buy") {
            if (!value(v) || !Engine::ParseEnum<Game::Runtime::Data::UpgradeStatsType>(v))
                return fail("--buy needs an upgrade name: Speed, Income or Capacity");
            o.Buy = v;
        } else if (a == "--tap") {
            std::string list;
            if (!value(list) || list.empty()) return fail("--tap needs button names");
            // For "Play,,Shop" the commas are found at 4 and 5, then std::min turns npos into the
            // size, 10: Play and Shop are kept and the empty piece is skipped. Without that min,
            // npos + 1 would wrap to 0 and the loop would start over for ever.
            for (size_t start = 0; start <= list.size();) {
                const size_t comma = std::min(list.find(',', start), list.size());
                if (comma > start) o.Taps.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (a == "--open-window") {
            // Names starting with "shop" or "time_warp" go to PressShopButtonsOnce, the rest to
            // OpenWindowOnce. There text_info is the final else, so a new name added here without
            // its own branch would act as text_info. The error text below repeats the list by
            // hand.
            static const std::set<std::string> windows{
                "no_ads",     "not_enough_gems", "text_info",   "leaderboard", "change_name",     "settings",
                "rate_us",    "shop",            "shop_daily",  "shop_warps",  "shop_boosts",     "shop_coins",
                "shop_gems",  "time_warp_offer", "time_warp",    "level_up",    "locations_map",   "location_card",
                "depot",      "event_start"};
            if (!value(o.OpenWindow) || !windows.contains(o.OpenWindow))
                return fail("--open-window needs no_ads, not_enough_gems, text_info, leaderboard, change_name, settings, "
                            "rate_us, shop, shop_daily, shop_warps, shop_boosts, shop_coins, shop_gems, time_warp_offer, "
                            "time_warp, level_up, locations_map, location_card, depot or event_start");
        } else if (a == "--idle") {
            o.Idle = "A";
            // The variant is optional, so the next argument is consumed only if it is exactly A or
            // B. In "--idle --headless" the variant stays A and --headless is still read as an
            // option.
            if (i + 1 < args.size() && (args[i + 1] == "A" || args[i + 1] == "B")) o.Idle = args[++i];
        } else if (a == "--tap-fever") {
            o.TapFever = true;
        } else if (a == "--frame-times") {
            o.FrameTimes = true;
        } else if (a == "--slow-frames") {
            // RunFrames looks for slow frames inside its FrameTimes block, so SlowFrames alone
            // would log nothing.
            o.FrameTimes = true;
            o.SlowFrames = true;
        } else if (a == "--dev-panel") {
            o.DevPanel = true;
        } else if (a == "--start-time") {
            uint64_t t = 0;
            // Any time a save may hold: up to the year 3000.
            constexpr auto maxTime = static_cast<uint64_t>(Game::Runtime::Services::SaveLoad::Migration::SavedStateBounds::MaxTime);
            // The limit is compared while the value is unsigned, before the cast to int64_t.
            // StartTime is an optional, so 0 is a real start time and not the same as leaving the
            // option out.
            if (!value(v) || !ParseU64(v, t) || t > maxTime)
                return fail(fmt::format("--start-time needs Unix seconds from 0 to {}", maxTime));
            o.StartTime = static_cast<int64_t>(t);
        } else if (a == "--network") {
            o.Network = true;
        } else if (a == "--eager-layout") {
            o.EagerLayout = true;
        } else if (a == "--demo") {
            o.Demo = true;
        } else if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--seconds") {
            if (!value(v) || !ParseDouble(v, o.Seconds) || o.Seconds < 0) return fail("--seconds needs a number of seconds >= 0");
        } else if (a == "--slow-frames-over") {
            // Sets the threshold and switches on what --slow-frames does. That option leaves
            // SlowFrameUs alone, so the two can be given in either order.
            if (!value(v) || !ParseDouble(v, o.SlowFrameUs) || o.SlowFrameUs < 0)
                return fail("--slow-frames-over needs microseconds >= 0");
            o.FrameTimes = true;
            o.SlowFrames = true;
        } else if (a == "--fixed-dt") {
            double dt = 0;
            // The last test is for steps such as 1e-50, which are above 0 as a double but become 0
            // as a float; the frame count divides by that float.
            if (!value(v) || !ParseDouble(v, dt) || dt <= 0 || dt > 1 || static_cast<float>(dt) <= 0.0f)
                return fail("--fixed-dt needs seconds in (0, 1]");
            o.FixedDt = static_cast<float>(dt);
        } else if (a == "--sim-rate") {
            double hz = 0;
            if (!value(v) || !ParseDouble(v, hz) || hz < 30 || hz > 1000) return fail("--sim-rate needs steps a second in [30, 1000]");
            o.SimulationRate = static_cast<float>(hz);
        } else if (a == "--window-shot") {
            if (!value(o.WindowShot) || o.WindowShot.empty()) return fail("--window-shot needs a file name");
        } else if (a == "--seed") {
            if (!value(v) || !ParseU64(v, o.Seed)) return fail("--seed needs a whole number");
            // Kept apart from the value so that seed 0 can be asked for; without the flag, Run
            // takes its seed from the clock.
            o.HasSeed = true;
        } else if (a == "--data-dir") {
            if (!value(o.DataDir) || o.DataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--assets") {
            if (!value(o.AssetsDir) || o.AssetsDir.empty()) return fail("--assets needs a folder");
        } else if (a == "--screenshot") {
            if (!value(o.Screenshot) || o.Screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (a == "--ui-dump") {
            if (!value(o.UiDump) || o.UiDump.empty()) return fail("--ui-dump needs a file name");
        } else if (a == "--size") {
            uint64_t w = 0, h = 0;
            // A missing value ends as npos too, so it shares the error below. For "540x960" x is
            // 3, giving "540" and "960"; "540x" leaves an empty height, which ParseU64 refuses.
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseU64(v.substr(0, x), w) || !ParseU64(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 8192 || h > 8192)
                return fail("--size needs WIDTHxHEIGHT, e.g. 540x960");
            o.Width = static_cast<int>(w);
            o.Height = static_cast<int>(h);
        } else if (a == "--log-level") {
            // ToLevel maps a name it doesn't know to Info, so an unknown level would otherwise
            // pass unnoticed.
            if (!value(v) || (v != "debug" && v != "info" && v != "warning" && v != "error"))
                return fail("--log-level needs debug, info, warning or error");
            o.LogLevel = v;
        } else {
            // A stray value lands here as well: in "--headless 5" the 5 is read as an option of
            // its own.
            return fail("unknown option '" + a + "'");
        }
    }
    if (o.Autoplay && o.AutoplayHold) return fail("--autoplay and --autoplay-hold exclude each other");
    // Has to wait for the whole walk, as --screenshot may come after --headless. A screenshot
    // keeps 0 seconds and is drawn without any step before it, and in a window 0 means no time
    // limit. An explicit "--headless --seconds 0" becomes 10 too, since 0 is also the value when
    // nothing is given.
    if (o.Headless && o.Seconds == 0.0 && o.Screenshot.empty()) o.Seconds = 10.0;
    // The run counts its frames in a 64-bit integer; a count past what a double holds exactly
    // would round to nonsense (or to no frames at all).
    const bool countsFrames = o.Headless || !o.Screenshot.empty();
    // Runs after the default above, so that it judges the final length: 10 s at 1/30 is 300
    // frames. With the same step, --seconds 1e15 would give 3e16 frames, over the limit of about
    // 9e15, and is refused.
    if (countsFrames && o.Seconds / static_cast<double>(o.FixedDt) > MaxFrames)
        return fail("--seconds divided by --fixed-dt gives more frames than a run can count");
    return {o, {}};
}

}  // namespace App
