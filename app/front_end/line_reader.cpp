/*
 * Splits input into lines for two sources, a stream and a file descriptor. Both hand single bytes
 * to one shared loop, which holds the rules on length, end and stopping, so they treat lines
 * alike.
 */
#include "front_end/line_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <istream>

#include "front_end/play_command.hpp"
#include "stop_signals.hpp"

namespace tavern::app {

namespace {

// Gathers one line from a byte source (-1 at the end, -2 stopped).
template <class Get>
LineReader::Result ReadLine(std::string& line, Get get) {
    line.clear();
    bool tooLong = false;
    // Tells the end of the input from a last line without a newline: "abc" then the end gives
    // Line, and the following call gives End.
    bool any = false;
    for (;;) {
        const int c = get();
        if (c == -2) {
            return LineReader::Result::Stopped;
        }
        if (c == -1) {
            if (!any) {
                return LineReader::Result::End;
            }
            break;
        }
        any = true;
        if (c == '\n') {
            break;
        }
        if (line.size() < kMaxLineLength) {
            line.push_back(static_cast<char>(c));
        } else {
            // Reading goes on to the newline, so the rest of a long line is not taken for the next
            // command.
            tooLong = true;
        }
    }
    if (tooLong) {
        line.clear();
        return LineReader::Result::TooLong;
    }
    return LineReader::Result::Line;
}

}  // namespace

LineReader::Result StreamLineReader::Next(std::string& line) {
    return ReadLine(line, [this] {
        const int c = in_.get();
        return c == std::char_traits<char>::eof() ? -1 : c;
    });
}

int FdLineReader::Get() {
    // A stop is looked for only when the buffer is empty, so bytes already read are handed out
    // first. The 100 ms poll limit bounds how long a quiet input can delay noticing it.
    while (at_ == size_) {
        if (ended_) {
            return -1;
        }
        if (signals_.requested() != 0) {
            return -2;
        }
        pollfd wanted{fd_, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, 100);
        if (ready < 0 && errno != EINTR) {
            ended_ = true;
            return -1;
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got <= 0) {
            // Remembered, so that later calls report the end without reading the descriptor again.
            ended_ = true;
            return -1;
        }
        size_ = got;
        at_ = 0;
    }
    // Without the unsigned cast, bytes 0xFF and 0xFE could turn into -1 and -2 and be taken for
    // the end or a stop.
    return static_cast<unsigned char>(buffer_[at_++]);
}

LineReader::Result FdLineReader::Next(std::string& line) {
    return ReadLine(line, [this] { return Get(); });
}

}  // namespace tavern::app
