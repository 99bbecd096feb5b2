/*
 * Builds the world-space capsules and boxes with their bounds, and answers point, ray and overlap
 * questions about them. Pair tests check the bounds first, then go by the two types: capsules
 * reduce to the nearest points of their core segments, boxes to a search for a separating axis.
 * Touch gives only yes or no, while Intersect also works out normal, depth and point, and both
 * must agree on what counts as a contact. Nothing here keeps state between calls.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Against a squared length this means 0.001 units; against a plain length or a direction component
// it is taken as it stands.
constexpr float kEpsilon = 1e-6f;

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 d = b - a;
    const float len2 = glm::dot(d, d);
    // A sphere's segment has no length, and dividing by len2 would fail.
    if (len2 <= kEpsilon) return a;
    const float t = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
    return a + d * t;
}

// Closest points between segments p1q1 and p2q2.
void ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                           glm::vec3& c1, glm::vec3& c2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    // The first segment is a point here, so s stays 0 and only the place on the second is sought.
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments bring denom to about zero. No single s is best then, so 0 is taken
            // and t follows from it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The best t for this s lies off the second segment: t is held at the end it passed,
            // and s is solved again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Measures p along each box axis and clamps to the half extent: with a half extent of 1, an offset
// of 3 becomes 1 and one of 0.4 stays. A point inside therefore comes back as itself, up to
// rounding.
glm::vec3 ClosestOnBox(const ColliderShape& box, const glm::vec3& p) {
    const glm::vec3 d = p - box.Center;
    glm::vec3 q = box.Center;
    for (int i = 0; i < 3; ++i) {
        const float dist = std::clamp(glm::dot(d, box.Axes[i]), -box.HalfExtents[i], box.HalfExtents[i]);
        q += box.Axes[i] * dist;
    }
    return q;
}

// Point of the segment nearest to the box. The distance along the segment is convex, so a
// ternary search finds it.
glm::vec3 SegmentPointNearestBox(const ColliderShape& box, const glm::vec3& a, const glm::vec3& b) {
    if (glm::dot(b - a, b - a) <= kEpsilon) return a;
    auto dist2 = [&](float t) {
        const glm::vec3 p = a + (b - a) * t;
        const glm::vec3 q = ClosestOnBox(box, p);
        return glm::dot(p - q, p - q);
    };
    float lo = 0.0f, hi = 1.0f;
    // Each round keeps two thirds of the range, so forty leave about 9e-8 of the segment, near the
    // limit of a float.
    for (int i = 0; i < 40; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
        if (dist2(m1) <= dist2(m2))
            hi = m2;
        else
            lo = m1;
    }
    return a + (b - a) * ((lo + hi) * 0.5f);
}

std::optional<ShapeContact> CapsuleCapsule(const ColliderShape& a, const ColliderShape& b) {
    glm::vec3 pa, pb;
    ClosestSegmentSegment(a.A, a.B, b.A, b.B, pa, pb);
    const glm::vec3 d = pa - pb;
    const float dist2 = glm::dot(d, d), r = a.Radius + b.Radius;
    // Surfaces that just meet give no contact, although the bounds test counts touching.
    if (dist2 >= r * r) return std::nullopt;
    const float dist = std::sqrt(dist2);
    // Crossing cores give no direction to push along, so up is chosen and the depth is the full
    // sum of the radii.
    const glm::vec3 n = dist > kEpsilon ? d / dist : glm::vec3(0, 1, 0);
    return ShapeContact{n, r - dist, pb + n * b.Radius};
}

std::optional<ShapeContact> CapsuleBox(const ColliderShape& c, const ColliderShape& box) {
    const glm::vec3 p = SegmentPointNearestBox(box, c.A, c.B);
    const glm::vec3 q = ClosestOnBox(box, p);
    const glm::vec3 d = p - q;
    const float dist2 = glm::dot(d, d);
    // Both sides are squared: the core counts as outside once it is more than 1e-6 units from the
    // box.
    if (dist2 > kEpsilon * kEpsilon) {
        if (dist2 >= c.Radius * c.Radius) return std::nullopt;
        const float dist = std::sqrt(dist2);
        return ShapeContact{d / dist, c.Radius - dist, q};
    }
    // The core lies inside the box: leave through the nearest face.
    const glm::vec3 local = p - box.Center;
    int axis = 0;
    float best = std::numeric_limits<float>::max();
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = glm::dot(local, box.Axes[i]);
        // Distance to the nearer of the two faces across this axis.
        const float gap = box.HalfExtents[i] - std::abs(x);
        if (gap < best) {
            best = gap;
            axis = i;
            sign = x < 0.0f ? -1.0f : 1.0f;
        }
    }
    // The core must first reach the face and then clear it by the radius: half extent 1, core at
    // 0.8 and radius 0.5 give a depth of 0.2 + 0.5 = 0.7.
    return ShapeContact{box.Axes[axis] * sign, c.Radius + best, p};
}

// Whether p lies inside the box, short of its faces by a hundredth of its extent. Then every
// axis of the separating-axis test finds the box round p overlapping this one by more than its
// own reach plus that hundredth of this one's, which no rounding undoes: cars standing in a
// queue mostly meet like this.
bool DeepInside(const ColliderShape& box, const glm::vec3& p) {
    const glm::vec3 d = p - box.Center;
    // Written as a negated "less than" so that NaN fails; a box with a zero half extent fails too.
    // Such boxes go on to the full test.
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(glm::dot(d, box.Axes[i])) < box.HalfExtents[i] * 0.99f)) return false;
    return true;
}

// Whether the boxes are apart along some axis of the separating-axis test. The same sums as
// BoxBox, without the contact: a trigger needs only to know they touch.
bool BoxesApart(const ColliderShape& a, const ColliderShape& b) {
    const glm::vec3 t = a.Center - b.Center;
    auto apartAlong = [&](const glm::vec3& L) {
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.HalfExtents[i] * std::abs(glm::dot(a.Axes[i], L));
            rb += b.HalfExtents[i] * std::abs(glm::dot(b.Axes[i], L));
        }
        // Boxes that just meet count as apart, as in BoxBox. The two must keep the same limit, or
        // Touch and Intersect would disagree.
        return ra + rb - std::abs(glm::dot(t, L)) <= 0.0f;
    };
    for (int i = 0; i < 3; ++i)
        if (apartAlong(a.Axes[i])) return true;
    for (int i = 0; i < 3; ++i)
        if (apartAlong(b.Axes[i])) return true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 c = glm::cross(a.Axes[i], b.Axes[j]);
            const float len2 = glm::dot(c, c);
            if (len2 > 1e-8f && apartAlong(c / std::sqrt(len2))) return true;
        }
    return false;
}

// Tries the face axes of both boxes and the cross products of their edges. One axis without
// overlap proves them apart; otherwise the axis of least overlap is the shortest way out and gives
// normal and depth.
std::optional<ShapeContact> BoxBox(const ColliderShape& a, const ColliderShape& b) {
    const glm::vec3 t = a.Center - b.Center;
    glm::vec3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = a.Axes[i];
    for (int i = 0; i < 3; ++i) axes[count++] = b.Axes[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 c = glm::cross(a.Axes[i], b.Axes[j]);
            const float len2 = glm::dot(c, c);
            // Parallel edges have no usable cross product, so fewer than 15 axes may be filled.
            // The rest are brought to unit length because the overlap along them is compared and
            // returned as a distance.
            if (len2 > 1e-8f) axes[count++] = c / std::sqrt(len2);
        }
    float bestDepth = std::numeric_limits<float>::max();
    glm::vec3 bestAxis{0, 1, 0};
    for (int k = 0; k < count; ++k) {
        const glm::vec3& L = axes[k];
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.HalfExtents[i] * std::abs(glm::dot(a.Axes[i], L));
            rb += b.HalfExtents[i] * std::abs(glm::dot(b.Axes[i], L));
        }
        const float dist = glm::dot(t, L);
        const float overlap = ra + rb - std::abs(dist);
        if (overlap <= 0.0f) return std::nullopt;
        // On a tie the earlier axis stays, which puts face axes before edge axes.
        if (overlap < bestDepth) {
            bestDepth = overlap;
            // t runs from b to a, so turning L to agree with it makes the normal point toward a.
            bestAxis = dist < 0.0f ? -L : L;
        }
    }
    // One point stands for the whole touching area; it is a's centre itself when that lies inside
    // b.
    return ShapeContact{bestAxis, bestDepth, ClosestOnBox(b, a.Center)};
}
}  // namespace

// The radius must not be negative, or Min and Max would swap sides; callers pass an absolute
// value.
ColliderShape ColliderShape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    ColliderShape s;
    s.Type = ShapeType::Capsule;
    s.A = a;
    s.B = b;
    s.Radius = radius;
    s.Center = (a + b) * 0.5f;
    s.Min = glm::min(a, b) - glm::vec3(radius);
    s.Max = glm::max(a, b) + glm::vec3(radius);
    return s;
}

ColliderShape ColliderShape::Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents) {
    ColliderShape s;
    s.Type = ShapeType::Box;
    s.Center = center;
    s.Axes = axes;
    s.HalfExtents = halfExtents;
    glm::vec3 extent{0.0f};
    // Each axis adds its reach along x, y and z. A box with half extents of 1 turned 45 degrees
    // about y reaches 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i) extent += glm::abs(axes[i]) * halfExtents[i];
    s.Min = center - extent;
    s.Max = center + extent;
    return s;
}

glm::vec3 ColliderShape::ClosestPoint(const glm::vec3& p) const {
    if (Type == ShapeType::Box) return ClosestOnBox(*this, p);
    const glm::vec3 c = ClosestOnSegment(A, B, p);
    const glm::vec3 d = p - c;
    const float len = glm::length(d);
    // Points within the radius return before the division, so len is not zero there.
    return len <= Radius ? p : c + d * (Radius / len);
}

bool ColliderShape::Contains(const glm::vec3& p) const {
    if (Type == ShapeType::Box) {
        const glm::vec3 d = p - Center;
        for (int i = 0; i < 3; ++i)
            if (std::abs(glm::dot(d, Axes[i])) > HalfExtents[i]) return false;
        return true;
    }
    const glm::vec3 c = ClosestOnSegment(A, B, p);
    // The surface counts as inside, so a ray that starts exactly on it reports no hit.
    return glm::dot(p - c, p - c) <= Radius * Radius;
}

std::optional<float> ColliderShape::Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                            glm::vec3& normal) const {
    // With the origin outside, the tests below need only the near crossing.
    if (Contains(origin)) return std::nullopt;
    float best = std::numeric_limits<float>::max();
    if (Type == ShapeType::Box) {
        const glm::vec3 o = origin - Center;
        float tmin = -std::numeric_limits<float>::max(), tmax = std::numeric_limits<float>::max();
        int hitAxis = -1;
        float hitSign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            const float e = glm::dot(o, Axes[i]), f = glm::dot(dir, Axes[i]);
            // The ray runs along this pair of faces: it misses if it starts outside them,
            // otherwise they set no limit.
            if (std::abs(f) < kEpsilon) {
                if (std::abs(e) > HalfExtents[i]) return std::nullopt;
                continue;
            }
            float t1 = (-HalfExtents[i] - e) / f, t2 = (HalfExtents[i] - e) / f;
            // Going up the axis, the ray enters by the low face, whose outward normal is the
            // negative axis; the swap below marks the opposite case.
            float sign = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1.0f;
            }
            // The ray is in the box from its last entry to its first exit. From -5 along +x toward
            // a half extent of 1, t1 is 4 and t2 is 6: a hit at 4 with normal -x.
            if (t1 > tmin) {
                tmin = t1;
                hitAxis = i;
                hitSign = sign;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return std::nullopt;
        }
        // A negative tmin means that the box lies behind the origin.
        if (hitAxis < 0 || tmin < 0.0f || tmin > maxDistance) return std::nullopt;
        normal = Axes[hitAxis] * hitSign;
        return tmin;
    }
    // Relies on dir being of unit length, which makes the leading factor of the quadratic 1. The
    // caps and the cylinder share best, so the nearest hit wins whatever the order.
    auto sphere = [&](const glm::vec3& c) {
        const glm::vec3 m = origin - c;
        const float b = glm::dot(m, dir), cc = glm::dot(m, m) - Radius * Radius;
        const float disc = b * b - cc;
        if (disc < 0.0f) return;
        const float t = -b - std::sqrt(disc);
        if (t >= 0.0f && t < best) {
            best = t;
            normal = glm::normalize(origin + dir * t - c);
        }
    };
    sphere(A);
    const glm::vec3 axis = B - A;
    const float axisLen2 = glm::dot(axis, axis);
    // A sphere is done after its one cap; it has no axis to divide by.
    if (axisLen2 > kEpsilon) {
        sphere(B);
        // The cylinder between the caps.
        const glm::vec3 u = axis / std::sqrt(axisLen2);
        const glm::vec3 m = origin - A;
        // Taking out the part along the axis leaves a ray against a circle. If a is then about
        // zero, the ray runs along the axis and only the caps can be hit.
        const glm::vec3 dPerp = dir - u * glm::dot(dir, u), mPerp = m - u * glm::dot(m, u);
        const float a = glm::dot(dPerp, dPerp), b = glm::dot(dPerp, mPerp), c = glm::dot(mPerp, mPerp) - Radius * Radius;
        const float disc = b * b - a * c;
        if (a > kEpsilon && disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const glm::vec3 p = origin + dir * t;
            const float along = glm::dot(p - A, u);
            // Hits beyond either end belong to the caps. Comparing squares saves measuring the
            // axis length again.
            if (t >= 0.0f && t < best && along >= 0.0f && along * along <= axisLen2) {
                best = t;
                normal = glm::normalize(p - (A + u * along));
            }
        }
    }
    // The normal may have been written by now, so it means something only together with a returned
    // distance.
    if (best > maxDistance) return std::nullopt;
    return best;
}

bool ColliderShape::Touch(const ColliderShape& a, const ColliderShape& b) {
    if (!a.BoundsOverlap(b)) return false;
    // The two centre tests are cheap and settle deep overlaps; the search over the axes runs only
    // when both fail.
    if (a.Type == ShapeType::Box && b.Type == ShapeType::Box)
        return DeepInside(a, b.Center) || DeepInside(b, a.Center) || !BoxesApart(a, b);
    return Intersect(a, b).has_value();
}

std::optional<ShapeContact> ColliderShape::Intersect(const ColliderShape& a, const ColliderShape& b) {
    if (!a.BoundsOverlap(b)) return std::nullopt;
    if (a.Type == ShapeType::Capsule && b.Type == ShapeType::Capsule) return CapsuleCapsule(a, b);
    if (a.Type == ShapeType::Capsule) return CapsuleBox(a, b);
    if (b.Type == ShapeType::Capsule) {
        // CapsuleBox takes the capsule first, so its normal points toward b here and is turned
        // round to point toward a. The depth is the same either way.
        auto c = CapsuleBox(b, a);
        if (c) c->Normal = -c->Normal;
        return c;
    }
    return BoxBox(a, b);
}

}  // namespace Engine
