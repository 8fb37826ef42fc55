/*
 * Finds a named observable by having the object list its whole property table to a Lookup visitor,
 * then checks the remembered entry. The untyped pointer goes back to the templates in the header,
 * which cast it to the requested type.
 */
#include "Core/MVVM/ViewModelUtil.h"

#include <string>

#include "Core/MVVM/IPropertySource.h"
#include "Core/MVVM/TypeName.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace Core::MVVM {

namespace {

// Remembers the last entry listed under the name, so a derived class that lists a name again
// (after its base) hides the base's entry.
class Lookup final : public PropertyVisitor {
public:
    explicit Lookup(std::string_view key) : _key(key) {}

    bool found = false;
    Kind kind = Kind::Data;
    const std::type_info* type = nullptr;
    void* observable = nullptr;

protected:
    void Visit(std::string_view name, Kind k, const std::type_info& t, void* o) override {
        if (name != _key) return;
        found = true;
        kind = k;
        type = &t;
        observable = o;
    }

private:
    // A view, not a copy: the key's text must outlive the lookup, which lasts for one Find call.
    std::string_view _key;
};

}  // namespace

std::string ViewModelUtil::ShortName(const std::type_info& type) {
    return ShortTypeName(type);
}

void* ViewModelUtil::Find(engine::Object* self, std::string_view key, PropertyVisitor::Kind kind,
                          const std::type_info& type, const std::string& prefix) {
    if (!self || !self->IsAlive()) return nullptr;
    Lookup lookup(key);
    if (auto* source = dynamic_cast<IPropertySource*>(self)) source->Properties(lookup);
    // An object without a table also ends here, with the warning.
    if (!lookup.found) {
        std::string message = prefix;
        message.append(key);
        message += " in ";
        message += ShortTypeName(typeid(*self));
        message += " not found (Property required)";
        engine::Log::Warning(message, self);
        return nullptr;
    }
    // Kind and type must match exactly, as the callers cast the result without a further check.
    if (!lookup.observable || lookup.kind != kind || *lookup.type != type) return nullptr;
    return lookup.observable;
}

}  // namespace Core::MVVM
