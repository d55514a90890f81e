#pragma once

namespace di {
class Container;
}

namespace engine {
class Component;
}

namespace Core {

// Method injection of one component class (its Construct, from the container): what a scene
// injector finds once for a class and keeps.
using Injection = bool (*)(di::Container&, engine::Component&);

}  // namespace Core
