/*
 * Turns control points into cubic pieces and a table of running arc length, and answers queries by
 * share of length rather than by curve parameter. A parameter u is the piece index plus the
 * fraction t within it, so u = 2.5 is the middle of piece 2. Setters mark the table dirty; queries
 * call EnsureBuilt first, then go from percent to distance, through DistanceToU to u, and on to
 * SampleAtU. Queries are const yet refill the table, the cursor and the frames kept in the pieces,
 * so one spline must not be queried from two threads at once.
 */
#include "platform/spline/SplineComputer.h"

#include "platform/core/GameObject.h"
#include "platform/core/SameBits.h"
#include "platform/core/Log.h"
#include "platform/spline/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {
// Five-point Gauss-Legendre on [-1, 1]: exact for the speed of short cubic stretches to well
// below a millimetre per table step.
constexpr double kGaussX[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
// The weights pair with kGaussX by index and add up to 2, the width of [-1, 1]; that is why
// ArcLengthIn multiplies its sum by half the interval.
constexpr double kGaussW[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                               0.2369268850561891};

// A NaN fails both comparisons and comes back unchanged, so callers test std::isfinite themselves.
double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// The limit is on the squared length: vectors of about 1e-6 or shorter give the fallback instead
// of a division by nearly zero.
glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float len2 = glm::dot(v, v);
    return len2 > 1e-12f ? v / std::sqrt(len2) : fallback;
}
}  // namespace

// Normalises the derivative of a + bt + ct² + dt³. At t = 1 the cubic is a + b + c + d, so b + c +
// d is the end point minus the start point, which still has a direction when a Bezier handle sits
// on its point and the derivative vanishes there. If both points coincide too, the answer is +Z.
glm::vec3 SplineComputer::PieceForward(const Piece& p, double t) {
    glm::dvec3 d = p.b + t * (2.0 * p.c + t * 3.0 * p.d);
    if (glm::dot(d, d) < 1e-18) d = p.b + p.c + p.d;  // handles resting on their points: use the chord
    return SafeNormalize(glm::vec3(d), {0, 0, 1});
}

// ---- points ---------------------------------------------------------------------------------

void SplineComputer::SetPoints(std::vector<SplinePoint> points, SplineSpace space) {
    // Nodes on points that are about to disappear are released while `_nodes` still has its old
    // size, because RemoveConnection calls back into DisconnectNode, which ignores indices beyond
    // the end.
    for (int i = static_cast<int>(points.size()); i < static_cast<int>(_nodes.size()); ++i)
        if (Node* node = _nodes[i].Get()) node->RemoveConnection(*this, i);
    if (space != _space) {
        // The points arrive in `space` and are stored in `_space`, so the conversion is the
        // reverse of the one in GetPoints.
        for (auto& p : points) p = space == SplineSpace::World ? FromWorld(p) : ToWorld(p);
    }
    _points = std::move(points);
    _nodes.resize(_points.size());
    _nodePointsStale = true;
    MarkDirty();
}

std::vector<SplinePoint> SplineComputer::GetPoints(SplineSpace space) const {
    std::vector<SplinePoint> out = _points;
    if (space != _space)
        for (auto& p : out) p = space == SplineSpace::World ? ToWorld(p) : FromWorld(p);
    return out;
}

bool SplineComputer::CheckIndex(int index, const char* what) const {
    if (index >= 0 && index < PointCount()) return true;
    Log::Warning("[SplineComputer] {}: {} point {} of {} does not exist", gameObject().Name(), what, index, PointCount());
    return false;
}

// A bad index gives a default point and a warning, so the caller cannot tell it from a real point
// by the result alone.
SplinePoint SplineComputer::GetPoint(int index, SplineSpace space) const {
    if (!CheckIndex(index, "reading")) return {};
    const SplinePoint& p = _points[index];
    if (space == _space) return p;
    return space == SplineSpace::World ? ToWorld(p) : FromWorld(p);
}

void SplineComputer::SetPoint(int index, const SplinePoint& point, SplineSpace space) {
    if (!CheckIndex(index, "writing")) return;
    if (space == _space)
        _points[index] = point;
    else
        _points[index] = space == SplineSpace::World ? FromWorld(point) : ToWorld(point);
    MarkDirty();
}

glm::vec3 SplineComputer::GetPointPosition(int index, SplineSpace space) const { return GetPoint(index, space).position; }

