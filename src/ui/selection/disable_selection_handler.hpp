#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/event_handlers.hpp"

class Contexts;

namespace UI {

// The background of the world: a tap clears the selection, a drag pans the main camera.
class DisableSelectionHandler : public engine::Component,
                                public ui::IPointerClickHandler,
                                public ui::IDragHandler {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { _contexts = &contexts; }

    void OnPointerClick(ui::PointerEventData& data) override;
    void OnDrag(ui::PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visit) override;

    // World units of pan per pixel of drag.
    float _sencevity = 0.01f;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace UI
