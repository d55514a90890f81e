/*
 * Turns one typed line into a command, an error text, or neither for an empty line or a remark.
 * The line is checked as a whole first, then split into words, and the first word picks the branch
 * that checks the rest. Only the form is judged here: whether a control number exists or a slider
 * takes the value depends on the screen, so that is left to whoever runs the command.
 */
#include "front_end/play_command.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace tavern::app {

namespace {

// The carriage return counts as blank, so lines ending in "\r\n" parse like others. A newline does
// not, and ParsePlayLine refuses it as a control character.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Never yields an empty word: trailing blanks leave `end` equal to `at`, and nothing is added.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end])) {
            ++end;
        }
        if (end > at) {
            words.emplace_back(text.substr(at, end - at));
        }
        at = end;
    }
    return words;
}

// The whole word must be used up, so "3x" fails, as does a number too large for long. A minus sign
// is accepted, and "-1" parses.
bool ParseWhole(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseReal(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

ParsedLine Error(std::string text) {
    ParsedLine parsed;
    parsed.error = std::move(text);
    return parsed;
}

ParsedLine Command(PlayCommand command) {
    ParsedLine parsed;
    parsed.command = std::move(command);
    return parsed;
}

// Joins with single spaces, however the words were spaced in the line. A start past the last word
// gives an empty string, which the tap branch relies on to notice a missing name.
std::string Rest(const std::vector<std::string>& words, std::size_t from) {
    std::string rest;
    for (std::size_t i = from; i < words.size(); ++i) {
        rest += (rest.empty() ? "" : " ") + words[i];
    }
    return rest;
}

}  // namespace

// For a line of blanks alone the first loop runs to the end, the second does nothing, and the
// result is empty.
std::string TrimLine(std::string_view line) {
    std::size_t from = 0;
    std::size_t to = line.size();
    while (from < to && IsBlank(line[from])) {
        ++from;
    }
    while (to > from && IsBlank(line[to - 1])) {
        --to;
    }
    return std::string(line.substr(from, to - from));
}

ParsedLine ParsePlayLine(std::string_view line) {
    if (line.size() > kMaxLineLength) {
        return Error("the line is longer than " + std::to_string(kMaxLineLength) + " characters");
    }
    const bool control = std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned byte matters: where char is signed, the bytes of UTF-8 letters are negative
        // and would count as below 0x20.
        return (byte < 0x20 && !IsBlank(c)) || byte == 0x7f;
    });
    if (control) {
        return Error("the line holds a control character (such as a NUL byte)");
    }
    const std::vector<std::string> words = Words(line);
    // Only a "#" that starts the first word makes a remark. In "click 3 # door" it is an extra
    // argument and gives an error.
    if (words.empty() || words.front().front() == '#') {
        return {};
    }
    std::string verb = words.front();
    std::transform(verb.begin(), verb.end(), verb.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t arguments = words.size() - 1;
    PlayCommand command;
    if (verb == "click") {
        command.kind = PlayCommand::Kind::Click;
        if (arguments == 0) {
            return Error("click needs a control number: click N");
        }
        // The number is checked before the extra words, so "click x 4" complains about "x" and
        // "click 3 4 5" about the extra "4 5".
        if (!ParseWhole(words[1], command.number)) {
            return Error("\"" + words[1] + "\" is not a control number: click N");
        }
        if (arguments > 1) {
            return Error("click takes one control number; extra \"" + Rest(words, 2) + "\"");
        }
        return Command(command);
    }
    if (verb == "slide") {
        command.kind = PlayCommand::Kind::Slide;
        if (arguments < 2) {
            return Error("slide needs a control number and a value: slide N V");
        }
        if (!ParseWhole(words[1], command.number)) {
            return Error("\"" + words[1] + "\" is not a control number: slide N V");
        }
        if (!ParseReal(words[2], command.value)) {
            return Error("\"" + words[2] + "\" is not a number: slide N V");
        }
        if (arguments > 2) {
            return Error("slide takes a control number and a value; extra \"" + Rest(words, 3) +
                         "\"");
        }
        return Command(command);
    }
    if (verb == "tap") {
        command.kind = PlayCommand::Kind::Tap;
        // The name may have several words and keeps its case, so a later refusal can quote it as
        // typed.
        command.name = Rest(words, 1);
        if (command.name.empty()) {
            return Error("tap needs the name of something in view: tap NAME");
        }
        return Command(command);
    }
    if (verb == "wait") {
        command.kind = PlayCommand::Kind::Wait;
        if (arguments == 0) {
            return Error("wait needs a number of game seconds: wait S");
        }
        // Zero and negative times are refused, while the limit itself is accepted.
        if (!ParseReal(words[1], command.value) || !(command.value > 0) ||
            command.value > kMaxWaitSeconds) {
            return Error("wait needs game seconds above 0 and up to 86400 (a day), not \"" +
                         words[1] + "\"");
        }
        if (arguments > 1) {
            return Error("wait takes one number of seconds; extra \"" + Rest(words, 2) + "\"");
        }
        return Command(command);
    }
    // Commands without arguments share one check, so another of their sort needs only a row here,
    // its Kind and a line in PlayHelp.
    const struct {
        const char* word;
        PlayCommand::Kind kind;
    } plain[] = {{"save", PlayCommand::Kind::Save},
                 {"quit", PlayCommand::Kind::Quit},
                 {"help", PlayCommand::Kind::Help}};
    for (const auto& entry : plain) {
        if (verb == entry.word) {
            if (arguments > 0) {
                return Error(verb + " takes no arguments; extra \"" + Rest(words, 1) + "\"");
            }
            command.kind = entry.kind;
            return Command(command);
        }
    }
    // Quotes the word as typed, not the lower-case copy used for matching.
    return Error("unknown command \"" + words.front() + "\"; type help");
}

// The limit is written out here and in the wait error, so a change to kMaxWaitSeconds has to be
// made in both texts too.
const char* PlayHelp() {
    return "commands (the numbers are those of the last screen printed):\n"
           "  click N      press control N\n"
           "  slide N V    move slider N to the value V\n"
           "  tap NAME     tap something of the world in view, by its name\n"
           "  wait S       let S game seconds pass (above 0, up to 86400)\n"
           "  save         save the game now\n"
           "  quit         save and leave (so does the end of the input)\n"
           "  help         this list\n";
}

}  // namespace tavern::app
