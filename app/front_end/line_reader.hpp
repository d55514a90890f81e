#pragma once

#include <iosfwd>
#include <string>

namespace tavern::app {

class StopSignals;

// Reads command lines of at most kMaxLineLength characters; a longer one is read to its end
// and reported as too long, so that no line of any length is held whole.
class LineReader {
public:
    enum class Result { Line, TooLong, End, Stopped };

    virtual ~LineReader() = default;
    // The next line without its "\n"; the last line counts even without one.
    virtual Result Next(std::string& line) = 0;
};

// From a stream (scripts in tests).
class StreamLineReader : public LineReader {
public:
    explicit StreamLineReader(std::istream& in) : in_(in) {}
    Result Next(std::string& line) override;

private:
    std::istream& in_;
};

// From a file descriptor (the terminal or a pipe), waiting so that a stop signal ends the wait.
class FdLineReader : public LineReader {
public:
    FdLineReader(int fd, const StopSignals& signals) : fd_(fd), signals_(signals) {}
    Result Next(std::string& line) override;

private:
    // The next byte, -1 at the end of the input, -2 when stopped.
    int Get();

    int fd_;
    const StopSignals& signals_;
    char buffer_[4096];
    long size_ = 0;
    long at_ = 0;
    bool ended_ = false;
};

}  // namespace tavern::app
