#include "SplineFixture.h"

#include "platform/core/Log.h"

#include <bit>
#include <cstdint>
#include <functional>

using namespace Engine;
using SplineTest::ChordLength;
using SplineTest::CirclePoints;

namespace {
class SplineComputerTest : public SplineTest::SplineScene {};
}  // namespace

TEST_F(SplineComputerTest, LengthOfKnownShapes) {
    const float r = 10.0f;
    const double circle = 2.0 * 3.14159265358979 * r;
    // Bezier quarter arcs with the usual handle length give a near-perfect circle.
    const float k = 0.5522847f * r;
    std::vector<SplinePoint> bezierCircle = {
        SplinePoint::Smooth({r, 0, 0}, {0, 0, k}), SplinePoint::Smooth({0, 0, r}, {-k, 0, 0}),
        SplinePoint::Smooth({-r, 0, 0}, {0, 0, -k}), SplinePoint::Smooth({0, 0, -r}, {k, 0, 0})};

    struct Case {
        const char* name;
        SplineComputer* spline;
        double expected;
        double tolerance;
    };
    std::vector<Case> cases = {
        {"straight linear", &MakeSpline({{0, 0, 0}, {0, 0, 30}, {0, 0, 100}}, SplineType::Linear), 100.0, 1e-9},
        {"straight catmull-rom, even points", &MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}), 30.0, 1e-6},
        {"closed linear square", &MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, SplineType::Linear, true), 40.0, 1e-9},
        {"bezier circle", &MakeSpline(bezierCircle, SplineType::Bezier, true), circle, circle * 3e-4},
        {"closed catmull-rom circle", &MakeSpline(CirclePoints(16, r), SplineType::CatmullRom, true), circle, circle * 5e-3},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(c.spline->Length(), c.expected, c.tolerance) << c.name;
        // The table agrees with the geometry itself.
        EXPECT_NEAR(c.spline->Length(), ChordLength(*c.spline, 0.0, 1.0, 4000), 1e-3) << c.name;
    }
}

TEST_F(SplineComputerTest, PercentIsShareOfArcLengthNotOfPoints) {
    // Uneven spacing: half the length lies inside the long second piece.
    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 2}, {0, 0, 20}}, SplineType::Linear);
    EXPECT_LT(glm::length(line.EvaluatePosition(0.5) - glm::vec3(0, 0, 10)), 1e-4f);
    EXPECT_NEAR(line.GetPointPercent(1), 0.1, 1e-9);

    // On a curve, equal percent steps are equal arc steps.
    auto& curve = MakeSpline({{0, 0, 0}, {20, 0, 30}, {-10, 0, 60}, {40, 0, 70}, {50, 0, 130}});
    const double length = curve.Length();
    for (int i = 0; i < 10; ++i) {
        const double arc = ChordLength(curve, i / 10.0, (i + 1) / 10.0);
        EXPECT_NEAR(arc, length / 10.0, 1e-3) << "step " << i;
    }
    EXPECT_NEAR(curve.CalculateLength(0.25, 0.75), length / 2.0, 1e-9);
    EXPECT_NEAR(curve.CalculateLength(0.75, 0.25), length / 2.0, 1e-9);
}

