// calendar.h: helpers for the calendar tests: a date as text, a date
// assertion, and day stepping a whole month at a time, through the calendar's
// own NextMonth and PreviousMonth: the reference whose results and failures
// AddDays and the eastern dates must match.
#pragma once
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "calendar/calendar.h"

namespace tamlo::testing {

inline std::string Text(const CalendarDate& date) {
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
           std::to_string(date.day);
}

inline bool Same(const CalendarDate& first, const CalendarDate& second) {
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

inline ::testing::AssertionResult HasDate(const CalendarDate& date, const CalendarDate& expected) {
    if (Same(date, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(date) << " instead of " << Text(expected);
}

// After a failure the date may have been moved part of the way, into January
// 1583 or December 65535.
[[nodiscard]] inline bool AddDaysByMonths(std::int32_t count, CalendarDate* date) {
    if (!IsValidDate(date) || count == INT32_MIN) return false;
    if (count > 0) {
        std::int32_t n = count;
        for (;;) {
            const std::int32_t rest = DaysInMonth(date->year, date->month) - date->day + 1;
            if (n < rest) {
                date->day = static_cast<std::uint8_t>(date->day + n);
                return true;
            }
            if (NextMonth(date) == 0) return false;
            n -= rest;
            if (n == 0) return true;
        }
    }
    std::int32_t n = -count;
    while (n > 0) {
        if (date->day > n) {
            date->day = static_cast<std::uint8_t>(date->day - n);
            return true;
        }
        const int moved = PreviousMonth(date);
        if (moved == 0) return false;
        n -= moved;
    }
    return true;
}

}  // namespace tamlo::testing
