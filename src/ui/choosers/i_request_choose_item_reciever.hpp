#pragma once

class InventoryEntity;

namespace UI {

// A screen that asked a chooser by message, answered with the chosen inventory entity.
class IRequestChooseItemReciever {
public:
    virtual ~IRequestChooseItemReciever() = default;
    virtual void OnChooseItem(InventoryEntity* item) = 0;
};

}  // namespace UI
