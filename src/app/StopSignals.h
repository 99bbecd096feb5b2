#pragma once
// SIGTERM and SIGINT ask the game to quit the way closing the window does: the run saves, prints
// its report and ends normally. A second signal while that runs ends the process at once.
namespace App {

class StopSignals {
public:
    // Catches both signals for as long as the guard lives.
    class Guard {
    public:
        Guard();
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    };

    static bool Requested();
    // The signal that asked, 0 when none did.
    static int Signal();
    static void Reset();
};

}  // namespace App