// The handles are stored as positions, not as offsets, so they must be shifted by the same delta
// or the curve would change shape. A point at x = 1 with a handle at x = 2, moved to x = 5, gets
// its handle at x = 6.
void SplineComputer::SetPointPosition(int index, const glm::vec3& position, SplineSpace space) {
    if (!CheckIndex(index, "moving")) return;
    SplinePoint p = GetPoint(index, space);
    const glm::vec3 delta = position - p.position;
    p.position = position;
    p.tangent += delta;
    p.tangent2 += delta;
    SetPoint(index, p, space);
}

void SplineComputer::SetSpace(SplineSpace space) {
    if (space == _space) return;
    // The world positions must be read before `_space` changes, since GetPoints interprets the
    // stored points by it. SetPoints then converts them into the new space, and as the count stays
    // the same, no node is disconnected.
    std::vector<SplinePoint> world = GetPoints(SplineSpace::World);
    _space = space;
    SetPoints(std::move(world), SplineSpace::World);
}

void SplineComputer::SetType(SplineType type) {
    _type = type;
    MarkDirty();
}

void SplineComputer::SetClosed(bool closed) {
    _closed = closed;
    MarkDirty();
}

void SplineComputer::SetSampleRate(int steps) {
    // At least one step per piece is needed, because the table code divides by this number.
    _sampleRate = std::clamp(steps, 1, 1024);
    MarkDirty();
}

SplinePoint SplineComputer::ToWorld(const SplinePoint& p) const {
    const Transform& t = transform();
    SplinePoint w = p;
    w.position = t.TransformPoint(p.position);
    w.tangent = t.TransformPoint(p.tangent);
    w.tangent2 = t.TransformPoint(p.tangent2);
    // A direction is not moved by the object's position, unlike the handles above, which are
    // transformed as points. It is normalised again because the result need not have unit length,
    // with +Y for a normal that collapses to zero.
    w.normal = SafeNormalize(t.TransformDirection(p.normal), {0, 1, 0});
    return w;
}

SplinePoint SplineComputer::FromWorld(const SplinePoint& p) const {
    const Transform& t = transform();
    SplinePoint l = p;
    l.position = t.InverseTransformPoint(p.position);
    l.tangent = t.InverseTransformPoint(p.tangent);
    l.tangent2 = t.InverseTransformPoint(p.tangent2);
    l.normal = SafeNormalize(t.InverseTransformDirection(p.normal), {0, 1, 0});
    return l;
}

// ---- table ----------------------------------------------------------------------------------

void SplineComputer::Rebuild() { Build(); }

// Makes the table complete and current before a query reads it. A dirty table is built at once, or
// finished if PrepareTable has begun it; after that, a local-space spline is also compared with
// the object's matrix, since the table holds world positions and lengths. World-space points do
// not depend on the transform, so they skip that check.
void SplineComputer::EnsureBuilt() const {
    if (_dirty) {
        if (!_building) {
            Build();
            return;
        }
        // A table begun in parts is finished first; the object may have moved since it began.
        ExtendTable(PieceCount());
    }
    if (_space != SplineSpace::Local) return;
    // An unchanged world version means an unchanged matrix; a changed one may still hold the same
    // matrix (moved and put back), and then the table stands.
    const Transform& t = transform();
    if (t.WorldVersion() == _builtVersion) return;
    const bool moved = t.LocalToWorldMatrix() != _builtMatrix;
    _builtVersion = t.WorldVersion();
    if (moved) Build();
}

int SplineComputer::PieceCount() const { return static_cast<int>(_pieces.size()); }

// Needs at least one piece, or the upper bound of the clamp would be -1. The end of the spline, u
// = PieceCount(), belongs to the last piece with t = 1.
int SplineComputer::PieceAt(double u) const { return std::clamp(static_cast<int>(std::floor(u)), 0, PieceCount() - 1); }

// With fewer than two points BeginBuild leaves `_building` false and there is nothing to extend.
void SplineComputer::Build() const {
    BeginBuild();
    if (_building) ExtendTable(PieceCount());
}

