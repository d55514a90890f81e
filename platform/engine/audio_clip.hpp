#pragma once

#include "platform/engine/asset.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

/// A sound asset; headless, so only its length in seconds is kept.
class AudioClip : public Asset {
public:
    float length = 1;

    void Fields(FieldVisitor& visit) override { visit("length", length); }
};

}  // namespace engine
