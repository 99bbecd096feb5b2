#pragma once
// Small shared vocabulary of the spline module.
namespace Engine {

// Piece shape between two control points.
enum class SplineType { Bezier, CatmullRom, Linear };

// Travel direction along a spline; the numbers are what saved train places hold.
enum class SplineDirection : int { Forward = 1, Backward = -1 };

// Space control points are given and stored in: world, or the spline object's own.
enum class SplineSpace { World, Local };

constexpr SplineDirection Inverted(SplineDirection direction) {
    return direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
}

constexpr double Sign(SplineDirection direction) { return direction == SplineDirection::Forward ? 1.0 : -1.0; }

}  // namespace Engine