// Computes the pieces in full and only reserves the table, which ExtendTable then fills. `_dirty`
// stays true until the last row is in, so an unfinished table is not taken for a finished one.
void SplineComputer::BeginBuild() const {
    static uint64_t lastTableVersion = 0;
    // The counter is shared by all splines, so two tables do not get the same number even when
    // they belong to different objects.
    _tableVersion = ++lastTableVersion;
    _dirty = true;
    _building = false;
    _builtMatrix = _space == SplineSpace::Local ? transform().LocalToWorldMatrix() : glm::mat4(1.0f);
    _builtVersion = transform().WorldVersion();
    _pieces.clear();
    _tableU.clear();
    _tableDist.clear();
    _tablePiece.clear();
    _tablePos.clear();
    _length = 0.0;
    // The cursor is only a hint for DistanceToU, but an old one would point to a row of the
    // previous table.
    _cursor = 0;

    const int n = PointCount();
    if (n < 2) {
        if (!_warnedTooFewPoints) {
            _warnedTooFewPoints = true;
            Log::Warning("[SplineComputer] {}: needs at least two points, has {}; it has no length", gameObject().Name(), n);
        }
        // An empty table counts as built: queries then find `_pieces` empty and use their
        // fallbacks, rather than building again on each call. The warning is given once, until the
        // spline has had enough points again.
        _dirty = false;
        return;
    }
    _warnedTooFewPoints = false;

    std::vector<SplinePoint> w = GetPoints(SplineSpace::World);
    // Gives neighbours beyond the ends for Catmull-Rom. A closed spline wraps around, with n added
    // because % keeps the sign, so -1 becomes n - 1. An open one mirrors the second point through
    // the first: with points at x = 0 and x = 10, the point before the start lies at x = -10.
    auto at = [&](int i) -> glm::dvec3 {
        if (_closed) return glm::dvec3(w[((i % n) + n) % n].position);
        if (i < 0) return 2.0 * glm::dvec3(w[0].position) - glm::dvec3(w[1].position);
        if (i >= n) return 2.0 * glm::dvec3(w[n - 1].position) - glm::dvec3(w[n - 2].position);
        return glm::dvec3(w[i].position);
    };

    // A closed spline has one more piece, from the last point back to point 0; `j` wraps for it.
    const int pieces = _closed ? n : n - 1;
    _pieces.reserve(pieces);
    for (int i = 0; i < pieces; ++i) {
        const int j = (i + 1) % n;
        const glm::dvec3 p0 = at(i), p1 = at(i + 1);
        Piece piece{};
        switch (_type) {
            case SplineType::Linear:
                piece.a = p0;
                piece.b = p1 - p0;
                piece.c = piece.d = glm::dvec3(0.0);
                break;
            case SplineType::Bezier: {
                // The curve leaves point i by its second handle and reaches point j by its first.
                // The lines below expand the Bernstein form into powers of t, so that the other
                // code needs no knowledge of the type.
                const glm::dvec3 c1(w[i].tangent2), c2(w[j].tangent);
                piece.a = p0;
                piece.b = 3.0 * (c1 - p0);
                piece.c = 3.0 * (p0 - 2.0 * c1 + c2);
                piece.d = -p0 + 3.0 * c1 - 3.0 * c2 + p1;
                break;
            }
            case SplineType::CatmullRom: {
                // The tangent at a point is half the vector between its two neighbours, so
                // adjoining pieces agree on it and the direction does not jump. For an open spline
                // of two points at x = 0 and x = 10 both tangents are 10, c and d come out as
                // zero, and the piece is a straight line.
                const glm::dvec3 m0 = 0.5 * (p1 - at(i - 1));
                const glm::dvec3 m1 = 0.5 * (at(i + 2) - p0);
                piece.a = p0;
                piece.b = m0;
                piece.c = 3.0 * (p1 - p0) - 2.0 * m0 - m1;
                piece.d = 2.0 * (p0 - p1) + m0 + m1;
                break;
            }
        }
        piece.normal0 = w[i].normal;
        piece.normal1 = w[j].normal;
        piece.size0 = w[i].size;
        piece.size1 = w[j].size;
        // This also catches Bezier and Catmull-Rom pieces that happen to be straight and evenly
        // paced, not just the linear type.
        piece.constantSpeed = piece.c == glm::dvec3(0.0) && piece.d == glm::dvec3(0.0);
        if (piece.constantSpeed) {
            // The derivative is b plus zeros at every t: the same length a curved piece would find.
            piece.speed = glm::length(piece.b);
            // Adds up weight times speed in the same order as the loop in ArcLengthIn, instead of
            // writing 2 * speed, so that the rounding is the same too.
            for (int k = 0; k < 5; ++k) piece.gaussSum += kGaussW[k] * piece.speed;
            // Adding a zero to -0.0 may turn it into +0.0, depending on the sign of that zero,
            // while other values stay as they are. Pieces with a -0.0 in b therefore do not keep a
            // forward and compute it at each sample.
            const auto negativeZero = [](double v) { return v == 0.0 && std::signbit(v); };
            piece.constantForward = !negativeZero(piece.b.x) && !negativeZero(piece.b.y) && !negativeZero(piece.b.z);
            if (piece.constantForward) piece.forward = PieceForward(piece, 0.0);
        }
        _pieces.push_back(piece);
    }

    // One row per step plus one for the very end: 3 pieces at a rate of 10 make 31 rows. Point i
    // thus sits at row i * `_sampleRate`, which GetPointPercent, PercentToPointIndex and
    // UToDistance rely on.
    const size_t count = static_cast<size_t>(pieces) * _sampleRate + 1;
    _tableU.reserve(count);
    _tableDist.reserve(count);
    _tablePiece.reserve(count);
    _tablePos.reserve(count);
    _tablePieces = 0;
    _tableRunning = 0.0;
    _building = true;
}

