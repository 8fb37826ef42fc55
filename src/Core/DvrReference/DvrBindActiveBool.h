#pragma once
// Shows or hides its own object by a boolean dynamic variable: subscribed before its first frame
// (the listener hears the current value at once), unsubscribed when destroyed.
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"

namespace Core::DvrReference {

class DvrBindActiveBool : public MVVM::ZelBehaviour {
public:
    DvrReferenceBool dvr;

    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnValue(const bool& value);
};

}  // namespace Core::DvrReference
