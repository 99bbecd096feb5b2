#include "world/build/WorldLayout.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/resources/Resources.h"

#include <cmath>
#include <type_traits>

namespace Game::Runtime::Gameplay::World {

namespace {

// Far beyond any world (they span a few hundred metres), well inside what the meshes, the
// navigation mesh and the physics can build from.
constexpr double MaxCoordinate = 100000.0;

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVec<glm::vec<N, T, Q>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

bool Sound(double v) { return std::isfinite(v) && std::abs(v) <= MaxCoordinate; }

// The place of the first number that is not finite or is out of range; empty when all are sound.
template <class T>
bool FindBadNumber(const T& value, std::string& path) {
    if constexpr (Engine::Record<T>) {
        bool bad = false;
        value.VisitFields([&](std::string_view name, const auto& field) {
            if (bad) return;
            const size_t size = path.size();
            path += path.empty() ? "" : ".";
            path += name;
            bad = FindBadNumber(field, path);
            if (!bad) path.resize(size);
        });
        return bad;
    } else if constexpr (IsVector<T>::value) {
        for (size_t i = 0; i < value.size(); ++i) {
            const size_t size = path.size();
            path += "[" + std::to_string(i) + "]";
            if (FindBadNumber(value[i], path)) return true;
            path.resize(size);
        }
        return false;
    } else if constexpr (IsOptional<T>::value) {
        return value && FindBadNumber(*value, path);
    } else if constexpr (IsGlmVec<T>::value) {
        for (glm::length_t i = 0; i < T::length(); ++i)
            if (!Sound(static_cast<double>(value[i]))) return true;
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        return !Sound(static_cast<double>(value));
    } else {
        return false;
    }
}

}  // namespace

std::optional<WorldLayout> WorldLayout::Load(const std::string& assetPath) {
    auto text = Engine::Resources::LoadText(assetPath);
    if (!text) {
        Engine::Log::Error("[WorldLayout] No world file {}", assetPath);
        return std::nullopt;
    }
    return Parse(*text, assetPath);
}

std::optional<WorldLayout> WorldLayout::Parse(const std::string& text, const std::string& source) {
    auto json = Engine::Json::Parse(text, source);
    if (!json) {
        Engine::Log::Error("[WorldLayout] {} is not a world layout", source);
        return std::nullopt;
    }
    return FromJson(*json, source);
}

std::optional<WorldLayout> WorldLayout::FromJson(const Engine::Json::Value& json, const std::string& source,
                                                std::vector<std::string>* warnings) {
    if (!json.is_object()) {
        Engine::Log::Error("[WorldLayout] {} is not a world layout", source);
        return std::nullopt;
    }
    WorldLayout layout;
    Engine::Json::ReadOptions options{true, source};
    options.Warnings = warnings;
    Engine::Json::Populate(layout, json, options);
    // A point that is not finite or far out of range cannot be built into rails, meshes or the
    // navigation mesh: the world is refused as a whole, as a missing one is.
    std::string place;
    if (FindBadNumber(layout, place)) {
        // A warning: the start sequence says the location stays empty, as for a missing world.
        auto text = fmt::format("[WorldLayout] {}: {} is not a finite coordinate within {} m; the world is not built",
                                source, place, MaxCoordinate);
        if (warnings) warnings->push_back(std::move(text));
        else Engine::Log::Warning("{}", text);
        return std::nullopt;
    }
    return layout;
}

}  // namespace Game::Runtime::Gameplay::World
