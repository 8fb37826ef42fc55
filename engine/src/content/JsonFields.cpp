/*
 * Moves typed fields between objects and JSON. The read visitor keeps a stack of open JSON nodes:
 * each field call takes its value from the top one, checks the type, and leaves the caller's value
 * alone when the field is absent. Objects are read by name and remember which keys were taken, so
 * leftovers can be reported; lists are read by position. The write visitor mirrors this with a
 * stack of pointers into the output tree. Each successful Begin call needs its matching End call,
 * and Finish closes a read by checking the outermost object.
 */
#include "JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/MathUtil.h"

namespace engine::content {

// Supplies the "got ..." part of the error messages.
std::string JsonTypeName(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

namespace {

// Appends one step to a JSON pointer: "/fields" and "a/b" give "/fields/a~1b".
std::string Child(const std::string& path, std::string_view name) {
    std::string out = path;
    out += '/';
    for (char c : name) {  // JSON Pointer escapes
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Checks the length and that each element is a number; integers count as numbers. The message
// names only the JSON type, so an array of the wrong length is reported as "got an array".
void NeedNumbers(const json& v, size_t n, const std::string& file, const std::string& path, const char* what) {
    if (!v.is_array() || v.size() != n || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
        throw ContentError(file, path, std::string("expected ") + what + ", got " + JsonTypeName(v));
}

template <int N>
glm::vec<N, float> ReadVec(const json& v, const std::string& file, const std::string& path) {
    // Indexed by N, with two empty entries so that 2 lands on the text for 2 numbers. N must
    // therefore stay between 2 and 4.
    static const char* names[] = {"", "", "an array of 2 numbers", "an array of 3 numbers", "an array of 4 numbers"};
    NeedNumbers(v, N, file, path, names[N]);
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) out[i] = v[static_cast<size_t>(i)].get<float>();
    return out;
}

}  // namespace

// The length decides the form: four numbers are a quaternion, three are Euler angles in degrees.
glm::quat ReadRotation(const json& v, const std::string& file, const std::string& path) {
    if (v.is_array() && v.size() == 4) {
        auto q = ReadVec<4>(v, file, path);
        // The JSON order is x, y, z, w, while this glm constructor takes w first.
        glm::quat r(q.w, q.x, q.y, q.z);
        const float len = glm::length(r);
        // A zero quaternion has no direction to normalise, and the division below would divide by
        // zero.
        if (len == 0) throw ContentError(file, path, "a rotation quaternion cannot be zero");
        // Exact copies stay bit for bit; only authored non-unit values are normalised.
        return std::abs(len - 1.0f) > 1e-6f ? r / len : r;
    }
    if (!(v.is_array() && v.size() == 3))
        throw ContentError(file, path,
                           "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], got " + JsonTypeName(v));
    return Mathf::Euler(ReadVec<3>(v, file, path));
}

// The exact form is read back by ReadRotation without change for a unit quaternion. The Euler form
// is easier to read, but goes through a conversion in each direction and may differ slightly
// afterwards.
json WriteRotation(const glm::quat& q, bool exact) {
    if (exact) return json::array({q.x, q.y, q.z, q.w});
    glm::vec3 e = Mathf::EulerAngles(q);
    return json::array({e.x, e.y, e.z});
}

// ---- reading ------------------------------------------------------------------

JsonReadVisitor::JsonReadVisitor(const json& fields, std::string path, ReferenceResolver& resolver)
    : _resolver(resolver) {
    // Fail takes the file name from _resolver, which is already set by the initialiser list at
    // this point.
    if (!fields.is_object()) Fail(path, "expected an object of fields, got " + JsonTypeName(fields));
    // The stack holds a pointer to `fields`, not a copy, so the document must outlive the visitor.
    _stack.emplace_back(&fields, std::move(path));
}

void JsonReadVisitor::Fail(const std::string& path, const std::string& message) const {
    throw ContentError(_resolver.file(), path, message);
}

// Finds the value for the next field and sets `path` to its place. In a list the name is ignored
// and elements come in order; in an object the key is marked as taken, whatever its type turns out
// to be. Null means the field is absent or the list is used up, and then `path` is left as it was.
const json* JsonReadVisitor::Take(std::string_view name, std::string& path) {
    Frame& f = _stack.back();
    if (f.list) {
        if (f.next >= f.node->size()) return nullptr;
        path = Child(f.path, std::to_string(f.next));
        // The path is made before the counter moves: with next at 0 in "/points", the path is
        // "/points/0" and next becomes 1.
        return &(*f.node)[f.next++];
    }
    auto it = f.node->find(name);
    if (it == f.node->end()) return nullptr;
    f.consumed.emplace_back(name);
    path = Child(f.path, name);
    return &*it;
}

// A key that no call asked for is an error, so a misspelled field is reported instead of quietly
// leaving a default in place. Lists have no keys to check.
void JsonReadVisitor::CheckUnknown(const Frame& f) {
    if (f.list) return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it)
        if (std::find(f.consumed.begin(), f.consumed.end(), it.key()) == f.consumed.end())
            Fail(Child(f.path, it.key()), "unknown field '" + it.key() + "'");
}

// Drops whatever is still open above the root frame, then checks the root. Nested records are
// checked by their own EndRecord.
void JsonReadVisitor::Finish() {
    while (_stack.size() > 1) _stack.pop_back();
    CheckUnknown(_stack.back());
}

void JsonReadVisitor::Field(std::string_view name, bool& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    // Nothing is converted: 0 or 1 in place of a boolean is an error.
    if (!v->is_boolean()) Fail(path, "expected a boolean, got " + JsonTypeName(*v));
    value = v->get<bool>();
}

void JsonReadVisitor::Field(std::string_view name, int32_t& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    // A number written with a fraction or exponent is accepted if it is whole: 3.0 reads as 3 and
    // 1e3 as 1000, but 3.5 fails.
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (std::floor(d) != d) Fail(path, "expected an integer, got " + v->dump());
    } else if (!v->is_number_integer()) {
        Fail(path, "expected an integer, got " + JsonTypeName(*v));
    }
    // A double holds every 32-bit integer exactly, so the limits compare correctly. 2147483647
    // passes and 2147483648 is refused, and this happens before the narrowing cast, which could
    // not represent it.
    const double d = v->get<double>();
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
        Fail(path, "integer out of the 32-bit range: " + v->dump());
    value = static_cast<int32_t>(v->is_number_float() ? d : static_cast<double>(v->get<int64_t>()));
}

void JsonReadVisitor::Field(std::string_view name, float& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    // Integers are accepted too, so 5 reads as 5.0.
    if (!v->is_number()) Fail(path, "expected a number, got " + JsonTypeName(*v));
    value = v->get<float>();
}

void JsonReadVisitor::Field(std::string_view name, double& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    if (!v->is_number()) Fail(path, "expected a number, got " + JsonTypeName(*v));
    value = v->get<double>();
}

void JsonReadVisitor::Field(std::string_view name, std::string& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    if (!v->is_string()) Fail(path, "expected a string, got " + JsonTypeName(*v));
    value = v->get<std::string>();
}

void JsonReadVisitor::Field(std::string_view name, glm::vec2& value) {
    std::string path;
    if (const json* v = Take(name, path)) value = ReadVec<2>(*v, _resolver.file(), path);
}
void JsonReadVisitor::Field(std::string_view name, glm::vec3& value) {
    std::string path;
    if (const json* v = Take(name, path)) value = ReadVec<3>(*v, _resolver.file(), path);
}
void JsonReadVisitor::Field(std::string_view name, glm::vec4& value) {
    std::string path;
    if (const json* v = Take(name, path)) value = ReadVec<4>(*v, _resolver.file(), path);
}
void JsonReadVisitor::Field(std::string_view name, glm::quat& value) {
    std::string path;
    if (const json* v = Take(name, path)) value = ReadRotation(*v, _resolver.file(), path);
}

// A gradient that is present replaces the old one as a whole: missing key lists become empty and a
// missing mode becomes Blend, rather than keeping earlier values. Everything is gathered in locals
// first, so an error leaves `value` unchanged.
void JsonReadVisitor::Field(std::string_view name, Gradient& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    if (!v->is_object()) Fail(path, "expected a gradient object, got " + JsonTypeName(*v));
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientMode mode = GradientMode::Blend;
    for (auto it = v->begin(); it != v->end(); ++it) {
        const std::string p = Child(path, it.key());
        if (it.key() == "mode") {
            // Comparing a JSON value of another type with a string gives false, so a number here
            // also ends in the error below.
            if (*it == "Blend")
                mode = GradientMode::Blend;
            else if (*it == "Fixed")
                mode = GradientMode::Fixed;
            else
                Fail(p, "expected \"Blend\" or \"Fixed\", got " + it->dump());
        } else if (it.key() == "colorKeys" || it.key() == "alphaKeys") {
            if (!it->is_array()) Fail(p, "expected an array of keys, got " + JsonTypeName(*it));
            const bool color = it.key() == "colorKeys";
            for (size_t i = 0; i < it->size(); ++i) {
                const json& k = (*it)[i];
                const std::string kp = Child(p, std::to_string(i));
                // [r, g, b, time] / [alpha, time]
                NeedNumbers(k, color ? 4 : 2, _resolver.file(), kp, color ? "[r, g, b, time]" : "[alpha, time]");
                // Time comes last in both forms: [1, 0, 0, 0.5] is red at time 0.5, and [0.25, 1]
                // is alpha 0.25 at time 1. Curve keys, in contrast, put time first.
                if (color)
                    colors.push_back({glm::vec3(k[0].get<float>(), k[1].get<float>(), k[2].get<float>()),
                                      k[3].get<float>()});
                else
                    alphas.push_back({k[0].get<float>(), k[1].get<float>()});
            }
        } else {
            Fail(p, "unknown field '" + it.key() + "'");
        }
    }
    value = Gradient(std::move(colors), std::move(alphas), mode);
}

void JsonReadVisitor::Field(std::string_view name, AnimationCurve& value) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    if (!v->is_array()) Fail(path, "expected an array of keys [time, value, inTangent, outTangent], got " + JsonTypeName(*v));
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& k = (*v)[i];
        const std::string kp = Child(path, std::to_string(i));
        // Three numbers are refused, so a key gives both tangents or neither.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            Fail(kp, "expected a key [time, value] or [time, value, inTangent, outTangent], got " + JsonTypeName(k));
        // The length is already known to be right, so passing the key's own size leaves only the
        // element types to be checked.
        NeedNumbers(k, k.size(), _resolver.file(), kp, "numbers");
        // The short form gets zero tangents: [0, 1] is read as time 0, value 1, and 0 for each
        // tangent.
        keys.emplace_back(k[0].get<float>(), k[1].get<float>(), k.size() == 4 ? k[2].get<float>() : 0.0f,
                          k.size() == 4 ? k[3].get<float>() : 0.0f);
    }
    value = AnimationCurve(std::move(keys));
}

