#pragma once

#include "platform/engine/copy_codec.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

/// Copies the fields `Fields` declares from one object onto another of the same type. The
/// copy's `Fields` runs as when reading a file, so whatever it checks or rebuilds is done.
template <class T>
void CopyFields(const T& from, T& to, CopyCodec& codec) {
    codec.Clear();
    FieldVisitor write(FieldVisitor::Mode::Write, codec);
    const_cast<T&>(from).Fields(write);
    FieldVisitor read(FieldVisitor::Mode::Read, codec);
    to.Fields(read);
}

}  // namespace engine
