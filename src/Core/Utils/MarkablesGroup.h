#pragma once
// A group of markable points (authored in `_points`) that marks them all and reports the marked
// share. A point that is unset or destroyed counts as not marked and is passed over by MarkAll
// and UnmarkAll. GetCompletedPercentage is a fraction in [0, 1], not a percentage; for a group
// with no points it is 0 / 0, not a number (NaN), while IsAllMarked is true.
//
// T is Markable or a class derived from it; concrete groups register under their own name.
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/Utils/Markable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::Utils {

template <class T>
class MarkablesGroup : public MVVM::AViewModel {
    static_assert(std::is_base_of_v<Markable, T>, "a group holds markables");

public:
    std::span<const engine::Ref<T>> Points() const { return _points; }

    void MarkAll() {
        for (const auto& point : _points)
            if (T* p = point.Get()) p->Mark();
    }
    void UnmarkAll() {
        for (const auto& point : _points)
            if (T* p = point.Get()) p->Unmark();
    }

    // Stops at the first point that is not marked.
    bool IsAllMarked() const {
        for (const auto& point : _points) {
            const T* p = point.Get();
            if (!p || !p->IsMarked.Value()) return false;
        }
        return true;
    }

    float GetCompletedPercentage() const {
        int marked = 0;
        for (const auto& point : _points) {
            const T* p = point.Get();
            if (p && p->IsMarked.Value()) ++marked;
        }
        return static_cast<float>(marked) / static_cast<float>(_points.size());
    }

    void Fields(engine::FieldVisitor& v) override {
        MVVM::AViewModel::Fields(v);
        v.Field("_points", _points);
    }

protected:
    std::vector<engine::Ref<T>> _points;
};

}  // namespace Core::Utils
