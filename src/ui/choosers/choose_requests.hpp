#pragma once

#include "ui/choosers/choose_item_filter_params.hpp"

class InventoryEntity;

namespace engine {
class GameObject;
}

namespace UI {

// Sends a request to every chooser component of `chooser`; whether one received it.
bool RequestChooseItem(engine::GameObject* chooser, const ChooseItemFilterParams& filterParams,
                       engine::GameObject* requester);

// Sends the answer to every receiver component of `requester`; dropped when it has none.
bool AnswerChooseItem(engine::GameObject* requester, InventoryEntity* item);

}  // namespace UI