TEST_F(SplineComputerTest, SampleFrameFollowsTheCurve) {
    auto& line = MakeSpline({{0, 0, 0}, {10, 0, 0}}, SplineType::Linear);
    const SplineSample s = line.Evaluate(0.3);
    EXPECT_LT(glm::length(s.forward - glm::vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::length(s.up - glm::vec3(0, 1, 0)), 1e-5f);
    EXPECT_LT(glm::length(s.right - glm::vec3(0, 0, -1)), 1e-5f);  // +Y up, +Z forward: right of +X is -Z
    EXPECT_DOUBLE_EQ(s.percent, 0.3);

    // Bezier corners (handles on their points) still give a usable forward at the points.
    auto& corner = MakeSpline({{0, 0, 0}, {0, 0, 10}}, SplineType::Bezier);
    EXPECT_LT(glm::length(corner.EvaluatePoint(0).forward - glm::vec3(0, 0, 1)), 1e-5f);
}

TEST_F(SplineComputerTest, TravelStopsAtEndsAndReturnsLeftover) {
    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 100}}, SplineType::Linear);
    auto& ring = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, SplineType::Linear, true);
    struct Case {
        SplineComputer* spline;
        double from, distance;
        SplineDirection direction;
        double percent, moved, leftover;
    };
    for (auto c : std::initializer_list<Case>{
             {&line, 0.2, 30, SplineDirection::Forward, 0.5, 30, 0},
             {&line, 0.9, 30, SplineDirection::Forward, 1.0, 10, 20},
             {&line, 0.1, 30, SplineDirection::Backward, 0.0, 10, 20},
             {&line, 0.5, -20, SplineDirection::Forward, 0.3, 20, 0},  // a negative distance goes the other way
             {&line, 1.0, 5, SplineDirection::Forward, 1.0, 0, 5},
             {&ring, 0.9, 10, SplineDirection::Forward, 1.0, 4, 6},   // a closed spline stops at its seam
             {&ring, 0.05, 10, SplineDirection::Backward, 0.0, 2, 8},
         }) {
        const SplineTravel t = c.spline->Travel(c.from, c.distance, c.direction);
        EXPECT_NEAR(t.percent, c.percent, 1e-9) << c.from << " by " << c.distance;
        EXPECT_NEAR(t.moved, c.moved, 1e-9) << c.from << " by " << c.distance;
        EXPECT_NEAR(t.leftover, c.leftover, 1e-9) << c.from << " by " << c.distance;
    }
}

TEST_F(SplineComputerTest, ProjectFindsNearestPlaceOnAndOffTheCurve) {
    auto& curve = MakeSpline({{0, 0, 0}, {20, 0, 30}, {-10, 0, 60}, {40, 0, 70}, {50, 0, 130}});
    for (double p : {0.0, 0.07, 0.33, 0.5, 0.81, 1.0}) {
        const SplineSample on = curve.Evaluate(p);
        EXPECT_NEAR(curve.Project(on.position).percent, p, 1e-6) << "on the curve at " << p;
        // Two units to the side (less than the curve's radius) projects back to the same place.
        if (p > 0.0 && p < 1.0) {
            const SplineSample off = curve.Project(on.position + on.right * 2.0f + glm::vec3(0, 3, 0));
            EXPECT_NEAR(off.percent, p, 1e-5) << "off the curve at " << p;
            EXPECT_LT(glm::length(off.position - on.position), 1e-3f);
        }
    }
    // Beyond the ends: the ends.
    EXPECT_DOUBLE_EQ(curve.Project({0, 0, -50}).percent, 0.0);
    EXPECT_DOUBLE_EQ(curve.Project({50, 0, 200}).percent, 1.0);
    // A range keeps the answer inside it.
    const glm::vec3 nearEnd = curve.Evaluate(0.9).position;
    EXPECT_NEAR(curve.Project(nearEnd, 0.0, 0.5).percent, 0.5, 1e-9);
}

TEST_F(SplineComputerTest, PointPercentsAndPointIndexForAPercent) {
    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, SplineType::Linear);
    auto& ring = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, SplineType::Linear, true);
    EXPECT_NEAR(line.GetPointPercent(2), 2.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(line.GetPointPercent(3), 1.0);
    EXPECT_NEAR(ring.GetPointPercent(3), 0.75, 1e-9);
    struct Case {
        SplineComputer* spline;
        double percent;
        SplineDirection direction;
        int index;
    };
    for (auto c : std::initializer_list<Case>{
             {&line, 0.5, SplineDirection::Forward, 1},
             {&line, 0.5, SplineDirection::Backward, 2},
             {&line, 1.0 / 3.0, SplineDirection::Forward, 1},
             {&line, 1.0 / 3.0, SplineDirection::Backward, 1},
             {&line, 1.0, SplineDirection::Forward, 3},
             {&ring, 0.9, SplineDirection::Forward, 3},
             {&ring, 0.9, SplineDirection::Backward, 0},  // past the last point of a ring comes point 0
             {&ring, 0.0, SplineDirection::Backward, 0},
         }) {
        EXPECT_EQ(c.spline->PercentToPointIndex(c.percent, c.direction), c.index)
            << c.percent << (c.direction == SplineDirection::Forward ? " forward" : " backward");
    }
}