void SplineComputer::ExtendTable(int pieceCount) const {
    const int pieces = PieceCount();
    const int steps = _sampleRate;
    // The running length goes on from where the last part stopped: the same sums in the same
    // order, so a table built in parts is the table built at once, bit for bit.
    double dist = _tableRunning;
    // A negative count adds nothing, and one that is too large stops at the last piece.
    const int last = std::min(pieces, _tablePieces + std::max(pieceCount, 0));
    for (int i = _tablePieces; i < last; ++i) {
        for (int s = 0; s < steps; ++s) {
            const double u = i + static_cast<double>(s) / steps;
            _tableU.push_back(u);
            // The row stores the distance at the start of its step; the step's own length is added
            // afterwards and so appears in the next row.
            _tableDist.push_back(dist);
            _tablePiece.push_back(PieceAt(u));
            _tablePos.push_back(glm::vec3(PositionAt(u)));
            dist += ArcLength(u, i + static_cast<double>(s + 1) / steps);
        }
    }
    _tablePieces = last;
    _tableRunning = dist;
    // The closing row, the total length and the cleared flags come only with the last piece, so
    // `_length` remains 0 while the table is in progress.
    if (last < pieces) return;
    _tableU.push_back(pieces);
    _tableDist.push_back(dist);
    _tablePiece.push_back(PieceAt(pieces));
    _tablePos.push_back(glm::vec3(PositionAt(pieces)));
    _length = dist;
    _building = false;
    _dirty = false;
}

// Lets a caller spread the building over several calls and returns true once the table is ready.
// With 10 pieces and a count of 4, the calls reach 4, 8 and 10, and the third returns true. A
// query made in between finishes the rest at once through EnsureBuilt.
bool SplineComputer::PrepareTable(int pieceCount) {
    if (!_dirty) {
        EnsureBuilt();
        return true;
    }
    if (!_building) BeginBuild();
    if (_building) ExtendTable(pieceCount);
    return !_dirty;
}

// Only the piece index is clamped, not t, so a u outside the spline continues the cubic of the
// first or last piece.
glm::dvec3 SplineComputer::PositionAt(double u) const {
    const int i = std::clamp(static_cast<int>(std::floor(u)), 0, PieceCount() - 1);
    const double t = u - i;
    const Piece& p = _pieces[i];
    return p.a + t * (p.b + t * (p.c + t * p.d));
}

glm::dvec3 SplineComputer::DerivativeAt(double u) const {
    const int i = std::clamp(static_cast<int>(std::floor(u)), 0, PieceCount() - 1);
    const double t = u - i;
    const Piece& p = _pieces[i];
    return p.b + t * (2.0 * p.c + t * 3.0 * p.d);
}

double SplineComputer::ArcLength(double u0, double u1) const {
    if (u1 <= u0) return 0.0;
    // Both ends lie in the piece of u0 (u1 may be its end).
    const int i = std::clamp(static_cast<int>(std::floor(u0)), 0, PieceCount() - 1);
    return ArcLengthIn(_pieces[i], i, u0, u1);
}

// Integrates the speed over part of one piece by mapping [-1, 1] onto [t0, t1]. At constant speed
// the sum is known in advance: with speed 10, `gaussSum` is 20, and a step of 0.1 has half = 0.05,
// which gives a length of 1.
double SplineComputer::ArcLengthIn(const Piece& p, int i, double u0, double u1) {
    const double t0 = u0 - i, t1 = u1 - i;
    const double half = 0.5 * (t1 - t0), mid = 0.5 * (t1 + t0);
    if (p.constantSpeed) return p.gaussSum * half;
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
        const double t = mid + half * kGaussX[k];
        sum += kGaussW[k] * glm::length(p.b + t * (2.0 * p.c + t * 3.0 * p.d));
    }
    return sum * half;
}

