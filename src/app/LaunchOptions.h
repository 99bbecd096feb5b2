#pragma once
// Command-line options of the desktop launcher.
#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct LaunchOptions {
    bool Headless = false;
    double Seconds = 0.0;  // headless: game seconds to run; 0 = until quit (window) / 10 s (headless)
    // Headless runs step at 30 Hz, the coarsest step the train and the touches allow: a wall
    // second plays twice the game seconds of 60 Hz steps.
    float FixedDt = 1.0f / 30.0f;
    // Simulation steps a second in a window, apart from the display's frames, which draw the
    // moving objects blended between two steps. 60: the display rate of most phones, so a frame
    // shows the world at most one step (17 ms) behind and a touch reaches the game within that;
    // a faster display draws blended frames in between. 30 is the floor: a coarser step makes
    // the train's stops and the touches lag visibly.
    float SimulationRate = 60.0f;
    std::string WindowShot;  // window: after --seconds, write the last displayed frame as a PNG
    uint64_t Seed = 0;
    bool HasSeed = false;
    std::string DataDir;
    std::string AssetsDir;
    std::string Screenshot;  // render offscreen after Seconds and write this PNG
    std::string UiDump;      // when the run ends, the visible UI elements as JSON
    int Width = 540;
    int Height = 960;
    std::string LogLevel = "info";
    bool Help = false;
    bool Demo = false;  // the engine demo scene instead of the game
    bool Autoplay = false;      // a scripted player drives like a person
    bool AutoplayHold = false;  // the screen is held the whole run
    int DebugLeave = -1;        // once playing, leave for this absolute location index
    std::optional<glm::vec2> LookAt;  // once playing, the overview camera looks at this (x, z) of the world
    std::string QuestPoint;     // once playing, fly to this station as a quest card's info button does
    std::string ArrowOver;      // once playing, hang a quest's 3D arrow over this station
    std::string SideOrder;      // once playing, offer and take this side quest of the location (by id)
    std::string Incident;       // once playing, an event quest's incident KIND@STATION stands at that station
    std::string Booster;        // once playing, run this timed booster (a BoosterType name)
    std::string Buy;            // once playing, buy this train upgrade (Speed, Income, Capacity) once
    std::vector<std::string> Taps;  // once playing, tap these HUD buttons by name, one a second
    std::string OpenWindow;     // once playing, open this economy window the way the game does
    std::string Idle;           // once playing, idle driving in this variant ("A" or "B"); empty: manual
    bool TapFever = false;      // the remote tap-fever switch on for this run
    bool FrameTimes = false;    // the report gives the processor time of the headless frames
    bool SlowFrames = false;    // and every frame of play over the budget is logged, for a profiler's timeline
    double SlowFrameUs = 420.0; // the cost over which --slow-frames logs a frame (the budget unless given)
    bool DevPanel = false;      // keep the development screen (three taps on its DEV tag open it)
    bool Network = false;       // headless and screenshot runs too use the machine's network
    bool EagerLayout = false;   // a headless run lays the UI out every frame, as a shown run does

    std::optional<int64_t> StartTime;  // Unix seconds the game clock starts at; it then moves with game time
};

struct ParseResult {
    std::optional<LaunchOptions> Options;  // empty: bad arguments
    std::string Error;
};

ParseResult ParseLaunchOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace App
