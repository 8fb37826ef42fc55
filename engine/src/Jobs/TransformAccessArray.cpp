#include "engine/Jobs/TransformAccessArray.h"

#include <algorithm>
#include <cstring>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>

#include "engine/Transform.h"

namespace engine {

// ---- TransformAccess -----------------------------------------------------------------
// Writes go through the transform's quiet invalidation: no physics notification off the main
// thread. The parents' world caches were brought up to date before the job started, so the
// reads below touch only the transform's own cache.

glm::vec3 TransformAccess::position() const { return _transform->position(); }
glm::quat TransformAccess::rotation() const { return _transform->rotation(); }
glm::vec3 TransformAccess::localPosition() const { return _transform->_localPosition; }
glm::quat TransformAccess::localRotation() const { return _transform->_localRotation; }
glm::vec3 TransformAccess::localScale() const { return _transform->_localScale; }

namespace {
// As the transform's own setters: a write of the value it holds (bit for bit) is none.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void TransformAccess::SetLocalPosition(const glm::vec3& value) {
    Transform& t = *_transform;
    if (Same(value, t._localPosition)) return;
    t._localPosition = value;
    t.MovedQuiet();
}

void TransformAccess::SetLocalRotation(const glm::quat& value) {
    Transform& t = *_transform;
    const glm::quat q = glm::normalize(value);
    if (Same(q, t._localRotation)) return;
    t._localRotation = q;
    t.MovedQuiet();
}

void TransformAccess::SetPosition(const glm::vec3& value) {
    const Transform* parent = _transform->_parent;
    SetLocalPosition(parent ? glm::vec3(glm::inverse(parent->localToWorldMatrix()) * glm::vec4(value, 1.0f)) : value);
}

void TransformAccess::SetRotation(const glm::quat& value) {
    const Transform* parent = _transform->_parent;
    SetLocalRotation(parent ? glm::inverse(parent->rotation()) * value : value);
}

// ---- the job state -------------------------------------------------------------------

namespace detail {

struct TransformJobState {
    std::vector<Transform*> live;  // this schedule's live transforms
    std::vector<int> indices;      // their places in the list
    alignas(std::max_align_t) unsigned char job[TransformAccessArray::kMaxJobSize];
    TransformAccessArray::ExecuteFn execute = nullptr;
    int grain = 16;
    uint64_t serial = 0;
    bool running = false;
    tbb::task_group group;

    void Run(size_t begin, size_t end) const {
        for (size_t i = begin; i < end; ++i) execute(job, indices[i], TransformAccess(live[i]));
    }

    // On the main thread: waits for the workers, then tells the physics world what moved.
    void Finish() {
        if (!running) return;
        group.wait();
        running = false;
        for (Transform* t : live) t->NotifyMovedTree();
    }
};

}  // namespace detail

// ---- JobHandle ---------------------------------------------------------------------------

void JobHandle::Complete() {
    if (_state && _state->serial == _serial) _state->Finish();
}

bool JobHandle::IsCompleted() const { return !_state || _state->serial != _serial || !_state->running; }

// ---- TransformAccessArray ------------------------------------------------------------------

TransformAccessArray::TransformAccessArray(std::span<Transform* const> transforms, int desiredJobCount)
    : _desiredJobCount(desiredJobCount), _state(std::make_shared<detail::TransformJobState>()) {
    _transforms.reserve(transforms.size());
    for (Transform* t : transforms) _transforms.emplace_back(t);
    _state->live.reserve(transforms.size());
    _state->indices.reserve(transforms.size());
}

TransformAccessArray::~TransformAccessArray() { Dispose(); }

TransformAccessArray::TransformAccessArray(TransformAccessArray&& other) noexcept
    : _transforms(std::move(other._transforms)),
      _desiredJobCount(other._desiredJobCount),
      _state(std::move(other._state)) {}

TransformAccessArray& TransformAccessArray::operator=(TransformAccessArray&& other) noexcept {
    if (this != &other) {
        Dispose();
        _transforms = std::move(other._transforms);
        _desiredJobCount = other._desiredJobCount;
        _state = std::move(other._state);
    }
    return *this;
}

void TransformAccessArray::Dispose() {
    if (!_state) return;
    _state->Finish();
    _state.reset();
    _transforms.clear();
}

void TransformAccessArray::Assign(std::span<Transform* const> transforms) {
    if (!_state) {
        *this = TransformAccessArray(transforms, _desiredJobCount);
        return;
    }
    _state->Finish();
    _transforms.clear();
    _transforms.reserve(transforms.size());
    for (Transform* t : transforms) _transforms.emplace_back(t);
    _state->live.reserve(transforms.size());
    _state->indices.reserve(transforms.size());
}

JobHandle TransformAccessArray::ScheduleRaw(const void* job, CopyFn copy, ExecuteFn execute) {
    JobHandle handle;
    if (!_state) return handle;
    detail::TransformJobState& s = *_state;
    s.Finish();
    ++s.serial;
    copy(s.job, job);
    s.execute = execute;
    s.live.clear();
    s.indices.clear();
    // Unique to this list and schedule in practice; a clash with another list's stamp could only
    // make a flat list run in order, never the other way round.
    const uint64_t stamp = (s.serial << 40) ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&s));
    for (size_t i = 0; i < _transforms.size(); ++i) {
        Transform* t = _transforms[i].Get();
        if (!t) continue;  // destroyed since the list was made: no write may reach it
        s.live.push_back(t);
        s.indices.push_back(static_cast<int>(i));
    }
    // One transform above another (or twice in the list) runs the list in order on this thread.
    bool nested = false;
    for (Transform* t : s.live) {
        if (t->_jobStamp == stamp) nested = true;
        t->_jobStamp = stamp;
    }
    for (size_t i = 0; i < s.live.size() && !nested; ++i)
        for (const Transform* p = s.live[i]->_parent; p && !nested; p = p->_parent) nested = p->_jobStamp == stamp;

    handle._state = _state;
    handle._serial = s.serial;
    s.running = true;
    if (nested || s.live.size() < static_cast<size_t>(kInlineBelow)) {
        s.Run(0, s.live.size());
        s.Finish();
        return handle;
    }
    // Parents' world caches are brought up to date here, so workers only read them (their
    // children-dirty marks are dropped here too, so a worker's read of its own world writes none).
    for (Transform* t : s.live) {
        if (!t->_parent) continue;
        t->_parent->localToWorldMatrix();
        t->_parent->_childrenDirty = false;
    }
    const size_t count = s.live.size();
    s.grain = _desiredJobCount > 0 ? std::max<int>(1, static_cast<int>(count) / _desiredJobCount) : 16;
    detail::TransformJobState* state = _state.get();
    s.group.run([state, count] {
        tbb::parallel_for(tbb::blocked_range<size_t>(0, count, static_cast<size_t>(state->grain)),
                          [state](const tbb::blocked_range<size_t>& r) { state->Run(r.begin(), r.end()); });
    });
    return handle;
}

}  // namespace engine
