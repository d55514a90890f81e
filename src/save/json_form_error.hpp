#pragma once

#include <stdexcept>
#include <string>

namespace Storage {

// A value of the save file that does not have the form its field needs. The text names the
// path to the value ("Contexts.Player.Entities[0].ComponentsJson.Rank: Value: expected an
// integer, got a string"), outermost first.
class JsonFormError : public std::runtime_error {
public:
    explicit JsonFormError(const std::string& what) : std::runtime_error(what) {}

    // The same error with `where` put in front of its text.
    JsonFormError Within(const std::string& where) const {
        return JsonFormError(where + ": " + what());
    }
};

}  // namespace Storage
