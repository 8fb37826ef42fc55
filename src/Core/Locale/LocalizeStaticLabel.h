#pragma once
// Shows one translatable entry on the Text of its own object and follows language changes by
// itself (no game code involved). The text is shown as it is, never used as a format mask.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"

namespace Core::Locale {

class LocalizeStaticLabel : public MVVM::ZelBehaviour {
public:
    engine::LocalizedString entry;

    void Fields(engine::FieldVisitor& v) override {
        MVVM::ZelBehaviour::Fields(v);
        v.Field("entry", entry);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnString(const std::string& text);
};

}  // namespace Core::Locale
