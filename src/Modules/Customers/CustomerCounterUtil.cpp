#include "Modules/Customers/CustomerCounterUtil.h"

#include "engine/Format.h"

namespace Modules::Customers {

void CustomerCounterUtil::AddSources(Counts&) {
    // No guest source exists in this build yet: the food-conveyor spawner (seated customers and
    // seats plus its queue) and the ambient visitors add their terms here.
}

CustomerCounterUtil::Counts CustomerCounterUtil::Count() {
    Counts counts;
    AddSources(counts);
    return counts;
}

std::string CustomerCounterUtil::BuildCounterString() {
    const Counts counts = Count();
    return engine::Format("{0} / {1}", counts.current, counts.maximum);
}

}  // namespace Modules::Customers
