#pragma once

#include <string>

namespace tavern::app {

// What the terminal is given of a text the game shows (from the content or the localisation):
// its line breaks continue at `indent`, so that a text of several lines (an ability's
// description) stays inside its panel's block instead of starting lines at the margin, and any
// other control character reads as '?', as in the echo of a command, so that a text never
// moves the cursor or sends the terminal a command of its own.
std::string ShownText(const std::string& text, const std::string& indent);

// A name shown within a line (a world object's, a panel's): every control character, a line
// break included, reads as '?'.
std::string ShownName(const std::string& name);

}  // namespace tavern::app
