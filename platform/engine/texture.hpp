#pragma once

#include "platform/engine/asset.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

/// An image asset that materials refer to by identifier; headless, so only its size is kept.
class Texture : public Asset {
public:
    int width = 0;
    int height = 0;

    void Fields(FieldVisitor& visit) override {
        visit("width", width);
        visit("height", height);
    }
};

}  // namespace engine
