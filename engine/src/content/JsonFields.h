#pragma once
// The JSON side of authored fields: a reading visitor that validates as it goes (every error
// names the file and the JSON path) and a writing visitor for dumps and template copies.
#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ContentError.h"
#include "engine/FieldVisitor.h"

namespace engine::content {

using json = nlohmann::json;

// Resolves reference values while reading.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The object the JSON value names (null for JSON null); throws ContentError when unresolved.
    virtual Object* Resolve(const json& value, const std::string& path) = 0;
    virtual const std::string& file() const = 0;
};

// Turns referenced objects into JSON while writing.
class ReferenceWriter {
public:
    virtual ~ReferenceWriter() = default;
    virtual json Write(Object* target) = 0;
};

class JsonReadVisitor final : public FieldVisitor {
public:
    // `fields` must be an object; its path is `path`.
    JsonReadVisitor(const json& fields, std::string path, ReferenceResolver& resolver);
    // Fails on keys no field consumed.
    void Finish();

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int32_t& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, glm::vec2& value) override;
    void Field(std::string_view name, glm::vec3& value) override;
    void Field(std::string_view name, glm::vec4& value) override;
    void Field(std::string_view name, glm::quat& value) override;
    void Field(std::string_view name, Gradient& value) override;
    void Field(std::string_view name, AnimationCurve& value) override;
    void EnumField(std::string_view name, int32_t& value, std::span<const EnumName> names) override;
    void ReferenceField(std::string_view name, RefSlot& slot) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginList(std::string_view name, size_t& size) override;
    void EndList() override;
    using FieldVisitor::Field;

private:
    struct Frame {
        Frame(const json* n, std::string p) : node(n), path(std::move(p)) {}
        const json* node;
        std::string path;
        bool list = false;
        size_t next = 0;
        std::vector<std::string> consumed;
    };
    // The value for a field (null when absent) and its path.
    const json* Take(std::string_view name, std::string& path);
    void CheckUnknown(const Frame& frame);
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const;

    std::vector<Frame> _stack;
    ReferenceResolver& _resolver;
};

class JsonWriteVisitor final : public FieldVisitor {
public:
    // Quaternions as Euler degrees (dumps) or exact [x, y, z, w] (copies).
    JsonWriteVisitor(json& out, ReferenceWriter& writer, bool exactRotations);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int32_t& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, glm::vec2& value) override;
    void Field(std::string_view name, glm::vec3& value) override;
    void Field(std::string_view name, glm::vec4& value) override;
    void Field(std::string_view name, glm::quat& value) override;
    void Field(std::string_view name, Gradient& value) override;
    void Field(std::string_view name, AnimationCurve& value) override;
    void EnumField(std::string_view name, int32_t& value, std::span<const EnumName> names) override;
    void ReferenceField(std::string_view name, RefSlot& slot) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginList(std::string_view name, size_t& size) override;
    void EndList() override;
    using FieldVisitor::Field;

private:
    void Put(std::string_view name, json value);
    std::vector<json*> _stack;
    ReferenceWriter& _writer;
    bool _exact;
};

// Shared value conversions (also used for object poses).
glm::quat ReadRotation(const json& value, const std::string& file, const std::string& path);
json WriteRotation(const glm::quat& q, bool exact);
std::string JsonTypeName(const json& value);

}  // namespace engine::content
