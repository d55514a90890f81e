#pragma once

#include <map>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/graph/blackboard.hpp"

namespace graph {

/// The blackboard of a scene object: what the object's graph owner and the object's other
/// components share. The editor field "Variables" gives initial float values.
class BlackboardComponent : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visit) override;

    Blackboard& blackboard();

private:
    std::map<std::string, float> variables_;
    Blackboard blackboard_;
    bool seeded_ = false;
};

}  // namespace graph
