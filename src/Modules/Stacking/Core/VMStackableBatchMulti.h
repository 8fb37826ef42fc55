#pragma once
// A placed container: items lie in a grid of places around `anchor` and arrive by a 0.3 s
// flight; the last arrived leaves first. Amount counts flying items too. It reads full when
// Amount >= Capacity (an overfilled batch reads full as well, its label still shows the true
// amount, "12/10"); the batch itself never enforces the capacity on Append. An arriving item
// flies to the lowest free place. Spawns that draw no type (empty `allowed`) make nothing and
// warn once. When destroyed the batch returns its items to their pools.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/ComparisonRange.h"
#include "Modules/Stacking/Core/IBatch.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Stacking::Core {

// Places per row (x) and rows per layer (y) of a grid batch; both at least 1.
struct BatchTable {
    int32_t x = 2;
    int32_t y = 2;

    void Fields(engine::FieldVisitor& v) {
        v.Field("x", x);
        v.Field("y", y);
    }
};

class VMStackableBatchMulti : public ::Core::MVVM::AViewModel, public IBatch {
public:
    static constexpr const char* WrongTypeError = "Wrong stackable type";

    std::vector<engine::Ref<StackableDefinition>> allowed;
    ::Core::Utils::ComparisonRange<float> allowedUpgrade{0.0f, 1.0f, false};
    engine::Ref<engine::Transform> anchor;
    glm::vec3 size{1.0f};
    BatchTable table;
    bool denyConcurrentUse = false;
    bool foldItems = false;

    ::Core::MVVM::ObservableData<int32_t> Capacity{0};
    ::Core::MVVM::ObservableData<int32_t> Amount{0};
    ::Core::MVVM::ObservableData<bool> IsFull{false};
    ::Core::MVVM::ObservableData<bool> IsEmpty{false};
    ::Core::MVVM::ObservableData<std::string> Label{std::string()};
    ::Core::MVVM::ObservableCommand<> Bounce;
    ::Core::MVVM::ObservableCommand<> OnPush;

    std::vector<engine::Ref<VMStackable>> Items;
    // The place index of each item of Items.
    std::vector<int32_t> Places;
    int32_t PendingAmount = 0;
    // Set at run time by an owner that takes carried items whatever its fullness (a bin).
    bool AcceptWhenFull = false;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool TryExtractQuery(const Filter& filter, VMStackable*& result) override;
    // Takes out this very item (its last entry), under TryExtractQuery's rules: it compares
    // references and reads none of the items, which a bin asks at every landing.
    bool TryExtract(const VMStackable& item);
    bool CanAppend(const VMStackable& stackable) const override;
    // Throws std::invalid_argument "Wrong stackable type" for a type not in `allowed`.
    void Append(VMStackable& stackable) override;
    bool TakesTransfers() const override { return AcceptWhenFull || !IsFull.Value(); }
    virtual bool GridPos(int index, glm::vec3& position, glm::vec3& tangent, glm::vec3& normal);

    bool TryPop(VMStackable*& result);
    VMStackable* Spawn(const engine::Transform& spawnPosition);
    // A type drawn uniformly from `allowed`, or none (with one warning per batch) when empty.
    StackableDefinition* DrawType();
    StackableDefinition* FindModalDefinition() const;
    void Clear();

    // The end of an item's flight into this batch (landed, or ended early).
    void FlightEnded();

protected:
    engine::Transform& Anchor();
    // The place an arriving item flies to: the lowest place no item holds.
    virtual int ArrivalPlace();

private:
    void RefreshLabel(const int32_t&);
    bool Extractable() const;
    void ExtractAt(size_t index);

    bool _warned = false;
    std::vector<char> _taken;
    mutable std::vector<std::pair<StackableDefinition*, int>> _modalCounts;
    mutable std::vector<StackableDefinition*> _modalTied;
};

}  // namespace Modules::Stacking::Core