// On long splines of uneven pieces, with a doubled point (a piece of no length) among them: on
// each point, just before it and just after it, forward gives the last point reached and backward
// the first point not yet passed.
TEST_F(SplineComputerTest, PointIndexAtEveryPointOfLongSplines) {
    std::vector<glm::vec3> points;
    float z = 0.0f;
    for (int i = 0; i < 57; ++i) {
        points.push_back({std::sin(i * 0.7f) * 4.0f, 0.0f, z});
        z += i == 20 ? 0.0f : 1.0f + static_cast<float>(i % 5);
    }
    for (bool closed : {false, true}) {
        auto& spline = MakeSpline(points, SplineType::Linear, closed);
        const int n = spline.PointCount();
        const double nudge = 1e-6;
        for (int i = 0; i < n; ++i) {
            const double at = spline.GetPointPercent(i);
            // The doubled point shares its percent with the one before it.
            const int sameAsNext = i + 1 < n && spline.GetPointPercent(i + 1) == at ? 1 : 0;
            const int sameAsLast = i > 0 && spline.GetPointPercent(i - 1) == at ? 1 : 0;
            EXPECT_EQ(spline.PercentToPointIndex(at, SplineDirection::Forward), i + sameAsNext) << i << closed;
            EXPECT_EQ(spline.PercentToPointIndex(at, SplineDirection::Backward), i - sameAsLast) << i << closed;
            if (at - nudge > 0.0) {
                EXPECT_EQ(spline.PercentToPointIndex(at - nudge, SplineDirection::Forward), i - 1 - sameAsLast)
                    << i << closed;
            }
            if (at + nudge < 1.0) {
                const int next = i + 1 + sameAsNext;
                EXPECT_EQ(spline.PercentToPointIndex(at + nudge, SplineDirection::Backward), next < n ? next : 0)
                    << i << closed;
            }
        }
    }
}

TEST_F(SplineComputerTest, LocalPointsMoveWithTheObject) {
    auto& tile = MakeSpline({{0, 0, 0}, {0, 0, 70}}, SplineType::Linear);
    tile.SetSpace(SplineSpace::Local);
    EXPECT_LT(glm::length(tile.EvaluatePosition(0.5) - glm::vec3(0, 0, 35)), 1e-4f);
    tile.transform().SetPosition({5, 0, -70});
    // No rebuild call: the next query sees the new place.
    EXPECT_LT(glm::length(tile.EvaluatePosition(0.5) - glm::vec3(5, 0, -35)), 1e-4f);
    EXPECT_NEAR(tile.Length(), 70.0, 1e-6);
    EXPECT_LT(glm::length(tile.GetPointPosition(1) - glm::vec3(5, 0, 0)), 1e-4f);
    EXPECT_LT(glm::length(tile.GetPointPosition(1, SplineSpace::Local) - glm::vec3(0, 0, 70)), 1e-4f);
}

