#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "frame/hosted_reactive_pass.hpp"
#include "frame/simple_type_name.hpp"
#include "platform/ecs/collector.hpp"
#include "platform/ecs/context.hpp"
#include "platform/ecs/system.hpp"

namespace Core {

// A system hosted by `THost` (a scene component or a configuration asset) that collects
// entities whose components changed and handles them as one batch per frame. A subclass
// calls InitContext from its injected Construct. A subclass whose own Execute() does more
// than the batch run must override pendingFlag() to return nullptr.
template <class TEntity, class THost>
class HostedReactiveSystem : public THost, public ecs::IReactiveSystem {
public:
    void Activate() override { _pass.Activate(); }
    void Deactivate() override { _pass.Deactivate(); }
    void Clear() override { _pass.Clear(); }
    void Execute() override {
        _pass.Run([this](TEntity* entity) { return Filter(entity); },
                  [this](std::vector<TEntity*>& entities) { Execute(entities); });
    }
    ecs::PendingFlag* pendingFlag() override { return _pass.pendingFlag(); }

    // "ReactiveSystem(SetupUnitViewSystem)".
    std::string ToString() const override {
        if (_toStringCache.empty()) {
            _toStringCache = "ReactiveSystem(" + SimpleTypeName(typeid(*this)) + ")";
        }
        return _toStringCache;
    }

protected:
    void InitContext(ecs::Context<TEntity>& context) { _pass.Init(GetTrigger(context)); }

    virtual std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<TEntity>& context) = 0;
    virtual bool Filter(TEntity* entity) = 0;
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    HostedReactivePass<TEntity> _pass;
    mutable std::string _toStringCache;
};

}  // namespace Core
