#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace engine {
class Animator;
}

namespace UI {

// A panel that opens and closes by animation; the navigation bar reaches it with the named
// notices "OnOpen" and "OnClose". A panel that could not close is refused when injected.
class UIBasePanel : public engine::Component {
public:
    UIBasePanel();

    using ConstructDeps = di::Deps<>;
    void Construct();
    void Open();
    void Close();
    void OnOpen() { Open(); }
    void OnClose() { Close(); }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::Animator> _animator;
};

}  // namespace UI