// Matches names exactly, including case, and stores the number that belongs to the first match. A
// JSON number is not accepted in place of a name.
void JsonReadVisitor::EnumField(std::string_view name, int32_t& value, std::span<const EnumName> names) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    if (!v->is_string()) Fail(path, "expected the name of a value, got " + JsonTypeName(*v));
    const auto& s = v->get_ref<const std::string&>();
    for (const auto& n : names)
        if (n.name == s) {
            value = n.value;
            return;
        }
    std::string known;
    // Builds the list for the message, with a comma before each name but the first, such as
    // "Blend, Fixed".
    for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
    Fail(path, "unknown value \"" + s + "\" (expected one of " + known + ")");
}

void JsonReadVisitor::ReferenceField(std::string_view name, RefSlot& slot) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return;
    Object* target = _resolver.Resolve(*v, path);
    // No target clears the slot, which differs from an absent field: that returns earlier and
    // keeps the current reference.
    if (!target) {
        slot.set(slot.ref, nullptr);
        return;
    }
    // A game object named where a component is wanted stands for its first matching component,
    // and a component named where a game object is wanted stands for its object.
    if (slot.kind == RefSlot::Kind::Component) {
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            // Here pick searches the object for the wanted component; finding none is an error
            // that names both the object and the type.
            Object* picked = slot.pick(*go);
            if (!picked) Fail(path, "the object '" + go->name() + "' has no component " + DemangledTypeName(*slot.type));
            target = picked;
        }
    } else if (slot.kind == RefSlot::Kind::GameObject) {
        if (auto* c = dynamic_cast<Component*>(target)) target = &c->gameObject();
    }
    // A false result from set means the target does not fit the slot. The message uses typeid on
    // the object itself, so it shows the actual class rather than the base type Object.
    if (!slot.set(slot.ref, target))
        Fail(path, "the reference names " + DemangledTypeName(typeid(*target)) + " '" + target->name() +
                       "', not a " + DemangledTypeName(*slot.type));
}

