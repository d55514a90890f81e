#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace ui {
class Image;
}

namespace UI {

// A row of rank stars: star i shows exactly when i < rank.
class UIRank : public engine::Component {
public:
    void Setup(int rank);

    void Fields(engine::FieldVisitor& visit) override;

    std::vector<engine::WeakRef<ui::Image>> _stars;
};

}  // namespace UI
