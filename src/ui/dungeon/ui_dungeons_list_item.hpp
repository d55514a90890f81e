#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

class ILevelsProvider;

namespace ui {
class Text;
}

namespace UI {

class UIDungeons;

// An entry of the zone list: the zone at `_index` of the dungeon's zones. An entry naming no
// zone is refused when the scene is injected.
class UIDungeonsListItem : public engine::Component {
public:
    UIDungeonsListItem();

    using ConstructDeps = di::Deps<const ILevelsProvider>;
    void Construct(const ILevelsProvider& levelsProvider);

    void Click();
    int Index() const { return _index; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Text> _viewText;
    engine::WeakRef<UIDungeons> _uiDungeons;
    int _index = 0;
};

}  // namespace UI
