#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct MapOverviewConfig {
    float ZoomMapSpeed = 0.01f;
    bool IsUseMapZoom = false;
    float MaxInertionMagnitude = 0.6f;
    float InertiaDamping = 10.0f;
    float ClampZoneSpeed = 4.0f;
    float moveSpeed = 0.03f;        // world units of pan per screen pixel
    float inertiaDamp = 5.0f;       // per-second fraction of coasting speed lost
    float elasticStrength = 10.0f;  // per-second pull back inside the open branches

    RAILTRIP_FIELDS(MapOverviewConfig, ZoomMapSpeed, IsUseMapZoom, MaxInertionMagnitude, InertiaDamping, ClampZoneSpeed,
                    moveSpeed, inertiaDamp, elasticStrength)
};

}  // namespace Game::Runtime::Data::Configs
