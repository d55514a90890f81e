#pragma once

#include <string>

#include "tavern/scriptable_info.hpp"

namespace ui {
class Sprite;
}

// Configuration asset of an equipment slot; an item definition that names a slot is equipment.
class EquipmentSlot : public ScriptableInfo {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::string Prefix() const override { return "slot"; }

    const ui::Sprite* Icon() const { return _icon; }

private:
    const ui::Sprite* _icon = nullptr;
};
