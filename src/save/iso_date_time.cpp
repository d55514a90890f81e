/*
 * Converts between clock moments and ISO 8601 texts in both directions. Format shifts the moment
 * by the offset and prints the resulting calendar fields; Parse walks the text once from left to
 * right with a Reader, then subtracts the offset to get back to UTC. Syntax is checked during the
 * walk, the date and time of day only afterwards, and every rejection goes through Reader::Fail,
 * which throws a JsonFormError quoting the whole text.
 */
#include "save/iso_date_time.hpp"

#include <cstdint>
#include <cstdio>
#include <limits>

#include "save/json_form_error.hpp"

namespace Storage {
namespace {

using std::chrono::system_clock;
using Nanoseconds = std::chrono::nanoseconds;

// A cursor over the text that only moves forward. It holds a view, so the characters must outlive
// it.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _position == _text.size(); }
    // At the end this yields a zero character, which matches no digit or separator, so a text that
    // breaks off early fails like one with a wrong character.
    char Peek() const { return AtEnd() ? '\0' : _text[_position]; }

    // Exactly `count` digits.
    int Digits(int count, const char* what) {
        // Callers ask for at most four digits, so the sum cannot overflow an int.
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') {
                Fail(std::string("expected the ") + what);
            }
            value = value * 10 + (c - '0');
            ++_position;
        }
        return value;
    }

    void Expect(char c, const char* what) {
        if (Peek() != c) {
            Fail(std::string("expected ") + what);
        }
        ++_position;
    }

    // For optional characters: a mismatch leaves the position alone, whereas Expect throws.
    bool Take(char c) {
        if (Peek() != c) {
            return false;
        }
        ++_position;
        return true;
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw JsonFormError("\"" + std::string(_text) + "\" is no ISO 8601 date-time: " + why);
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};

}  // namespace

std::string IsoDateTime::Format(system_clock::time_point time, std::chrono::minutes offset) {
    const auto local = std::chrono::time_point_cast<Nanoseconds>(time) + offset;
    // floor rounds toward the past, so moments before 1970 still get a time of day from 00:00 up:
    // one second before the epoch gives 1969-12-31 and 23:59:59, where truncation would give
    // 1970-01-01 and minus one second.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(local - day);

    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string result = text;

    long long fraction = clock.subseconds().count();
    if (fraction > 0) {
        char digits[24];
        // Padding to nine digits keeps the leading zeros: 5 ms is 5000000 ns, printed as 005000000
        // and trimmed to 005. The fraction is above zero here, so the trim always finds a digit to
        // stop at.
        std::snprintf(digits, sizeof digits, "%09lld", fraction);
        std::string tail = digits;
        tail.erase(tail.find_last_not_of('0') + 1);
        result += "." + tail;
    }

    const long long minutes = offset.count();
    // The size is split without its sign, so -330 minutes gives -05:30; dividing the negative
    // number would put a sign on both parts.
    const long long size = minutes < 0 ? -minutes : minutes;
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutes < 0 ? '-' : '+', size / 60,
                  size % 60);
    return result + text;
}

system_clock::time_point IsoDateTime::Parse(std::string_view text,
                                            std::chrono::minutes localOffset) {
    Reader read(text);
    const int year = read.Digits(4, "year");
    read.Expect('-', "'-' after the year");
    const int month = read.Digits(2, "month");
    read.Expect('-', "'-' after the month");
    const int dayOfMonth = read.Digits(2, "day");
    read.Expect('T', "'T' after the date");
    const int hours = read.Digits(2, "hour");
    read.Expect(':', "':' after the hour");
    const int minutes = read.Digits(2, "minutes");
    read.Expect(':', "':' after the minutes");
    const int seconds = read.Digits(2, "seconds");

    std::int64_t fraction = 0;
    if (read.Take('.')) {
        int count = 0;
        while (read.Peek() >= '0' && read.Peek() <= '9') {
            const int digit = read.Digits(1, "fraction");
            // Digits past the ninth are consumed but dropped, which cuts finer fractions to
            // nanoseconds and keeps the value below one second.
            if (count < 9) {
                fraction = fraction * 10 + digit;
            }
            ++count;
        }
        if (count == 0) {
            read.Fail("expected digits after '.'");
        }
        // Scales a short fraction to nanoseconds: .25 leaves 25 after two digits, and seven more
        // factors of ten make 250000000.
        for (; count < 9; ++count) {
            fraction *= 10;
        }
    }

    std::chrono::minutes offset = localOffset;
    if (read.Take('Z')) {
        offset = std::chrono::minutes(0);
    } else if (read.Peek() == '+' || read.Peek() == '-') {
        const bool negative = read.Peek() == '-';
        read.Take(read.Peek());
        const int offsetHours = read.Digits(2, "offset hours");
        read.Expect(':', "':' in the offset");
        const int offsetMinutes = read.Digits(2, "offset minutes");
        if (offsetHours > 23 || offsetMinutes > 59) {
            read.Fail("the offset is out of range");
        }
        // The sign covers hours and minutes together: -05:30 is -(5 * 60 + 30) = -330.
        offset = std::chrono::minutes((negative ? -1 : 1) * (offsetHours * 60 + offsetMinutes));
    }
    if (!read.AtEnd()) {
        read.Fail("unexpected text after the date-time");
    }

    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(dayOfMonth))};
    // Refuses month 13 and also days the month lacks, such as 2023-02-29, before the date is
    // converted to a day count.
    if (!date.ok()) {
        read.Fail("no such date");
    }
    if (hours > 23 || minutes > 59 || seconds > 59) {
        read.Fail("no such time of day");
    }

    // Whole seconds since the epoch in UTC; a year of four digits keeps this far from the
    // limits of 64 bits, but not every such moment fits the clock's nanoseconds. Two days of
    // margin leave room for writing the moment again at any offset.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // The offset is subtracted because local time already includes it: 13:45:12 at +02:00 becomes
    // 11:45:12 UTC.
    const std::int64_t utcSeconds = days * 86400 + hours * 3600 + minutes * 60 + seconds -
                                    static_cast<std::int64_t>(offset.count()) * 60;
    using Rep = system_clock::duration::rep;
    constexpr std::int64_t perSecond = std::nano::den;
    static_assert(std::is_same_v<system_clock::duration, Nanoseconds>,
                  "the range check below counts nanoseconds");
    constexpr std::int64_t margin = 2 * 86400;
    // Compares in seconds, before the multiplication below, since the product itself could
    // overflow. The upper limit is about 9.22 billion seconds, so years from 2263 on are refused.
    if (utcSeconds > std::numeric_limits<Rep>::max() / perSecond - margin ||
        utcSeconds < std::numeric_limits<Rep>::min() / perSecond + margin) {
        read.Fail("the moment is outside the clock's range");
    }
    return system_clock::time_point(Nanoseconds(utcSeconds * perSecond + fraction));
}

}  // namespace Storage
