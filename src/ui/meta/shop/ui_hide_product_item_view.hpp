#pragma once

#include <memory>

#include "frame/group_update_observer.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

namespace Meta {
class IShop;
class ProductItem;
}  // namespace Meta

namespace UI {

// Hides its own object while the local player owns its storable product, following the
// player's key-value storage for as long as the object exists.
class UIHideProductItemView : public engine::Component {
public:
    using ConstructDeps = di::Deps<Contexts, Meta::IShop>;
    void Construct(Contexts& contexts, Meta::IShop& shop);
    void OnLocalPlayer(PlayerEntity& player);

    void Fields(engine::FieldVisitor& visit) override;

    const Meta::ProductItem* _productItem = nullptr;

protected:
    void OnDestroy() override { _observer.reset(); }

private:
    Meta::IShop* _shop = nullptr;
    std::unique_ptr<Common::GroupUpdateObserver<PlayerEntity>> _observer;
};

}  // namespace UI