// False means the field is absent and nothing was pushed, so EndRecord must not be called then; it
// would pop the parent's frame.
bool JsonReadVisitor::BeginRecord(std::string_view name) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return false;
    if (!v->is_object()) Fail(path, "expected an object, got " + JsonTypeName(*v));
    _stack.emplace_back(v, path);
    return true;
}

void JsonReadVisitor::EndRecord() {
    // The check comes before the pop because it needs the frame's path and its list of taken keys.
    CheckUnknown(_stack.back());
    _stack.pop_back();
}

// Sets `size` only when the list is present, so the caller can size its container and then read
// that many elements. As with records, false means there is no frame to end.
bool JsonReadVisitor::BeginList(std::string_view name, size_t& size) {
    std::string path;
    const json* v = Take(name, path);
    if (!v) return false;
    if (!v->is_array()) Fail(path, "expected an array, got " + JsonTypeName(*v));
    Frame f(v, path);
    f.list = true;
    size = v->size();
    _stack.push_back(std::move(f));
    return true;
}

void JsonReadVisitor::EndList() { _stack.pop_back(); }

// ---- writing ------------------------------------------------------------------

JsonWriteVisitor::JsonWriteVisitor(json& out, ReferenceWriter& writer, bool exact)
    : _writer(writer), _exact(exact) {
    // An output that is already an object keeps its entries, so fields can be added to a partly
    // filled one; anything else is replaced.
    if (!out.is_object()) out = json::object();
    _stack.push_back(&out);
}

