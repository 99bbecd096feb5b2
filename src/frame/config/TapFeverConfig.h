/*
 * Keeps bonus and energy values together with a gradient that turns an energy level into a colour;
 * the level is forwarded unchanged, so raw energy must be normalised first, as 15 of EnergyMax 30
 * to 0.5.
 */
#pragma once
#include "frame/config/ConfigRecord.h"
#include "frame/types/ColorGradient.h"

namespace Game::Runtime::Data::Configs {

struct TapFeverConfig {
    float SpeedBonus = 0.2f;
    float BoardingBonus = 0.2f;
    float EnergyMax = 30.0f;
    float DrainDuration = 30.0f;
    float RegenDuration = 30.0f;
    ColorGradient Gradient;

    // Colour of the energy indicator at a normalised energy (0..1).
    glm::vec4 GetColorBaseOnValue(float value) const { return Gradient.Evaluate(value); }

    RAILTRIP_FIELDS(TapFeverConfig, SpeedBonus, BoardingBonus, EnergyMax, DrainDuration, RegenDuration, Gradient)
};

}  // namespace Game::Runtime::Data::Configs
