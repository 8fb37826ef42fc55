/*
 * Builds small worker scenes in the stacking test world and lets a test drive them tick by tick. A
 * test makes sources and targets over grid batches, makes a worker and calls Start on it before
 * the first tick, because an uninitialized worker throws. After that Run or single TickUpdate
 * calls advance the state machine, and StateIs tells which state it has reached.
 */
#pragma once
// Stack workers in the stacking test world: a worker with its own stack (capacity set per
// test), sources and targets over grid batches.
#include <memory>

#include "Modules/StackWorker/BatchWorkerSourceMulti.h"
#include "Modules/StackWorker/BatchWorkerTargetMulti.h"
#include "Modules/StackWorker/SWorkerCollect.h"
#include "Modules/StackWorker/SWorkerDeliver.h"
#include "Modules/StackWorker/SWorkerFindSource.h"
#include "Modules/StackWorker/SWorkerFindTarget.h"
#include "Modules/StackWorker/SWorkerIdle.h"
#include "Modules/StackWorker/VMStackWorker.h"
#include "Modules/Stacking/StackingFixture.h"
#include "engine/Instantiate.h"

namespace worker_test {

using Modules::StackWorker::BatchWorkerSourceMulti;
using Modules::StackWorker::BatchWorkerTargetMulti;
using Modules::StackWorker::IWorkerSource;
using Modules::StackWorker::IWorkerTarget;
using Modules::StackWorker::SWorkerAbstract;
using Modules::StackWorker::VMStackWorker;
using stacking_test::StackableDefinition;
using stacking_test::VMStack;
using stacking_test::VMStackable;
using stacking_test::VMStackableBatchMulti;

class WorkerTest : public stacking_test::StackingTest {
protected:
    using StackingTest::StackingTest;

    // A worker at `position` whose stack holds `capacity` weight units.
    VMStackWorker& MakeWorker(std::initializer_list<StackableDefinition*> variants, int32_t capacity,
                              glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject& go = Create("Worker");
        go.transform().SetPosition(position);
        VMStack& stack = MakeStack(position);
        stack.channelCapacity.levels = {capacity};
        // The stack is parented to the worker so that it goes along when a test moves the worker.
        stack.transform().SetParent(&go.transform(), true);
        auto& worker = go.AddComponent<VMStackWorker>();
        for (auto* v : variants) worker.loadVariants.emplace_back(v);
        return worker;
    }

    engine::Transform& Point(glm::vec3 position) {
        engine::GameObject& go = Create("Point");
        go.transform().SetPosition(position);
        return go.transform();
    }

    void Start(VMStackWorker& worker) {
        // The last point is where a load without a target ends up; the patience test expects
        // exactly these coordinates.
        worker.Init(worker.Tf(), &Point(glm::vec3(0, 0, -5)), &Point(glm::vec3(-9, 0, -9)));
    }

    BatchWorkerSourceMulti& MakeSource(std::initializer_list<StackableDefinition*> allowed, int32_t capacity,
                                       glm::vec3 position, int filled, StackableDefinition* fill = nullptr,
                                       float priority = 0) {
        VMStackableBatchMulti& batch = MakeBatch(allowed, capacity, position);
        // Without an explicit fill the first allowed type is used, so {burger, fries} gives
        // burgers only. The allowed list must then not be empty if anything is to be filled in.
        for (int i = 0; i < filled; ++i) batch.Append(Spawn(fill ? fill : *allowed.begin(), position));
        auto& source = batch.gameObject().AddComponent<BatchWorkerSourceMulti>();
        source.priority = priority;
        return source;
    }

    BatchWorkerTargetMulti& MakeTarget(std::initializer_list<StackableDefinition*> allowed, int32_t capacity,
                                       glm::vec3 position) {
        VMStackableBatchMulti& batch = MakeBatch(allowed, capacity, position);
        return batch.gameObject().AddComponent<BatchWorkerTargetMulti>();
    }

    template <class S>
    static S* StateIs(VMStackWorker& worker) {
        // Null means the worker is in some other state. The pointer is borrowed from the state
        // machine and should not be kept past the next tick.
        return dynamic_cast<S*>(worker.FSM.State().get());
    }

    // Ticks the worker once per frame for `frames` frames.
    void Run(VMStackWorker& worker, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The tick comes before the frame, so the first one runs with no time passed: 30
            // frames give ticks from 0 to 29/60 of a second.
            worker.TickUpdate();
            Step();
        }
    }
};

}  // namespace worker_test
