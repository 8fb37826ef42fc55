/*
 * Gives each object an id and a shared life state whose pointer turns null on destruction, so
 * holders of that state can tell the object is gone.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace {
int g_nextInstanceId = 1;  // main thread only
}

Object::Object() : _life(std::make_shared<detail::LifeState>()), _instanceId(g_nextInstanceId++) {
    _life->object = this;
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (_life) _life->object = nullptr;
}

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name) ? name : type.name();
    // __cxa_demangle allocates with malloc; free also accepts the null of a failure.
    std::free(name);
    return result;
}

}  // namespace engine