// Finds the u that lies `distance` along the curve: first the table step that holds it, then a
// linear guess within the step, then Newton corrections. `cursor` remembers the step for the next
// call, so small movements avoid the search. An outdated cursor is harmless, because `holds`
// checks both its range and its distances.
double SplineComputer::DistanceToU(double distance, size_t& cursor, int* pieceOfU) const {
    if (_pieces.empty()) {
        if (pieceOfU) *pieceOfU = 0;
        return 0.0;
    }
    distance = std::clamp(distance, 0.0, _length);
    // The step with tableDist[k] <= distance < tableDist[k + 1] is the only one (the table never
    // falls), so the last step or a neighbour that holds the distance is the one a search finds.
    const size_t last = _tableDist.size() - 2;
    auto holds = [&](size_t i) { return i <= last && _tableDist[i] <= distance && distance < _tableDist[i + 1]; };
    size_t k;
    if (holds(cursor)) {
        k = cursor;
    } else if (holds(cursor + 1)) {
        k = cursor + 1;
    } else if (cursor > 0 && holds(cursor - 1)) {
        k = cursor - 1;
    } else {
        // upper_bound gives the first row beyond the distance, and the step starts one row
        // earlier. For rows 0, 1, 2, 3 a distance of 1.5 gives row 1. The full length 3 has no row
        // beyond it and would give row 3, so it is limited to row 2, the last step.
        auto it = std::upper_bound(_tableDist.begin(), _tableDist.end(), distance);
        k = it == _tableDist.begin() ? 0 : static_cast<size_t>(it - _tableDist.begin()) - 1;
        k = std::min(k, last);
    }
    cursor = k;
    const double u0 = _tableU[k], u1 = _tableU[k + 1];
    const double d0 = _tableDist[k], d1 = _tableDist[k + 1];
    const int piece = _tablePiece[k];
    // The answer lies in the step, so in the step's piece unless it is the step's very end.
    const auto settle = [&](double u) {
        // A u of exactly piece + 1 belongs to the next piece, if there is one, so PieceAt decides
        // in that case.
        if (pieceOfU) *pieceOfU = u >= piece && u < piece + 1.0 ? piece : PieceAt(u);
        return u;
    };
    // A step without length, as between coinciding points, would divide by zero in the guess
    // below.
    if (d1 - d0 <= 1e-12) return settle(u0);
    double u = u0 + (u1 - u0) * (distance - d0) / (d1 - d0);
    const Piece& p = _pieces[piece];
    // ArcLength from u0, in the piece already found.
    const auto lengthTo = [&](double to) { return to <= u0 ? 0.0 : ArcLengthIn(p, piece, u0, to); };
    for (int iter = 0; iter < 4; ++iter) {
        // How far the guess overshoots, in units of length. Dividing by the speed, which is length
        // per u, turns it into a step in u: an error of 0.02 at speed 10 moves u back by 0.002.
        // The clamp keeps the correction inside the step, and a speed near zero ends the loop
        // before the division.
        const double error = lengthTo(u) - (distance - d0);
        if (std::abs(error) < 1e-9) break;
        const double t = u - piece;
        const double speed = p.constantSpeed ? p.speed : glm::length(p.b + t * (2.0 * p.c + t * 3.0 * p.d));
        if (speed < 1e-9) break;
        u = std::clamp(u - error / speed, u0, u1);
    }
    return settle(u);
}

// The reverse of DistanceToU: takes the row at or before u and adds the arc from there. At a rate
// of 10, u = 2.37 uses row 23 plus the length from 2.3 to 2.37. At the end of the spline t is 1,
// and the limit on `s` keeps it in the last step.
double SplineComputer::UToDistance(double u) const {
    if (_pieces.empty()) return 0.0;
    const int steps = _sampleRate;
    const int piece = std::clamp(static_cast<int>(std::floor(u)), 0, PieceCount() - 1);
    const double t = std::clamp(u - piece, 0.0, 1.0);
    const int s = std::min(static_cast<int>(t * steps), steps - 1);
    const size_t k = static_cast<size_t>(piece) * steps + s;
    return _tableDist[k] + ArcLength(_tableU[k], piece + t);
}

// ---- queries --------------------------------------------------------------------------------

double SplineComputer::CalculateLength(double from, double to) const {
    EnsureBuilt();
    if (!std::isfinite(from) || !std::isfinite(to)) {
        Log::Warning("[SplineComputer] {}: length asked between {} and {}", gameObject().Name(), from, to);
        return 0.0;
    }
    // Percent is already a share of the length, so no table lookup is needed, and the order of the
    // two ends does not matter.
    return std::abs(Clamp01(to) - Clamp01(from)) * _length;
}

