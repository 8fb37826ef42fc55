#pragma once
// The remote-configuration payload: a JSON object with up to four members, each an object from
// key strings to values of one kind:
//   {"Integers": {"k": 3}, "Floats": {"k": 0.5}, "Booleans": {"k": true}, "Strings": {"k": "text"}}
// Every member is optional; a member that is JSON null counts as absent, and members of other
// names are ignored (a newer payload may carry more). Entries keep the payload's order.
//
// Parse reads the whole text before anything is used and throws RemoteConfigError naming the
// fault: an empty or malformed text (also a number beyond a double), a top level that is not an object, a member that is not an
// object, or a value of the wrong kind. The kinds: Integers take whole numbers in the 32-bit
// signed range (2.0 counts as whole; 2.5 or 3e9 do not); Floats take any number within the float
// range; Booleans take true and false only; Strings take strings only (null is no string). A key
// repeated within one member keeps its first place and its last value.
//
// ToJson writes the members in the order Integers, Floats, Booleans, Strings; floats in their
// shortest text that reads back as the same float.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Core::RemoteConfig {

struct RemoteConfigPayload {
    // Key/value pairs in payload order; keys are unique.
    template <class T>
    using Map = std::vector<std::pair<std::string, T>>;

    Map<int32_t> Integers;
    Map<float> Floats;
    Map<bool> Booleans;
    Map<std::string> Strings;

    static RemoteConfigPayload Parse(std::string_view text);
    // The float a number stands for; false when it is not finite or rounds beyond the float
    // range. The shortest text of the largest float (3.4028235e+38) is a little above it as a
    // double and still counts.
    static bool ToFloat(double value, float& out);
    std::string ToJson(bool indented) const;

    bool operator==(const RemoteConfigPayload&) const = default;
};

}  // namespace Core::RemoteConfig
