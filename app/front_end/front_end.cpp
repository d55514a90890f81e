/*
 * Acts on the running game by the numbers and names of one stored snapshot. Look replaces that
 * snapshot, and Click, Slide and Tap read it without refreshing it, so a caller looks again before
 * using numbers from a changed screen. Each action first checks its request against the snapshot,
 * then sends it through the UI driver, and on success plays the settle time. A refusal returns at
 * once with its reason and plays no frames.
 */
#include "front_end/front_end.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "front_end/world_taps.hpp"
#include "game_host.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_options.hpp"

namespace tavern::app {

namespace {

// A world name as a tap command can give it: in lower case, with each run of blanks one space
// and none at either end, as the command's words are joined. A name shown with two spaces in a
// row, or one at its end, is then still reached by typing what the screen shows.
std::string TapKey(const std::string& name) {
    // Blanks are only remembered here and written when the next visible character comes, so a run
    // at the end is never written. "Old  Oak " becomes "old oak".
    std::string key;
    bool blank = false;
    for (const unsigned char c : name) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // While the key is still empty there is nothing to separate, so leading blanks leave
            // no mark.
            blank = !key.empty();
            continue;
        }
        if (blank) {
            key += ' ';
            blank = false;
        }
        key += static_cast<char>(std::tolower(c));
    }
    return key;
}

// Stream output gives the short form for messages, "0.5" where std::to_string would give
// "0.500000".
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

ActionOutcome Refused(std::string message) {
    return {false, std::move(message)};
}

// Tells whether the object that took a tap belongs to a notice, by comparing scene paths: the
// parent path of each control in a notice is taken as the box.
bool InsideNotice(const CanvasSnapshot& snapshot, const std::string& took) {
    for (const ControlView& control : snapshot.controls) {
        if (control.inNotice) {
            const std::string box = control.path.substr(0, control.path.rfind('/'));
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: a control "A/Box/Ok" gives "A/Box", which "A/Box/Back" begins with.
            if (took.rfind(box, 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

FrontEnd::FrontEnd(GameHost& host, std::function<std::string()> status,
                   std::function<bool()> afterFrame)
    : host_(host),
      input_(host.engine()),
      status_(std::move(status)),
      afterFrame_(std::move(afterFrame)) {}

const CanvasSnapshot& FrontEnd::Look() {
    last_ = TakeSnapshot(host_.engine(), host_.contexts(),
                         host_.container().Resolve<l10n::LocalisationTable>());
    // An empty std::function throws when called, so a front end built without a status source
    // shows an empty line instead.
    last_.status = status_ ? status_() : std::string();
    return last_;
}

// Turns an undelivered tap into a reason. The notice is tested first because its wording is
// plainer than a path; with no taker at all, the driver's own message is the only explanation
// left.
std::string FrontEnd::Covered(long number, const ui::TapResult& tap) const {
    const std::string control = "control " + std::to_string(number);
    if (InsideNotice(last_, tap.took)) {
        return control + " is covered by the notice";
    }
    if (tap.took.empty()) {
        return control + " cannot be reached: " + tap.message;
    }
    return control + " is covered by " + tap.took;
}

std::string FrontEnd::Gone(long number) {
    return "control " + std::to_string(number) + " is no longer on the screen";
}

std::string FrontEnd::Range() const {
    if (last_.controls.empty()) {
        return "the screen shows no controls";
    }
    return "the screen shows 1 to " + std::to_string(last_.controls.size());
}

bool FrontEnd::Wait(double seconds) {
    // Rounds to the nearest whole frame but plays at least one, so even a tiny wait moves the game
    // on.
    const long frames = std::max(1L, std::lround(seconds / kFrameStep));
    for (long frame = 0; frame < frames; ++frame) {
        host_.Frame(kFrameStep);
        // Asked after the frame, so the frame that causes a stop has already been played in full.
        if (afterFrame_ && !afterFrame_()) {
            return false;
        }
    }
    return true;
}

// Plays the settle time only for an action that was done. A wait stopped early does not change the
// outcome.
ActionOutcome FrontEnd::Settled(ActionOutcome outcome) {
    if (outcome.done) {
        Wait(kSettleSeconds);
    }
    return outcome;
}

ActionOutcome FrontEnd::Click(long number) {
    // Clamping comes before the narrowing to int: where long has 64 bits, 4294967297 could
    // otherwise wrap round to 1 and press the wrong control. Clamped, it is 1073741824, which is
    // refused as out of range.
    const ControlView* control = last_.Control(static_cast<int>(std::clamp(number, -1L, 1L << 30)));
    if (control == nullptr) {
        return Refused("no control " + std::to_string(number) + ": " + Range());
    }
    if (control->slider) {
        return Refused("control " + std::to_string(number) + " is a slider: slide " +
                       std::to_string(number) + " V");
    }
    engine::GameObject* object = control->object.get();
    if (object == nullptr) {
        return Refused(Gone(number));
    }
    const ui::TapResult tap = ui::UiDriver(host_.engine()).Click(*object);
    if (!tap.delivered) {
        return Refused(Covered(number, tap));
    }
    // A locked or disabled button still hears the tap (its locked sound plays).
    return Settled({true, ""});
}

ActionOutcome FrontEnd::Slide(long number, double value) {
    const ControlView* control = last_.Control(static_cast<int>(std::clamp(number, -1L, 1L << 30)));
    if (control == nullptr) {
        return Refused("no control " + std::to_string(number) + ": " + Range());
    }
    if (!control->slider) {
        return Refused("control " + std::to_string(number) + " is a button: click " +
                       std::to_string(number));
    }
    // The finite test is needed because NaN compares false with both limits and would pass them.
    // Both ends are allowed: on a slider from 0 to 1, 1 is taken and 1.5 refused.
    if (!std::isfinite(value) || value < control->minValue || value > control->maxValue) {
        return Refused("control " + std::to_string(number) + " takes a value from " +
                       Number(control->minValue) + " to " + Number(control->maxValue) + ", not " +
                       Number(value));
    }
    engine::GameObject* object = control->object.get();
    if (object == nullptr) {
        return Refused(Gone(number));
    }
    const ui::TapResult tap =
        ui::UiDriver(host_.engine()).Slide(*object, static_cast<float>(value));
    if (!tap.delivered) {
        return Refused(Covered(number, tap));
    }
    return Settled({true, ""});
}

ActionOutcome FrontEnd::Tap(const std::string& name) {
    const std::string wanted = TapKey(name);
    for (const WorldView& object : last_.world) {
        // Both sides go through TapKey, so case and spacing do not matter. If two objects share a
        // key, the first in the snapshot is tapped.
        if (TapKey(object.name) == wanted) {
            ui::UiDriver(host_.engine()).Tap(object.point);
            return Settled({true, ""});
        }
    }
    std::string names;
    for (const WorldView& object : last_.world) {
        names += (names.empty() ? "" : ", ") + object.name;
    }
    return Refused("nothing called \"" + name +
                   "\" in view: " + (names.empty() ? std::string("nothing can be tapped") : names));
}

}  // namespace tavern::app
