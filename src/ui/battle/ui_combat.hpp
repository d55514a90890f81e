#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"

class Contexts;

namespace l10n {
class LocalisationTable;
}

namespace rx {
class MessageBroker;
}

namespace UI {

// The battle screen's leave button: asks on the battle's notice before the run is left.
class UICombat : public engine::Component {
public:
    UICombat();

    using ConstructDeps = di::Deps<Contexts, rx::MessageBroker, l10n::LocalisationTable>;
    void Construct(Contexts& contexts, rx::MessageBroker& broker,
                   const l10n::LocalisationTable& texts);

    void ClickLeave();

private:
    Contexts* _contexts = nullptr;
    rx::MessageBroker* _broker = nullptr;
    const l10n::LocalisationTable* _texts = nullptr;
};

}  // namespace UI