void SplineComputer::SampleAtU(double u, double percent, SplineSample& out) const {
    SampleAtU(u, PieceAt(u), percent, out);
}

void SplineComputer::SampleAtU(double u, int i, double percent, SplineSample& out) const {
    const double t = std::clamp(u - i, 0.0, 1.0);
    const Piece& p = _pieces[i];
    out.position = glm::vec3(p.a + t * (p.b + t * (p.c + t * p.d)));
    out.forward = p.constantForward ? p.forward : PieceForward(p, t);
    const glm::vec3 normal = glm::mix(p.normal0, p.normal1, static_cast<float>(t));
    // On straight pieces with equal normals at both ends the frame is the same at each t, so the
    // last one is kept in the piece. It is reused only when both inputs match bit for bit.
    if (p.frameKept && SameBits(normal, p.keptNormal) && SameBits(out.forward, p.keptForward)) {
        out.up = p.keptUp;
        out.right = p.keptRight;
    } else {
        // Removes the part of the normal that runs along the curve, so that up stands at a right
        // angle to forward.
        glm::vec3 up = normal - out.forward * glm::dot(normal, out.forward);
        // The normal runs along the curve and leaves no usable up. World Y takes its place, or X
        // when forward is itself close to Y, as that cross product would vanish too. For forward
        // +Z, r is +X and up becomes +Y.
        if (glm::dot(up, up) < 1e-10f) {
            const glm::vec3 r =
                glm::cross(std::abs(out.forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), out.forward);
            up = glm::cross(out.forward, r);
        }
        out.up = glm::normalize(up);
        out.right = glm::normalize(glm::cross(out.up, out.forward));
        p.frameKept = true;
        p.keptNormal = normal;
        p.keptForward = out.forward;
        p.keptUp = out.up;
        p.keptRight = out.right;
    }
    out.size = p.size0 + (p.size1 - p.size0) * static_cast<float>(t);
    out.percent = percent;
}

// Shares the spline's own cursor; the overload below takes the caller's, so several followers of
// one spline do not keep displacing each other's hint.
void SplineComputer::Evaluate(double percent, SplineSample& out) const { Evaluate(percent, out, _cursor); }

void SplineComputer::Evaluate(double percent, SplineSample& out, size_t& cursor) const {
    EnsureBuilt();
    if (!std::isfinite(percent)) {
        Log::Warning("[SplineComputer] {}: evaluated at {}, using 0", gameObject().Name(), percent);
        percent = 0.0;
    }
    percent = Clamp01(percent);
    // Without a curve the sample is a default one, placed on the single point if there is one.
    if (_pieces.empty()) {
        out = SplineSample{};
        if (!_points.empty()) out.position = GetPointPosition(0);
        out.percent = percent;
        return;
    }
    int piece = 0;
    const double u = DistanceToU(percent * _length, cursor, &piece);
    SampleAtU(u, piece, percent, out);
}

SplineSample SplineComputer::Evaluate(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s;
}

glm::vec3 SplineComputer::EvaluatePosition(double percent) const {
    EnsureBuilt();
    // The unusual cases go through Evaluate, which has the fallbacks and the warning.
    if (_pieces.empty() || !std::isfinite(percent)) return Evaluate(percent).position;
    return glm::vec3(PositionAt(DistanceToU(Clamp01(percent) * _length)));
}

SplineSample SplineComputer::EvaluatePoint(int pointIndex) const {
    EnsureBuilt();
    SplineSample s;
    // A bad index gives the sample at the start of the spline, after the warning from CheckIndex.
    if (_pieces.empty() || !CheckIndex(pointIndex, "evaluating")) return Evaluate(0.0);
    // A point's u is its index. The piece that begins there supplies the direction, except at the
    // end of an open spline, where the last piece is sampled at t = 1.
    const double u = static_cast<double>(pointIndex);
    SampleAtU(u, GetPointPercent(pointIndex), s);
    return s;
}

double SplineComputer::GetPointPercent(int pointIndex) const {
    EnsureBuilt();
    // A bad index is warned about and then moved to the nearest valid point.
    if (!CheckIndex(pointIndex, "percent of")) pointIndex = std::clamp(pointIndex, 0, std::max(0, PointCount() - 1));
    if (_pieces.empty() || _length <= 0.0) return 0.0;
    if (!_closed && pointIndex == PointCount() - 1) return 1.0;
    return _tableDist[static_cast<size_t>(pointIndex) * _sampleRate] / _length;
}

