/*
 * Evaluates a chain of cubic Bezier curves through knots, with t measuring the share of the length
 * travelled and not the curve parameter. Any change to the knots marks the tables dirty, and the
 * next Locate rebuilds them. Locate turns t into a curve and a parameter u, SampleLocal evaluates
 * there in local space, and the Evaluate methods take the result to world space. The tables are
 * filled from const methods, so even a read can write to them.
 */
#include "engine/Splines/SplineContainer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace engine {

namespace {
glm::vec3 BezierPoint(const glm::vec3 (&p)[4], float u) {
    const float v = 1.0f - u;
    return v * v * v * p[0] + 3.0f * v * v * u * p[1] + 3.0f * v * u * u * p[2] + u * u * u * p[3];
}

// The rate of change by u, so its length varies along the curve and is not 1.
glm::vec3 BezierDerivative(const glm::vec3 (&p)[4], float u) {
    const float v = 1.0f - u;
    return 3.0f * v * v * (p[1] - p[0]) + 6.0f * v * u * (p[2] - p[1]) + 3.0f * u * u * (p[3] - p[2]);
}

glm::vec3 KnotUp(const BezierKnot& knot) { return knot.rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
}  // namespace

void BezierKnot::Fields(FieldVisitor& v) {
    v.Field("position", position);
    v.Field("tangentIn", tangentIn);
    v.Field("tangentOut", tangentOut);
    v.Field("rotation", rotation);
}

void SplineContainer::Fields(FieldVisitor& v) {
    v.Field("knots", _knots);
    v.Field("closed", _closed);
    // A visitor may have replaced the knots or the closed flag, so the tables can no longer be
    // relied on.
    _tablesDirty = true;
}

void SplineContainer::SetKnots(std::vector<BezierKnot> knots) {
    _knots = std::move(knots);
    _tablesDirty = true;
}

void SplineContainer::AddKnot(const BezierKnot& knot) {
    _knots.push_back(knot);
    _tablesDirty = true;
}

void SplineContainer::SetKnot(size_t index, const BezierKnot& knot) {
    if (index >= _knots.size()) throw std::out_of_range("SplineContainer::SetKnot: no knot " + std::to_string(index));
    _knots[index] = knot;
    _tablesDirty = true;
}

void SplineContainer::SetClosed(bool closed) {
    _closed = closed;
    _tablesDirty = true;
}

size_t SplineContainer::CurveCount() const {
    if (_knots.size() < 2) return 0;
    // A closed spline has one more curve, from the last knot back to the first: 4 knots give 4
    // curves, or 3 when open.
    return _closed ? _knots.size() : _knots.size() - 1;
}

void SplineContainer::ControlPoints(size_t curve, glm::vec3 (&p)[4]) const {
    const BezierKnot& a = _knots[curve];
    // The modulo wraps only for the closing curve.
    const BezierKnot& b = _knots[(curve + 1) % _knots.size()];
    p[0] = a.position;
    // Tangents are offsets in the knot's own rotated frame, so turning a knot turns its handles.
    p[1] = a.position + a.rotation * a.tangentOut;
    p[2] = b.position + b.rotation * b.tangentIn;
    p[3] = b.position;
}

void SplineContainer::BuildTables() const {
    if (!_tablesDirty) return;
    const size_t curves = CurveCount();
    // Each curve has a row of kTableSteps + 1 lengths, starting at 0. _curveStart has one extra
    // entry, for the total.
    _table.assign(curves * (kTableSteps + 1), 0.0f);
    _curveStart.assign(curves + 1, 0.0f);
    _controls.resize(curves);
    for (size_t c = 0; c < curves; ++c) {
        glm::vec3 (&p)[4] = _controls[c].points;
        ControlPoints(c, p);
        float* row = &_table[c * (kTableSteps + 1)];
        glm::vec3 previous = p[0];
        for (int i = 1; i <= kTableSteps; ++i) {
            const glm::vec3 point = BezierPoint(p, static_cast<float>(i) / kTableSteps);
            // Sums straight chords, so the length is slightly below the true one where the curve
            // bends.
            row[i] = row[i - 1] + glm::length(point - previous);
            previous = point;
        }
        _curveStart[c + 1] = _curveStart[c] + row[kTableSteps];
    }
    _tablesDirty = false;
}

SplineContainer::Location SplineContainer::Locate(float t) const {
    BuildTables();
    const size_t curves = CurveCount();
    if (_closed) {
        // Wraps around the loop: -0.25 becomes 0.75, and 1 becomes 0, the same point.
        t -= std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    const float total = _curveStart[curves];
    // Written as a negation so that a NaN total also ends here.
    if (!(total > 0.0f)) return {0, t};  // every knot in one place: any point is the same
    const float distance = t * total;
    // The curve holding the distance: the last whose start is at or before it.
    const auto it = std::upper_bound(_curveStart.begin() + 1, _curveStart.end() - 1, distance);
    // The search leaves out the first start and the total, so the index is always a valid curve.
    // With starts 0, 2, 5 and total 9, a distance of 5 gives curve 2, and so does 9.
    const size_t curve = static_cast<size_t>(it - (_curveStart.begin() + 1));
    const float within = distance - _curveStart[curve];
    const float* row = &_table[curve * (kTableSteps + 1)];
    // upper_bound over row[1 .. kTableSteps - 1] without branches (the steps fall anywhere).
    const float* step = row + 1;
    // Each round keeps the half that holds the first entry above within, until one candidate is
    // left.
    for (int n = kTableSteps - 1; n > 1;) {
        const int half = n / 2;
        step = within < step[half] ? step : step + half;
        n -= half;
    }
    // Steps past the last candidate if it is not above within, so i ends between 0 and kTableSteps
    // - 1.
    step += within < *step ? 0 : 1;
    const int i = static_cast<int>(step - row) - 1;  // row[i] <= within < row[i + 1]
    const float span = row[i + 1] - row[i];
    // Steps of no length would divide by zero, and the clamp absorbs rounding. With row 0, 2, 6
    // and within 3, i is 1 and f is 0.25, so u is 1.25 / kTableSteps.
    const float f = span > 0.0f ? std::clamp((within - row[i]) / span, 0.0f, 1.0f) : 0.0f;
    return {curve, (static_cast<float>(i) + f) / kTableSteps};
}

SplineContainer::LocalSample SplineContainer::SampleLocal(float t, bool withUp) const {
    LocalSample s;
    // One knot gives its position and up but no direction, and no knots give the default sample.
    // Neither has a curve to locate.
    if (_knots.size() < 2) {
        if (!_knots.empty()) {
            s.position = _knots.front().position;
            s.up = KnotUp(_knots.front());
        }
        return s;
    }
    // Must come before _controls is read, as it rebuilds the tables when they are dirty.
    const Location at = Locate(t);
    const glm::vec3 (&p)[4] = _controls[at.curve].points;
    s.position = BezierPoint(p, at.u);
    s.tangent = BezierDerivative(p, at.u);
    // Callers that need no up vector skip the blending and its square root.
    if (!withUp) return s;
    const glm::vec3 upA = KnotUp(_knots[at.curve]);
    const glm::vec3 upB = KnotUp(_knots[(at.curve + 1) % _knots.size()]);
    glm::vec3 up = upA + (upB - upA) * at.u;
    if (glm::dot(up, up) < 1e-12f) up = upA;  // opposite ups: keep the first
    const float tangentLength2 = glm::dot(s.tangent, s.tangent);
    if (tangentLength2 > 1e-12f) {
        // Removes the part of up that lies along the tangent, leaving it perpendicular. Dividing
        // by the squared length spares normalizing the tangent.
        const glm::vec3 across = up - s.tangent * (glm::dot(up, s.tangent) / tangentLength2);
        if (glm::dot(across, across) > 1e-12f) up = across;  // up along the tangent: keep it as is
    }
    s.up = glm::normalize(up);
    return s;
}

void SplineContainer::Evaluate(float t, glm::vec3& position, glm::vec3& tangent, glm::vec3& up) const {
    const LocalSample s = SampleLocal(t, true);
    const Transform& tf = transform();
    position = tf.TransformPoint(s.position);
    // The tangent keeps its length and takes on the transform's scale, so normalize it where only
    // a direction is wanted.
    tangent = tf.TransformVector(s.tangent);
    up = tf.TransformDirection(s.up);
}

void SplineContainer::Evaluate(float t, glm::vec3& position, glm::vec3& tangent) const {
    const LocalSample s = SampleLocal(t, false);
    // One matrix serves both results; w is 1 for the point, so it is translated, and 0 for the
    // tangent, so it is not.
    const glm::mat4& world = transform().localToWorldMatrix();
    position = glm::vec3(world * glm::vec4(s.position, 1.0f));  // TransformPoint
    tangent = glm::vec3(world * glm::vec4(s.tangent, 0.0f));    // TransformVector
}

glm::vec3 SplineContainer::EvaluatePosition(float t) const {
    return transform().TransformPoint(SampleLocal(t, false).position);
}

glm::vec3 SplineContainer::EvaluateTangent(float t) const {
    return transform().TransformVector(SampleLocal(t, false).tangent);
}

glm::vec3 SplineContainer::EvaluateUpVector(float t) const {
    return transform().TransformDirection(SampleLocal(t, true).up);
}

// Measures in world space and so cannot use the tables, which hold local lengths that uneven scale
// would stretch differently in each direction.
float SplineContainer::CalculateLength() const {
    const size_t curves = CurveCount();
    if (curves == 0) return 0.0f;
    const glm::mat4& world = transform().localToWorldMatrix();
    float length = 0.0f;
    for (size_t c = 0; c < curves; ++c) {
        glm::vec3 p[4];
        ControlPoints(c, p);
        // Transforming the four control points gives the same curve as transforming each point on
        // it, with fewer multiplications.
        for (glm::vec3& point : p) point = glm::vec3(world * glm::vec4(point, 1.0f));
        glm::vec3 previous = p[0];
        for (int i = 1; i <= kTableSteps; ++i) {
            const glm::vec3 point = BezierPoint(p, static_cast<float>(i) / kTableSteps);
            length += glm::length(point - previous);
            previous = point;
        }
    }
    return length;
}

}  // namespace engine
