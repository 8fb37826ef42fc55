#pragma once
// A dining seat whose garbage pile the seat cleaner empties: dirty while the pile holds items,
// and each pick is the pile's top item. Joins the locator's set of seats while enabled.
#include "Core/MVVM/AViewModel.h"
#include "Modules/Customers/ISeat.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

class GarbageSeat : public Core::MVVM::AViewModel, public ISeat {
public:
    engine::Ref<engine::Transform> anchor;  // none: the seat itself
    engine::Ref<Modules::Stacking::Core::VMStackableBatchMulti> pile;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Transform& Anchor() override;
    bool Dirty() override;
    bool PopGarbage(Modules::Stacking::Core::VMStackable*& item) override;
};