// The counterpart of Take: in an array the value is appended and the name ignored, while in an
// object it is stored under the name, replacing an earlier entry.
void JsonWriteVisitor::Put(std::string_view name, json value) {
    json& top = *_stack.back();
    if (top.is_array())
        top.push_back(std::move(value));
    else
        top[std::string(name)] = std::move(value);
}

void JsonWriteVisitor::Field(std::string_view name, bool& value) { Put(name, value); }
void JsonWriteVisitor::Field(std::string_view name, int32_t& value) { Put(name, value); }
// The float widens to a double without loss, so a finite value reads back as the same float.
void JsonWriteVisitor::Field(std::string_view name, float& value) { Put(name, value); }
void JsonWriteVisitor::Field(std::string_view name, double& value) { Put(name, value); }
void JsonWriteVisitor::Field(std::string_view name, std::string& value) { Put(name, value); }
void JsonWriteVisitor::Field(std::string_view name, glm::vec2& v) { Put(name, json::array({v.x, v.y})); }
void JsonWriteVisitor::Field(std::string_view name, glm::vec3& v) { Put(name, json::array({v.x, v.y, v.z})); }
void JsonWriteVisitor::Field(std::string_view name, glm::vec4& v) { Put(name, json::array({v.x, v.y, v.z, v.w})); }
void JsonWriteVisitor::Field(std::string_view name, glm::quat& q) { Put(name, WriteRotation(q, _exact)); }

// Writes the layout the reader expects, with time last in each key. The mode and both key lists
// are written even when the lists are empty.
void JsonWriteVisitor::Field(std::string_view name, Gradient& g) {
    json out = json::object();
    out["mode"] = g.mode() == GradientMode::Fixed ? "Fixed" : "Blend";
    json colors = json::array(), alphas = json::array();
    for (const auto& k : g.colorKeys()) colors.push_back(json::array({k.color.r, k.color.g, k.color.b, k.time}));
    for (const auto& k : g.alphaKeys()) alphas.push_back(json::array({k.alpha, k.time}));
    out["colorKeys"] = std::move(colors);
    out["alphaKeys"] = std::move(alphas);
    Put(name, std::move(out));
}

void JsonWriteVisitor::Field(std::string_view name, AnimationCurve& c) {
    json out = json::array();
    // All four numbers are written, so tangents survive a round trip even when they are zero.
    for (const auto& k : c.keys()) out.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
    Put(name, std::move(out));
}

void JsonWriteVisitor::EnumField(std::string_view name, int32_t& value, std::span<const EnumName> names) {
    // The first name with this value is used, so when two names share a number the earlier one is
    // written.
    for (const auto& n : names)
        if (n.value == value) {
            Put(name, std::string(n.name));
            return;
        }
    Put(name, value);  // not a named value; kept visible in dumps
}

void JsonWriteVisitor::ReferenceField(std::string_view name, RefSlot& slot) {
    Put(name, _writer.Write(slot.get(slot.ref)));
}

// Unlike the reader, this always opens a record, so the caller always has an EndRecord to call.
bool JsonWriteVisitor::BeginRecord(std::string_view name) {
    Put(name, json::object());
    json& top = *_stack.back();
    // The pointer is taken after Put, from the value's final place in its parent: the last element
    // of an array or the entry under the name. It stays valid because new fields go into the
    // record and not into the parent until EndRecord; growing a parent array earlier could move
    // its elements.
    _stack.push_back(top.is_array() ? &top.back() : &top[std::string(name)]);
    return true;
}

void JsonWriteVisitor::EndRecord() { _stack.pop_back(); }

// The size is not needed for writing, as the array grows with each Put. The pointer into the
// parent follows the same rule as in BeginRecord.
bool JsonWriteVisitor::BeginList(std::string_view name, size_t&) {
    Put(name, json::array());
    json& top = *_stack.back();
    _stack.push_back(top.is_array() ? &top.back() : &top[std::string(name)]);
    return true;
}

// After this pop the parent is on top again and can take further fields.
void JsonWriteVisitor::EndList() { _stack.pop_back(); }

}  // namespace engine::content
