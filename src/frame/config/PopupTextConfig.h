/*
 * Holds the tuning of popup text motion, fading and spread, with defaults that the data can
 * override through the field list.
 */
#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct PopupTextConfig {
    float StartVelocity = 5.0f;
    float VelocityDecayRate = 10.0f;
    float TimeBeforeFadeStart = 0.6f;
    float FadeSpeed = 3.0f;
    // By default the three spreads widen x and y from 80 through 120 to 200 and keep z at 1.
    glm::vec3 MinSpread{80.0f, 80.0f, 1.0f};
    glm::vec3 MiddleSpread{120.0f, 120.0f, 1.0f};
    glm::vec3 BigSpread{200.0f, 200.0f, 1.0f};

    RAILTRIP_FIELDS(PopupTextConfig, StartVelocity, VelocityDecayRate, TimeBeforeFadeStart, FadeSpeed, MinSpread,
                    MiddleSpread, BigSpread)
};

}  // namespace Game::Runtime::Data::Configs
