#pragma once

#include "ui/choosers/choose_item_filter_params.hpp"

namespace UI {

// The item list beside an item chooser (the inventory list): re-filters itself at once.
class IChooseItemList {
public:
    virtual ~IChooseItemList() = default;
    virtual void SetupFilter(const ChooseItemFilterParams& filterParams) = 0;
};

}  // namespace UI
