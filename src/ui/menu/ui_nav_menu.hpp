#pragma once

#include <vector>

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace UI {

class UINavMenuItem;

// The row of tabs that switches the main panels, one open at a time; some tabs start locked.
// Tab indices given by the scene are checked when it loads.
class UINavMenu : public engine::Component {
public:
    UINavMenu();

    using ConstructDeps = di::Deps<>;
    void Construct();

    void OpenPanel(int index);
    void LockItem(int index);
    void UnlockItem(int index);
    bool HasLocked(int index) const;
    int ChoosedPanelIndex() const { return _choosedPanelIndex; }
    int LastIndex() const { return _lastIndex; }

    void Fields(engine::FieldVisitor& visit) override;

    std::vector<int> _lockedByDefault;
    std::vector<engine::WeakRef<UINavMenuItem>> _items;
    int _choosedPanelIndex = 0;

protected:
    void Start() override;

private:
    UINavMenuItem* Item(int index) const;

    int _lastIndex = -1;
};

}  // namespace UI
