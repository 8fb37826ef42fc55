#pragma once
// TransformAccessArray: a list of transforms that a parallel-for-transform job runs over, and
// the scheduling of such jobs on oneTBB's workers.
//
//   struct LookCameraJob : engine::IJobParallelForTransform {
//       glm::quat Rotation;
//       void Execute(int index, engine::TransformAccess transform) const { transform.SetRotation(Rotation); }
//   };
//   _handle = engine::Schedule(LookCameraJob{rotation}, _transforms);   // Update
//   _handle.Complete();                                                 // LateUpdate
//
// The job is copied by value when scheduled (a small value with nothing to destroy) and Execute
// runs once per live transform of the list, each transform on exactly one thread. Lists under
// kInlineBelow transforms run at once on the calling thread; so do lists in which one transform
// is an ancestor of another (a parent's write would move its child under another worker), in
// list order, which gives the sequential result. Transforms destroyed since the list was made
// are skipped. A scheduled job must be completed in the frame it was scheduled in, before the
// destroy pass, and the main thread leaves the list's transforms alone until then; scheduling
// again on the same list, releasing it or destroying it completes the running job first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/Jobs/TransformAccess.h"
#include "engine/Object.h"

namespace engine {

class Transform;
namespace detail {
struct TransformJobState;
}

// The interface a parallel-for-transform job implements: `void Execute(int index,
// TransformAccess transform) const`. A marker only, so that jobs stay plain values.
struct IJobParallelForTransform {};

template <class Job>
concept ParallelForTransformJob = std::is_base_of_v<IJobParallelForTransform, Job> &&
                                  std::is_copy_constructible_v<Job> && std::is_trivially_destructible_v<Job> &&
                                  requires(const Job& job, int index, TransformAccess access) {
                                      job.Execute(index, access);
                                  };

class JobHandle {
public:
    JobHandle() = default;
    // Waits for the job (no-op when there is none or it completed already).
    void Complete();
    bool IsCompleted() const;

private:
    friend class TransformAccessArray;
    std::shared_ptr<detail::TransformJobState> _state;
    uint64_t _serial = 0;
};

class TransformAccessArray {
public:
    static constexpr int kInlineBelow = 64;
    static constexpr size_t kMaxJobSize = 64;

    TransformAccessArray() = default;
    // `desiredJobCount` <= 0 lets the engine split the work.
    explicit TransformAccessArray(std::span<Transform* const> transforms, int desiredJobCount = 0);
    ~TransformAccessArray();
    TransformAccessArray(TransformAccessArray&& other) noexcept;
    TransformAccessArray& operator=(TransformAccessArray&& other) noexcept;
    TransformAccessArray(const TransformAccessArray&) = delete;
    TransformAccessArray& operator=(const TransformAccessArray&) = delete;

    bool isCreated() const { return _state != nullptr; }
    // Completes a running job, then releases the list.
    void Dispose();
    // Completes a running job, then lists `transforms` instead, in the storage the list has (a
    // list that is not created is made): a refill to no more transforms than it ever held
    // allocates nothing.
    void Assign(std::span<Transform* const> transforms);
    int length() const { return static_cast<int>(_transforms.size()); }
    Transform* operator[](int index) const { return _transforms[static_cast<size_t>(index)].Get(); }

    using ExecuteFn = void (*)(const void* job, int index, TransformAccess access);
    using CopyFn = void (*)(void* to, const void* from);
    // Schedule's untyped half: `copy` copies the job into the list's own storage.
    JobHandle ScheduleRaw(const void* job, CopyFn copy, ExecuteFn execute);

private:
    std::vector<Ref<Transform>> _transforms;
    int _desiredJobCount = 0;
    std::shared_ptr<detail::TransformJobState> _state;
};

// Schedules `job` over every transform of `transforms` (no dependency).
template <ParallelForTransformJob Job>
JobHandle Schedule(const Job& job, TransformAccessArray& transforms) {
    static_assert(sizeof(Job) <= TransformAccessArray::kMaxJobSize && alignof(Job) <= alignof(std::max_align_t),
                  "a transform job is a small value");
    return transforms.ScheduleRaw(
        &job, [](void* to, const void* from) { new (to) Job(*static_cast<const Job*>(from)); },
        [](const void* j, int index, TransformAccess access) { static_cast<const Job*>(j)->Execute(index, access); });
}

}  // namespace engine