TEST_F(SplineComputerTest, BadInputLogsAndFallsBack) {
    LogCapture log;
    auto& single = MakeSpline({{1, 2, 3}}, SplineType::CatmullRom, false, "Lonely");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(single.Length(), 0.0);
        EXPECT_EQ(single.Evaluate(0.5).position, glm::vec3(1, 2, 3));
    }
    EXPECT_EQ(log.CountContaining("[SplineComputer] Lonely: needs at least two points"), 1u);
    const SplineTravel t = single.Travel(0.0, 5.0);
    EXPECT_EQ(t.leftover, 5.0);  // nothing to move along: all of it is left over

    auto& line = MakeSpline({{0, 0, 0}, {0, 0, 10}}, SplineType::Linear, false, "Line");
    const SplineTravel nan = line.Travel(0.4, std::nan(""));
    EXPECT_DOUBLE_EQ(nan.percent, 0.4);
    EXPECT_EQ(nan.moved, 0.0);
    EXPECT_EQ(line.Evaluate(std::nan("")).position, glm::vec3(0, 0, 0));
    EXPECT_EQ(line.GetPoint(7).position, glm::vec3(0));
    EXPECT_TRUE(log.Contains("[SplineComputer] Line: reading point 7 of 2 does not exist"));
}

// A spline keeps the table step of its last query to start the next one from. Whatever order
// the queries come in (small steps either way, over a closed spline's seam, jumps, exactly on
// table steps and points, the ends), every answer is bit for bit the one a spline whose last query
// lay far away gives.
TEST_F(SplineComputerTest, AnswersDoNotDependOnTheQueryBefore) {
    std::vector<glm::vec3> points;
    float z = 0.0f;
    for (int i = 0; i < 23; ++i) {
        points.push_back({std::sin(i * 0.9f) * 6.0f, 0.0f, z});
        z += i == 9 ? 0.0f : 0.5f + static_cast<float>(i % 4) * 3.0f;  // one doubled point
    }
    struct Case {
        const char* name;
        SplineType type;
        bool closed;
    };
    for (const Case& c : {Case{"linear open", SplineType::Linear, false}, Case{"linear closed", SplineType::Linear, true},
                          Case{"catmull-rom open", SplineType::CatmullRom, false},
                          Case{"catmull-rom closed", SplineType::CatmullRom, true}}) {
        auto& walked = MakeSpline(points, c.type, c.closed);
        auto& searched = MakeSpline(points, c.type, c.closed);
        std::vector<double> queries;
        for (int i = 0; i <= 400; ++i) queries.push_back(i / 400.0);                     // forward
        for (int i = 400; i >= 0; --i) queries.push_back(i / 400.0 + 0.0001);           // backward
        for (int i = 0; i < 60; ++i) queries.push_back(std::fmod(0.97 + i * 0.001, 1.0));  // over the seam
        for (int i = 0; i < 60; ++i) queries.push_back(std::fmod(1.03 - i * 0.001, 1.0));  // and back
        for (int i = 0; i < 40; ++i) queries.push_back(std::fmod(i * 0.618034, 1.0));    // jumps
        for (int i = 0; i < walked.PointCount(); ++i) queries.push_back(walked.GetPointPercent(i));
        for (int i = 0; i <= 16 * walked.PointCount(); ++i) queries.push_back(i / (16.0 * walked.PointCount()));
        queries.push_back(1.0);
        queries.push_back(0.0);
        queries.push_back(1.0);
        for (double q : queries) {
            const SplineSample a = walked.Evaluate(q);
            const double far = q < 0.5 ? 0.999 : 0.001;
            searched.Evaluate(far);
            const SplineSample b = searched.Evaluate(q);
            ASSERT_EQ(a.position, b.position) << c.name << " at " << q;
            ASSERT_EQ(a.forward, b.forward) << c.name << " at " << q;
            ASSERT_EQ(a.up, b.up) << c.name << " at " << q;
            // The sample sits on the piece the bare position is worked out on, at a point too.
            ASSERT_EQ(a.position, walked.EvaluatePosition(q)) << c.name << " at " << q;
            searched.Evaluate(far);
            ASSERT_EQ(walked.EvaluatePosition(q), searched.EvaluatePosition(q)) << c.name << " at " << q;
        }
    }
}

