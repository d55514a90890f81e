#pragma once

#include <string>

class UnitActionAnim;

namespace engine {
class FieldVisitor;
}

// A named unit action of a placement definition.
struct AnimActionDefine {
    std::string Id;
    const UnitActionAnim* Action = nullptr;

    bool IsValid() const { return Action != nullptr; }
    void Fields(engine::FieldVisitor& visit);
};
