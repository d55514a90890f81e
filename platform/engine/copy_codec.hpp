#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/field_visitor.hpp"

namespace engine {

/// The reference codec for copies: references travel as indices into a table, and objects
/// of the subtree being copied are mapped onto their copies on the way back.
class CopyCodec final : public ReferenceCodec {
public:
    using Remap = std::unordered_map<const Object*, Object*>;

    explicit CopyCodec(const Remap* remap = nullptr) : remap_(remap) {}

    nlohmann::json Encode(const Object* target, const void* field) override;
    Object* Decode(const nlohmann::json& value, const void*& unchanged) override;

private:
    struct Reference {
        const Object* target;
        const void* field;
    };

    std::vector<Reference> table_;
    const Remap* remap_;
};

/// Copies the fields `Fields` declares from one object onto another of the same type.
template <class T>
void CopyFields(const T& from, T& to, CopyCodec& codec) {
    nlohmann::json node = nlohmann::json::object();
    FieldVisitor write(FieldVisitor::Mode::Write, node, codec, "", "");
    const_cast<T&>(from).Fields(write);
    FieldVisitor read(FieldVisitor::Mode::Read, node, codec, "", "");
    to.Fields(read);
}

}  // namespace engine
