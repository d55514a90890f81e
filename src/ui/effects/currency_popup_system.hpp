/*
 * Gives popup systems a currency provider and a null-tolerant step from a currency asset to its
 * sprite. A derived system picks an asset through currencies(), turns it into a sprite with Icon
 * and passes that on as the popup's price icon.
 */
#pragma once

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/di/deps.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "ui/elements/ui_reactive_system.hpp"

namespace UI::Effects {

// A popup system whose popups show an amount of one of the four currencies.
template <class T>
class CurrencyPopupSystem : public UIReactiveSystem<T> {
public:
    using ConstructDeps = di::Deps<Contexts, di::Container, Core::Services::ICurrencyProvider>;
    void Construct(Contexts& contexts, di::Container& container,
                   Core::Services::ICurrencyProvider& currencyProvider) {
        // Stored before the base Construct runs, so that nothing started there can reach
        // currencies(), which dereferences the pointer unchecked, while it is still null.
        _currencyProvider = &currencyProvider;
        UIReactiveSystem<T>::Construct(contexts, container);
    }

protected:
    Core::Services::ICurrencyProvider& currencies() const { return *_currencyProvider; }
    static const ui::Sprite* Icon(const InventoryScriptableEntity* currency) {
        return currency != nullptr ? currency->Icon() : nullptr;
    }

private:
    Core::Services::ICurrencyProvider* _currencyProvider = nullptr;
};

}  // namespace UI::Effects
