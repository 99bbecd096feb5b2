#pragma once
// What every configuration record header needs: the field macro, the shared game types and the
// adapters of ranges, vectors and colours.
//
// Configuration fields are plain public members: only the designer data sets them, and nothing
// at run time writes into the tree except the two acceleration setters of the development panel.
// Object templates, sprites, sounds and materials are held by name until the template library
// resolves them.
#include "frame/types/RangeFloatValue.h"
#include "frame/types/RangeIntValue.h"
#include "frame/types/VectorJson.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

// A record whose fields a later part of the game fills in: it reads and writes as an empty
// object, and any field the data already has is reported as unknown.
#define RAILTRIP_NO_FIELDS(Type)                                     \
    static constexpr std::string_view RecordName() { return #Type; } \
    template <class Visitor>                                         \
    void VisitFields(Visitor&&) {}                                   \
    template <class Visitor>                                         \
    void VisitFields(Visitor&&) const {}

namespace Game::Runtime::Data::Configs {

using Util::DataStruct::RangeFloatValue;
using Util::DataStruct::RangeIntValue;

// Name of an object template in the template library.
using PrefabRef = std::string;
// Names of sprites, materials, audio clips and the render-pipeline asset.
using SpriteRef = std::string;
using MaterialRef = std::string;
using AudioClipRef = std::string;
using AssetRef = std::string;
// Bit mask of layers.
using LayerMask = int32_t;

}  // namespace Game::Runtime::Data::Configs
