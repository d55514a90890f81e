#pragma once

#include <stdexcept>
#include <string>

namespace UI {

// A scene whose interface cannot work as authored (a panel that cannot close, a refreshed
// list whose template has no element); raised while the scene is injected, naming the object.
class UISceneError : public std::runtime_error {
public:
    explicit UISceneError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace UI