// A spline kept in its object's space builds its table again after any move of the object, its
// parent or both, also after two moves with no query between, and stands when put back.
TEST_F(SplineComputerTest, LocalPointsFollowEveryKindOfMove) {
    auto& parent = GameObject::Create("Parent");
    auto& tile = MakeSpline({{0, 0, 0}, {0, 0, 30}, {20, 0, 50}}, SplineType::Linear);
    tile.transform().SetParent(&parent.transform());
    tile.SetSpace(SplineSpace::Local);
    const glm::vec3 local = tile.EvaluatePosition(0.7);
    struct Step {
        const char* name;
        std::function<void()> move;
    };
    const std::vector<Step> steps = {
        {"moved", [&] { tile.transform().SetPosition({5, 0, -70}); }},
        {"moved twice", [&] {
             tile.transform().SetPosition({1, 2, 3});
             tile.transform().SetPosition({-8, 0, 4});
         }},
        {"parent moved", [&] { parent.transform().SetPosition({0, 10, 0}); }},
        {"parent turned", [&] { parent.transform().SetRotation(EulerToQuat({0, 90, 0})); }},
        {"scaled", [&] { tile.transform().SetLocalScale({2, 2, 2}); }},
        {"parent and object", [&] {
             parent.transform().SetPosition({3, 0, 3});
             tile.transform().SetLocalPosition({0, 0, 1});
         }},
        {"moved and put back", [&] {
             const glm::vec3 at = tile.transform().LocalPosition();
             tile.transform().SetLocalPosition(at + glm::vec3(9, 0, 0));
             tile.transform().SetLocalPosition(at);
         }},
    };
    for (const Step& step : steps) {
        step.move();
        const glm::vec3 expected = tile.transform().TransformPoint(local);
        EXPECT_LT(glm::length(tile.EvaluatePosition(0.7) - expected), 1e-3f) << step.name;
        EXPECT_NEAR(tile.Length(), 30.0 * tile.transform().LossyScale().x + std::sqrt(800.0) * tile.transform().LossyScale().x,
                    1e-3)
            << step.name;
    }
}

// Every answer is the one a spline built just now would give, whatever was asked before and
// with whichever table place the caller brings: the frames kept per piece and the callers' own
// table places must follow every change that can alter the curve.
TEST_F(SplineComputerTest, KeptFramesAndCallerPlacesFollowEveryChange) {
    const auto bits = [](const SplineSample& s) {
        std::vector<uint32_t> out;
        for (const glm::vec3& v : {s.position, s.forward, s.up, s.right})
            for (int k = 0; k < 3; ++k) out.push_back(std::bit_cast<uint32_t>(v[k]));
        return out;
    };
    std::vector<SplinePoint> points;
    for (const glm::vec3& p : std::initializer_list<glm::vec3>{{0, 0, 0}, {0, 0, 40}, {30, 0, 40}, {30, 2, 90}})
        points.push_back(SplinePoint::At(p));
    struct Change {
        const char* name;
        std::function<void(SplineComputer&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](SplineComputer&) {}},
        {"points moved", [](SplineComputer& s) { s.SetPointPosition(1, {5, 0, 40}); }},
        {"a point tilted", [](SplineComputer& s) {
             SplinePoint p = s.GetPoint(2);
             p.normal = glm::normalize(glm::vec3(0.3f, 1.0f, 0.0f));
             s.SetPoint(2, p);
         }},
        {"new points", [](SplineComputer& s) {
             s.SetPoints({SplinePoint::At({0, 0, 0}), SplinePoint::At({0, 0, 10}), SplinePoint::At({-10, 0, 10})});
         }},
        {"type", [](SplineComputer& s) { s.SetType(SplineType::CatmullRom); }},
        {"closed", [](SplineComputer& s) { s.SetClosed(true); }},
        {"sample rate", [](SplineComputer& s) { s.SetSampleRate(3); }},
        {"object moved", [](SplineComputer& s) {
             s.SetSpace(SplineSpace::Local);
             s.transform().SetPosition({7, 0, -3});
             s.transform().SetRotation(EulerToQuat({0, 30, 0}));
         }},
    };
    for (const Change& change : changes) {
        auto& used = MakeSpline(points, SplineType::Linear, false, "Used");
        size_t cursor = 0;
        for (int i = 0; i <= 200; ++i) {  // fills the kept frames and moves both table places
            SplineSample s;
            used.Evaluate(i / 200.0, s, cursor);
            used.Evaluate(1.0 - i / 200.0);
        }
        change.apply(used);
        for (int i = 0; i <= 120; ++i) {
            const double q = std::fmod(i * 0.381966, 1.0);
            SplineSample viaCursor, viaSpline;
            used.Evaluate(q, viaCursor, cursor);
            used.Evaluate(q, viaSpline);
            // Asked once only, so nothing it keeps can answer for it.
            auto& fresh = MakeSpline(used.GetPoints(), used.Type(), used.IsClosed(), "Fresh");
            fresh.SetSampleRate(used.SampleRate());
            const std::vector<uint32_t> expected = bits(fresh.Evaluate(q));
            GameObject::DestroyImmediate(&fresh.gameObject());
            ASSERT_EQ(bits(viaCursor), expected) << change.name << " at " << q;
            ASSERT_EQ(bits(viaSpline), expected) << change.name << " at " << q;
        }
        GameObject::DestroyImmediate(&used.gameObject());
    }
}

