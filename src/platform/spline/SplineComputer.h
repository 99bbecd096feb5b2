#pragma once
// A spline piece on a scene object: control points, a piece type, a closed flag, and an arc-length
// table so that a percent (0..1) is a share of the length, not of the curve parameter.
// The table is rebuilt on the next query after the points change, or after the object moves when
// the points are kept in the object's own space.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/spline/SplinePoint.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTypes.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Node;

class SplineComputer : public Component {
public:
    SplineComputer() = default;

    // Control points
    void SetPoints(std::vector<SplinePoint> points, SplineSpace space = SplineSpace::World);
    std::vector<SplinePoint> GetPoints(SplineSpace space = SplineSpace::World) const;
    int PointCount() const { return static_cast<int>(_points.size()); }
    SplinePoint GetPoint(int index, SplineSpace space = SplineSpace::World) const;
    void SetPoint(int index, const SplinePoint& point, SplineSpace space = SplineSpace::World);
    glm::vec3 GetPointPosition(int index, SplineSpace space = SplineSpace::World) const;
    // Moves the point and its handles together.
    void SetPointPosition(int index, const glm::vec3& position, SplineSpace space = SplineSpace::World);

    // The space points are stored in; changing it keeps their world places.
    SplineSpace Space() const { return _space; }
    void SetSpace(SplineSpace space);
    SplineType Type() const { return _type; }
    void SetType(SplineType type);
    bool IsClosed() const { return _closed; }
    void SetClosed(bool closed);
    // Table steps per piece; more steps make projection coarser search finer.
    int SampleRate() const { return _sampleRate; }
    void SetSampleRate(int steps);

    // Rebuilds the table now (after moving the object in the same frame, say).
    void Rebuild();
    // Builds the table a part at a time: up to `pieceCount` more pieces of it now, so that a long
    // curve can be measured over a few frames. True once the table is whole; a query before that
    // finishes it at once. The table is the same as one built in one go.
    bool PrepareTable(int pieceCount);
    // Changes with every build of the table (after the points or, for points in the object's own
    // space, the object moved): a sample kept with it is the sample Evaluate gives again. No two
    // builds of any splines share a value.
    uint64_t TableVersion() const {
        EnsureBuilt();
        return _tableVersion;
    }

    // Queries (percent is along the arc length, clamped to 0..1)
    double Length() const { return CalculateLength(0.0, 1.0); }
    double CalculateLength(double from = 0.0, double to = 1.0) const;
    SplineSample Evaluate(double percent) const;
    void Evaluate(double percent, SplineSample& out) const;
    // The same, with the caller's own place in the arc-length table: a car or wagon asks near
    // where it asked last, while the spline's own place follows whoever asked last.
    void Evaluate(double percent, SplineSample& out, size_t& cursor) const;
    glm::vec3 EvaluatePosition(double percent) const;
    SplineSample EvaluatePoint(int pointIndex) const;
    double GetPointPercent(int pointIndex) const;
    // Forward: the last point at or before the percent; backward: the first point at or after it.
    int PercentToPointIndex(double percent, SplineDirection direction = SplineDirection::Forward) const;
    // Moves `distance` from `fromPercent`; stops at 0 or 1 (also on closed splines, at the seam).
    SplineTravel Travel(double fromPercent, double distance, SplineDirection direction = SplineDirection::Forward) const;
    double DistanceToPercent(double distance) const;
    // The nearest place on the curve between `from` and `to`.
    SplineSample Project(const glm::vec3& worldPoint, double from = 0.0, double to = 1.0) const;

    // Junction nodes at control points (set by Node::AddConnection).
    Node* GetNode(int pointIndex) const;
    // Indices of points that carry a node, ascending (kept between changes: followers ask every
    // frame).
    const std::vector<int>& GetNodePoints() const;

protected:
    void OnDestroy() override;

private:
    friend class Node;
    void ConnectNode(int pointIndex, Node* node);
    void DisconnectNode(int pointIndex, const Node* node);

