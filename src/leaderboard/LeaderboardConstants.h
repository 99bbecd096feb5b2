#pragma once
// Tuning of the leaderboard compiled into the game: the score booster, the score-token motion and
// the height of resource-pack tooltips. Kept as variables so that tools may tune them at run time.
#include <cstdint>

namespace Game::Runtime::Gameplay::Leaderboard {

struct LeaderboardConstants {
    struct Booster {
        static inline int32_t DurationSeconds = 600;
        static inline int32_t CooldownSeconds = 900;
        static inline int32_t Multiplier = 3;
    };

    // Lengths in world units unless marked, times in seconds, angles in degrees.
    struct ScoreFly {
        static inline float HoverHeight = 0.6f;
        static inline float HoverRiseDuration = 0.35f;
        static inline float BobAmplitude = 1.0f;
        static inline float BobFrequency = 0.5f;  // per second
        static inline float IdleSpinSpeed = 120.0f;  // per second
        static inline float IdleTiltX = 20.0f;
        static inline float FlyLean = 20.0f;
        static inline float LiftHeight = 100.0f;  // screen pixels
        static inline float LiftDip = 40.0f;  // screen pixels
        static inline float LiftDuration = 0.24f;
        static inline float LiftPeakAt = 0.5f;  // fraction of the lift
        static inline float LiftReleaseAt = 0.85f;  // fraction of the lift
        static inline float LiftPeakSharpness = 1.2f;  // exponent
        static inline float FlyInherit = 0.35f;
        static inline float FlyDuration = 0.5f;
        static inline float JumpPower = 5.0f;
        static inline float SpinRevolutions = 2.0f;
        static inline float StartScale = 0.4f;
        static inline float EndScale = 1.0f;
    };

    struct Packs {
        // UI height of a resource-pack tooltip listing `count` resources.
        static float HeightFor(int32_t count) { return count <= 1 ? 189.0f : count == 2 ? 301.0f : 413.0f; }
    };
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
