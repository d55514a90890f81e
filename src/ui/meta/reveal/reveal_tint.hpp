#pragma once

#include <vector>

#include "platform/engine/object.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"

namespace UI::RevealTint {

// Tints every graphic with the rarity's colour; no rarity leaves them as they are.
inline void Tint(const std::vector<engine::WeakRef<ui::Graphic>>& graphics,
                 const RarityType* rarity) {
    if (rarity == nullptr) {
        return;
    }
    for (const engine::WeakRef<ui::Graphic>& graphic : graphics) {
        if (ui::Graphic* target = graphic.get()) {
            target->color = rarity->Color();
        }
    }
}

}  // namespace UI::RevealTint