    struct Piece {
        glm::dvec3 a, b, c, d;  // position(t) = a + b t + c t^2 + d t^3
        glm::vec3 normal0, normal1;
        float size0, size1;
        // A straight piece (no t^2 or t^3 part) moves at one speed: its speed and the quadrature
        // sum of that speed are worked out once, with the same operations a curved piece repeats.
        bool constantSpeed = false;
        double speed = 0.0;
        double gaussSum = 0.0;
        // With no negative zero in b, b plus those zeros is b itself at every t: the forward of
        // the whole piece is worked out once.
        bool constantForward = false;
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        // The up and right last worked out on this piece, with the normal and forward they came
        // from: cars and wagons on a straight piece ask with the very same bits frame after frame.
        mutable bool frameKept = false;
        mutable glm::vec3 keptNormal{0.0f}, keptForward{0.0f}, keptUp{0.0f}, keptRight{0.0f};
    };

    void MarkDirty() {
        _dirty = true;
        _building = false;
    }
    void EnsureBuilt() const;
    void Build() const;
    // Build in parts: the pieces and an empty table, then the table's steps piece by piece.
    void BeginBuild() const;
    void ExtendTable(int pieceCount) const;
    SplinePoint ToWorld(const SplinePoint& p) const;
    SplinePoint FromWorld(const SplinePoint& p) const;
    int PieceCount() const;
    glm::dvec3 PositionAt(double u) const;
    glm::dvec3 DerivativeAt(double u) const;
    double SpeedAt(double u) const { return glm::length(DerivativeAt(u)); }
    double ArcLength(double u0, double u1) const;  // within one piece
    // The same in piece `p`, number `i`, that holds u0 (u1 may be its end; u1 > u0).
    static double ArcLengthIn(const Piece& p, int i, double u0, double u1);
    double DistanceToU(double distance) const { return DistanceToU(distance, _cursor); }
    // `piece`, when given, is set to the piece that holds the answer (what PieceAt gives for it).
    double DistanceToU(double distance, size_t& cursor, int* piece = nullptr) const;
    double UToDistance(double u) const;
    void SampleAtU(double u, double percent, SplineSample& out) const;
    // The same in piece `piece`, which must be the one PieceAt(u) names.
    void SampleAtU(double u, int piece, double percent, SplineSample& out) const;
    int PieceAt(double u) const;
    static glm::vec3 PieceForward(const Piece& p, double t);
    bool CheckIndex(int index, const char* what) const;

    std::vector<SplinePoint> _points;
    std::vector<Handle<Node>> _nodes;  // one per point, mostly empty
    mutable std::vector<int> _nodePoints;
    mutable bool _nodePointsStale = true;
    SplineSpace _space = SplineSpace::World;
    SplineType _type = SplineType::CatmullRom;
    bool _closed = false;
    int _sampleRate = 16;

    // Built lazily from the points in world space.
    mutable bool _dirty = true;
    mutable bool _building = false;   // a table begun by PrepareTable and not yet whole
    mutable int _tablePieces = 0;     // pieces of it done
    mutable double _tableRunning = 0.0;  // its length so far
    mutable bool _warnedTooFewPoints = false;
    mutable glm::mat4 _builtMatrix{1.0f};
    mutable uint64_t _builtVersion = 0;  // the object's world version when the matrix was last compared
    mutable uint64_t _tableVersion = 0;
    mutable std::vector<Piece> _pieces;
    mutable std::vector<double> _tableU;     // curve parameter (piece index + local t)
    mutable std::vector<double> _tableDist;  // arc length from the start
    mutable std::vector<int> _tablePiece;    // the piece each step lies in
    mutable std::vector<glm::vec3> _tablePos;
    mutable double _length = 0.0;
    // The table step the last distance fell in: followers and cars ask near it again next frame.
    mutable size_t _cursor = 0;
};

}  // namespace Engine