// Forward gives the last point at or before the percent, the other direction the first point at or
// after it. With points at 0, 10 and 20 along an open spline, 0.6 is distance 12 and gives 1 or 2;
// 0.5 gives 1 both ways.
int SplineComputer::PercentToPointIndex(double percent, SplineDirection direction) const {
    EnsureBuilt();
    const int n = PointCount();
    if (n == 0) return 0;
    if (_pieces.empty() || _length <= 0.0 || !std::isfinite(percent)) return 0;
    const double d = Clamp01(percent) * _length;
    // Multiplying a percent by the length rounds, so a point within this margin counts as reached.
    const double eps = 1e-9 * std::max(1.0, _length);
    auto pointDist = [&](int i) {
        if (!_closed && i == n - 1) return _length;
        return _tableDist[static_cast<size_t>(i) * _sampleRate];
    };
    // The point distances never fall along the spline: halve the range instead of walking it.
    auto firstFrom = [&](auto&& reached) {  // first point for which reached() holds, or n
        int lo = 0, hi = n;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (reached(pointDist(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    if (direction == SplineDirection::Forward) {
        const int after = firstFrom([&](double pd) { return pd > d + eps; });
        return std::max(after - 1, 0);
    }
    if (const int index = firstFrom([&](double pd) { return pd >= d - eps; }); index < n) return index;
    return _closed ? 0 : n - 1;  // past the last point of a closed spline: the seam, point 0
}

// Stops at the ends, on closed splines too, and reports what could not be travelled so that the
// caller can go on elsewhere. On a length of 10, going 5 forward from 0.8 starts at 8, stops at
// 10, has moved 2 and has 3 left over.
SplineTravel SplineComputer::Travel(double fromPercent, double distance, SplineDirection direction) const {
    EnsureBuilt();
    if (!std::isfinite(fromPercent) || !std::isfinite(distance)) {
        Log::Warning("[SplineComputer] {}: travel of {} from {} ignored", gameObject().Name(), distance, fromPercent);
        return {std::isfinite(fromPercent) ? Clamp01(fromPercent) : 0.0, 0.0, 0.0};
    }
    if (distance < 0.0) {
        // A negative distance is the same travel the other way, so `leftover` comes out as a
        // positive amount.
        distance = -distance;
        direction = Inverted(direction);
    }
    fromPercent = Clamp01(fromPercent);
    if (_length <= 0.0) return {fromPercent, 0.0, distance};
    const double start = fromPercent * _length;
    const double target = std::clamp(start + Sign(direction) * distance, 0.0, _length);
    SplineTravel result;
    result.moved = std::abs(target - start);
    result.leftover = std::max(0.0, distance - result.moved);
    // The end is given as exactly 1.0, so callers can compare with it.
    result.percent = target >= _length ? 1.0 : target / _length;
    return result;
}

double SplineComputer::DistanceToPercent(double distance) const {
    EnsureBuilt();
    if (_length <= 0.0 || !std::isfinite(distance)) return 0.0;
    return Clamp01(distance / _length);
}

// Finds the nearest point in two stages, because distance to a curve can have several minima: the
// table's polyline picks the right stretch, and a search on the real curve refines it. The ends of
// the range may come in either order.
SplineSample SplineComputer::Project(const glm::vec3& worldPoint, double from, double to) const {
    EnsureBuilt();
    SplineSample out;
    if (_pieces.empty() || _length <= 0.0) {
        Evaluate(0.0, out);
        return out;
    }
    if (!std::isfinite(worldPoint.x) || !std::isfinite(worldPoint.y) || !std::isfinite(worldPoint.z)) {
        Log::Warning("[SplineComputer] {}: projected a point that is not a number", gameObject().Name());
        Evaluate(Clamp01(from), out);
        return out;
    }
    from = std::isfinite(from) ? Clamp01(from) : 0.0;
    to = std::isfinite(to) ? Clamp01(to) : 1.0;
    if (from > to) std::swap(from, to);
    const double uFrom = DistanceToU(from * _length), uTo = DistanceToU(to * _length);
    const glm::dvec3 target(worldPoint);

    // Coarse: nearest point of the table's polyline within the range.
    double bestU = uFrom, bestD2 = 1e300;
    for (size_t k = 0; k + 1 < _tableU.size(); ++k) {
        double ua = _tableU[k], ub = _tableU[k + 1];
        // Steps outside the range are skipped, and those that cross its border are cut to it. With
        // the range starting at u = 0.25, the step from 0.2 to 0.3 becomes 0.25 to 0.3, and its
        // new end is computed instead of read from the table.
        if (ub < uFrom || ua > uTo) continue;
        ua = std::max(ua, uFrom);
        ub = std::min(ub, uTo);
        const glm::dvec3 a = ua == _tableU[k] ? glm::dvec3(_tablePos[k]) : PositionAt(ua);
        const glm::dvec3 b = ub == _tableU[k + 1] ? glm::dvec3(_tablePos[k + 1]) : PositionAt(ub);
        const glm::dvec3 ab = b - a;
        const double len2 = glm::dot(ab, ab);
        // The share of the segment at which the target's perpendicular meets it, held to the
        // segment's ends; a segment without length uses its start.
        const double f = len2 > 0.0 ? std::clamp(glm::dot(target - a, ab) / len2, 0.0, 1.0) : 0.0;
        const glm::dvec3 c = a + ab * f;
        const double d2 = glm::dot(c - target, c - target);
        if (d2 < bestD2) {
            bestD2 = d2;
            bestU = ua + (ub - ua) * f;
        }
    }

    // Fine: golden-section search on the curve around the coarse answer.
    const double h = 1.0 / _sampleRate;
    // One table step to either side, without leaving the requested range.
    double lo = std::max(uFrom, bestU - h), hi = std::min(uTo, bestU + h);
    auto dist2 = [&](double u) {
        const glm::dvec3 p = PositionAt(u) - target;
        return glm::dot(p, p);
    };
    constexpr double kInvPhi = 0.6180339887498949;
    double x1 = hi - kInvPhi * (hi - lo), x2 = lo + kInvPhi * (hi - lo);
    double f1 = dist2(x1), f2 = dist2(x2);
    for (int iter = 0; iter < 48 && hi - lo > 1e-10; ++iter) {
        // The half with the smaller value survives, and one of the inner points becomes an inner
        // point of the new range, so each pass computes just one new distance. A pass keeps about
        // 0.618 of the range.
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = dist2(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = dist2(x2);
        }
    }
    double u = 0.5 * (lo + hi);
    // The search assumes a single minimum in its range; where the coarse answer is nearer, it is
    // kept.
    if (dist2(bestU) < dist2(u)) u = bestU;
    // Going from percent to u and back rounds, so the result is clamped to stay within the range
    // asked for.
    const double percent = std::clamp(UToDistance(u) / _length, from, to);
    SampleAtU(u, percent, out);
    return out;
}

// ---- nodes ----------------------------------------------------------------------------------

Node* SplineComputer::GetNode(int pointIndex) const {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(_nodes.size())) return nullptr;
    return _nodes[pointIndex].Get();
}

// Returns a list that is rebuilt only after a change; the reference shows the new contents after a
// later rebuild. The stale flag is tested first, since after SetPoints has shortened `_nodes` the
// old indices could lie beyond its end.
const std::vector<int>& SplineComputer::GetNodePoints() const {
    // A node destroyed without being disconnected leaves its handle null: that too is a change.
    if (!_nodePointsStale)
        for (int i : _nodePoints)
            if (!_nodes[i]) _nodePointsStale = true;
    if (_nodePointsStale) {
        _nodePointsStale = false;
        _nodePoints.clear();
        for (int i = 0; i < static_cast<int>(_nodes.size()); ++i)
            if (_nodes[i]) _nodePoints.push_back(i);
    }
    return _nodePoints;
}

// Records only the spline's side of the link; Node::AddConnection calls it after adding its own
// entry.
void SplineComputer::ConnectNode(int pointIndex, Node* node) {
    if (pointIndex < 0 || pointIndex >= PointCount()) return;
    _nodes[pointIndex] = node;
    _nodePointsStale = true;
}

void SplineComputer::DisconnectNode(int pointIndex, const Node* node) {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(_nodes.size())) return;
    // The slot is cleared only if it still holds this node, so a late call from a former node does
    // not remove its successor.
    if (_nodes[pointIndex].Get() == node) _nodes[pointIndex].Reset();
    _nodePointsStale = true;
}

void SplineComputer::OnDestroy() {
    // Each RemoveConnection calls back into DisconnectNode, which empties the slot but does not
    // resize `_nodes`, so the loop may go on.
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i)
        if (Node* node = _nodes[i].Get()) node->RemoveConnection(*this, i);
}

}  // namespace Engine
