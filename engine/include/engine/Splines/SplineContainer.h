#pragma once
// SplineContainer: a cubic Bézier spline through its knots, in the local space of its object,
// open or closed (a closed spline has one more curve, from the last knot back to the first).
//
// Evaluation takes t, the share of the spline's arc length from its start (0) to its end (1).
// Each curve keeps a table of its arc length and its control points, made on first use after the
// knots change, so a position a quarter of the way along is a quarter of the length from the start
// whatever the tangents. t outside [0, 1] is clamped on an open spline and wrapped on a closed one.
// - EvaluatePosition: the world position.
// - EvaluateTangent: the world-space derivative of the curve at that point with respect to the
//   curve's own parameter (a straight curve from A to B with tangents a third of the way
//   along has the tangent B - A); its direction is the direction of travel.
// - EvaluateUpVector: the knots' up axes blended along the curve, made perpendicular to the
//   tangent (unit length).
// - CalculateLength: the world length.
// With fewer than two knots the spline is its single knot (or its object's origin), with a
// zero tangent, its knot's up axis and length 0.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Splines/BezierKnot.h"

namespace engine {

class SplineContainer final : public Component {
public:
    const std::vector<BezierKnot>& knots() const { return _knots; }
    void SetKnots(std::vector<BezierKnot> knots);
    void AddKnot(const BezierKnot& knot);
    void SetKnot(size_t index, const BezierKnot& knot);
    bool closed() const { return _closed; }
    void SetClosed(bool closed);
    // Curves between knots: knots - 1 when open, knots when closed (none below two knots).
    size_t CurveCount() const;

    glm::vec3 EvaluatePosition(float t) const;
    glm::vec3 EvaluateTangent(float t) const;
    glm::vec3 EvaluateUpVector(float t) const;
    // All three at once (one look-up of t).
    void Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const;
    // The position and the tangent alone, for callers that need no up vector.
    void Evaluate(float t, glm::vec3& position, glm::vec3& tangent) const;
    float CalculateLength() const;

    void Fields(FieldVisitor& v) override;

private:
    // Samples per curve in the arc-length table.
    static constexpr int kTableSteps = 64;

    struct Location {
        size_t curve = 0;
        float u = 0;  // the curve's own parameter
    };
    struct LocalSample {
        glm::vec3 position{0.0f};
        glm::vec3 tangent{0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
    };

    struct Controls {
        glm::vec3 points[4];
    };

    void BuildTables() const;
    Location Locate(float t) const;
    LocalSample SampleLocal(float t, bool withUp) const;
    void ControlPoints(size_t curve, glm::vec3 (&p)[4]) const;

    std::vector<BezierKnot> _knots;
    bool _closed = false;

    // Cumulative local arc length at each table step: curve c's entries start at
    // c * (kTableSteps + 1); _curveStart[c] is the length before curve c (last entry: total).
    mutable std::vector<float> _table;
    mutable std::vector<float> _curveStart;
    mutable std::vector<Controls> _controls;  // each curve's control points, built with the tables
    mutable bool _tablesDirty = true;
};

}  // namespace engine