// A table built a few pieces a frame answers as the table built at once, to the bit; a query before
// it is whole finishes it, and points changed halfway start it again from the new points.
TEST_F(SplineComputerTest, TableBuiltInPartsIsTheTableBuiltAtOnce) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < 41; ++i) {
        const glm::vec3 p{std::sin(i * 0.7f) * 8.0f, 0.0f, i * 2.5f};
        points.push_back(SplinePoint::Smooth(p, {std::cos(i * 0.7f) * 1.5f, 0.0f, 0.8f}));
    }
    auto& whole = MakeSpline(points, SplineType::Bezier, false);
    auto same = [&](const SplineComputer& parts, const char* name) {
        ASSERT_EQ(std::bit_cast<uint64_t>(parts.Length()), std::bit_cast<uint64_t>(whole.Length())) << name;
        for (int i = 0; i <= 200; ++i) {
            const double q = i / 200.0;
            ASSERT_EQ(parts.Evaluate(q).position, whole.Evaluate(q).position) << name << " at " << q;
            ASSERT_EQ(parts.Travel(q, 7.0).percent, whole.Travel(q, 7.0).percent) << name << " at " << q;
        }
        const glm::vec3 off{3.0f, 1.0f, 40.0f};
        ASSERT_EQ(parts.Project(off, 0.0, 0.3).percent, whole.Project(off, 0.0, 0.3).percent) << name;
    };
    struct Case {
        const char* name;
        int perCall;
        int callsBeforeQuery;  // -1: until whole
    };
    for (const Case& c : {Case{"one piece a call", 1, -1}, Case{"seven a call", 7, -1},
                          Case{"more than it has", 500, -1}, Case{"asked halfway", 6, 3}}) {
        auto& parts = MakeSpline(points, SplineType::Bezier, false);
        int calls = 0;
        bool done = false;
        while (!done && (c.callsBeforeQuery < 0 || calls < c.callsBeforeQuery)) {
            done = parts.PrepareTable(c.perCall);
            ++calls;
        }
        if (c.callsBeforeQuery < 0) {
            EXPECT_TRUE(done) << c.name;
            EXPECT_EQ(calls, (40 + c.perCall - 1) / c.perCall) << c.name;
            EXPECT_TRUE(parts.PrepareTable(c.perCall)) << c.name << ": a whole table stays whole";
        } else {
            EXPECT_FALSE(done) << c.name;
        }
        same(parts, c.name);
    }
    // New points halfway through: the parts already built are of the old points and go.
    auto& changed = MakeSpline(std::vector<SplinePoint>(points.begin(), points.begin() + 5), SplineType::Bezier, false);
    EXPECT_FALSE(changed.PrepareTable(0));
    EXPECT_FALSE(changed.PrepareTable(2));
    changed.SetPoints(points);
    while (!changed.PrepareTable(9)) {
    }
    same(changed, "points changed halfway");
}
