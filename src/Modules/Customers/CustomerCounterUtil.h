#pragma once
// The restaurant's "{current} / {maximum}" guest counter: each guest source that is registered
// adds its live guests and its room for them; a missing source adds 0, so with none it reads
// "0 / 0". The sources (the food-conveyor spawner and the ambient visitors) add their terms in
// AddSources; each is resolved at every call, with an empty result allowed.
#include <string>

namespace Modules::Customers {

struct CustomerCounterUtil {
    struct Counts {
        int current = 0;
        int maximum = 0;
    };

    // The counts of every registered source.
    static Counts Count();
    static std::string BuildCounterString();

    CustomerCounterUtil() = delete;

private:
    static void AddSources(Counts& counts);
};

}  // namespace Modules::Customers
