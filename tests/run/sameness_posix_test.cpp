// Whole runs of seeded random data files, once with the fast walk and the
// prepared templates and once with the literal reference: console, report
// and exit status must agree byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "run/run_testing.h"
#include "support/capture.h"
#include "support/process.h"

namespace tamlo {

namespace {

using testing::Joined;

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

struct Outcome {
    int status;
    std::string console;
    std::string report;
};

int RunPlanned(int argc, char** argv) {
    return RunProgramWith(argc, argv, WalkMode::kPlanned);
}
int RunLiteral(int argc, char** argv) {
    return RunProgramWith(argc, argv, WalkMode::kLiteral);
}

// Runs the program in a forked child, so the console is its own standard
// output and nothing of one run is left for the next.
Outcome RunInChild(const TempFolder& folder, const std::vector<std::string>& arguments,
                   bool literal, bool toFile) {
    // The same names both ways: the verbose trace shows the output path.
    const std::string reportFile = folder.File("report.txt");
    std::vector<std::string> all = arguments;
    if (toFile) all.push_back(Joined("/o", reportFile));
    testing::ProcessOptions options;
    options.binary = "tamlo";
    options.directory = folder.path().string();
    options.run = literal ? RunLiteral : RunPlanned;
    const testing::ProcessResult result = testing::RunProgramProcess(all, options);
    return Outcome{result.status, result.console, toFile ? ReadBytes(reportFile) : ""};
}

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"};

class DataFile : public testing::Dice {
public:
    using Dice::Dice;

    std::string Text(std::int32_t tokens) {
        std::string text;
        for (std::int32_t i = Below(tokens + 1); i > 0; --i) {
            if (OneIn(12)) text += std::string(static_cast<std::size_t>(Below(200) + 1), 'x');
            text += testing::kTemplateTokens[Below(
                static_cast<std::int32_t>(std::size(testing::kTemplateTokens)))];
        }
        return text;
    }

    std::string Name(std::int32_t index) {
        std::string name = Joined("N", std::to_string(index));
        if (OneIn(3)) name += Text(2);
        return name.substr(0, 30);
    }

    std::string Entry() {
        switch (Below(10)) {
            case 0:
                return Joined("F: ", std::to_string(OneIn(8) ? 29 + Below(3) : 1 + Below(28))) +
                       " : " + kMonths[Below(12)];
            case 1:
                return std::string("V: ") + "1234L"[Below(5)] + " : " + kWeekdays[Below(7)] +
                       " : " + kMonths[Below(12)];
            case 2:
                return Joined(
                    "E: ", std::to_string(OneIn(10) ? Below(2000000) - 1000000 : Below(400) - 100));
            // The other calendars: dates that fall twice in a year or not at
            // all, days some months lack, Adar I of leap years only.
            case 3:
                return Joined(
                    "O: ", std::to_string(OneIn(10) ? Below(2000000) - 1000000 : Below(800) - 400));
            case 4:
                return Joined("J: ", std::to_string(OneIn(8) ? 29 + Below(3) : 1 + Below(28))) +
                       " : " + kMonths[Below(12)];
            case 5:
                return Joined("H: ", std::to_string(OneIn(4) ? 29 + Below(2) : 1 + Below(28))) +
                       " : " + std::to_string(1 + Below(13));
            case 6:
                return Joined("I: ", std::to_string(OneIn(4) ? 29 + Below(2) : 1 + Below(28))) +
                       " : " + std::to_string(1 + Below(12));
            // The Chinese calendar: the last day of a month, leap months
            // most years lack, a 30th; and the solar terms.
            case 7:
                return Joined("C: ", OneIn(4) ? std::string("L")
                                              : std::to_string(OneIn(4) ? 30 : 1 + Below(29))) +
                       " : " + std::to_string(1 + Below(12)) + (OneIn(3) ? "+" : "");
            case 8:
                return Joined("T: ", std::to_string(1 + Below(24)));
            default:
                return OneIn(2) ? "D" : "D:";
        }
    }

    // Moves for some weekdays, in any letter case and with either separator;
    // now and then one that the reader refuses.
    std::string Moves() {
        std::string moves;
        for (std::int32_t weekday = 0; weekday < 7; ++weekday) {
            if (!OneIn(3)) continue;
            std::string move = kWeekdays[weekday];
            if (OneIn(4)) move[0] = static_cast<char>(move[0] + 'a' - 'A');
            // Mostly a few days; now and then about a year, where two dates
            // of the entry can meet on one day.
            const std::int32_t days = OneIn(8) ? 360 + Below(7) : 1 + Below(OneIn(4) ? 40 : 3);
            move += (OneIn(2) ? "+" : "-") + std::to_string(OneIn(60) ? 0 : days);
            moves += (moves.empty() ? "" : OneIn(2) ? ", " : " ") + move;
        }
        if (moves.empty()) moves = "Sat-1 Sun+1";
        if (OneIn(3)) moves += " only";
        if (OneIn(3)) moves += OneIn(4) ? " SKIP" : " skip";
        return moves;
    }

    std::string Ini() {
        std::string ini = "[Anniversaries]\r\n";
        names_.clear();
        const std::int32_t entries = 1 + Below(25);
        for (std::int32_t i = 0; i < entries; ++i) {
            // Entries that share a day, so their order within the day shows.
            const std::string rule = i > 0 && OneIn(4) ? last_ : Entry();
            last_ = rule;
            names_.push_back(Name(i));
            ini += names_.back() + "=" + rule + " ;" + Text(8) + (OneIn(2) ? "\\n" : "") + "\r\n";
        }
        if (OneIn(2)) {
            ini += "[Anniversary Moves]\r\n";
            for (const std::string& name : names_)
                if (OneIn(2)) ini += name + "=" + Moves() + "\r\n";
        }
        ini += "[Months and Weekdays]\r\n";
        constexpr const char* kOdd[] = {"%dl%", "d", "\\n", "t%", "%w%x", "nacht", "Ma\\\\i"};
        for (const char* month : kMonths)
            ini += std::string(month) + "=" +
                   (OneIn(8) ? kOdd[Below(7)] : month + std::string("ember")) + "\r\n";
        for (const char* weekday : kWeekdays)
            ini += std::string(weekday) + "=" +
                   (OneIn(8) ? kOdd[Below(7)] : weekday + std::string("day")) + "\r\n";
        ini += "[Headers and Footers]\r\n";
        for (const char* key : {"H1", "H2", "F2", "F1"})
            if (!OneIn(5)) ini += std::string(key) + "=" + Text(5) + "\\n\r\n";
        ini += "[Variables]\r\n";
        // Now and then a name twice, which the reader refuses.
        std::vector<std::string> names = {"v0", "v1", "v2", "Va", "dl", "t", "yn", "dn"};
        std::shuffle(names.begin(), names.end(), engine_);
        if (OneIn(20)) names[1] = names[0];
        for (std::int32_t i = Below(8); i > 0; --i) {
            const std::string value = Text(4);
            ini +=
                names[static_cast<std::size_t>(i)] + "=" + (value.empty() ? "=" : value) + "\r\n";
        }
        return ini;
    }

    // Years around the range, for some of the entries of the last Ini(),
    // their keys in any letter case; now and then a value or key the reader
    // refuses.
    std::string Years(std::int32_t start, std::int32_t count) {
        if (OneIn(3)) return "";
        const auto year = [&] {
            return std::to_string(std::clamp(start - 3 + Below(count + 6), 1583, 65535));
        };
        std::string section = "[Anniversary Years]\r\n";
        for (std::string key : names_) {
            if (OneIn(2)) continue;
            for (char& c : key)
                if (std::isalpha(static_cast<unsigned char>(c)) && OneIn(3))
                    c = static_cast<char>(c ^ 0x20);  // the other letter case
            std::string value;
            switch (Below(5)) {
                case 0:
                    value = year();
                    break;
                case 4: {
                    // Several periods with a gap of a year or more between them.
                    const std::int32_t a = std::clamp(start - 2 + Below(count + 3), 1583, 65530);
                    const std::int32_t b = a + Below(2);
                    const std::int32_t c = std::min(b + 2 + Below(2), 65535);
                    value = std::to_string(a) + ".." + std::to_string(b) + (OneIn(2) ? ", " : " ") +
                            std::to_string(c);
                    break;
                }
                case 1: {
                    std::string first = year();
                    std::string last = year();
                    // Now and then out of order, which the reader refuses.
                    if (std::stoi(first) > std::stoi(last) && !OneIn(80)) std::swap(first, last);
                    value = first + " .. " + last;
                    break;
                }
                case 2:
                    value = ".." + year();
                    break;
                default: {
                    const std::string once = year();
                    value = once + ".." + once;
                }
            }
            if (OneIn(150)) value = OneIn(2) ? "x" : "";
            if (OneIn(200)) key = "Nobody";
            section += " " + key + "\t= " + value + "\r\n";
        }
        return section;
    }

    // Dates given outright for some entries in the range's years: one or
    // two, or "-YYYY" for none; such a date outside an entry's years is
    // refused, as now and then one named twice.
    std::string Dates(std::int32_t start, std::int32_t count) {
        if (!OneIn(3)) return "";
        std::string section = "[Anniversary Dates]\r\n";
        for (const std::string& key : names_) {
            if (!OneIn(3)) continue;
            std::string value;
            for (std::int32_t year = start; year < start + count; ++year) {
                if (OneIn(2)) continue;
                if (OneIn(3)) {
                    value += " -" + std::to_string(year);
                    continue;
                }
                const std::int32_t dates = 1 + Below(2);
                for (std::int32_t k = 0; k < dates; ++k) {
                    char date[48];
                    std::snprintf(date, sizeof date, "%d-%02d-%02d", year,
                                  k == 0 ? 1 + Below(6) : 7 + Below(6), 1 + Below(28));
                    value += (OneIn(2) ? ", " : " ") + std::string(date);
                }
            }
            if (value.empty()) value = "-" + std::to_string(start);
            section += key + "=" + value + "\r\n";
        }
        return section;
    }

    // The years of a run and the options that ask for them: a range, or
    // now and then the coming days from a day set with /t, which also fixes
    // what "%dn%" counts from.
    struct Range {
        std::vector<std::string> options;
        std::int32_t start;
        std::int32_t count;
    };
    Range Years() {
        std::int32_t start = 1583 + Below(63953);
        if (OneIn(4)) start = 1899 + Below(204);  // the Chinese calendar's years and ends
        if (OneIn(6)) start = 1583 + Below(3);
        if (OneIn(6)) start = 65535 - Below(4);
        const std::int32_t month = 1 + Below(12);
        const std::int32_t day = OneIn(3) ? 28 - Below(3) : 1 + Below(28);
        char today[48];
        std::snprintf(today, sizeof today, "/t%04d-%02d-%02d", static_cast<int>(start),
                      static_cast<int>(month),
                      static_cast<int>(OneIn(4) && month == 12 ? 31 : day));
        if (OneIn(4)) {
            // From late in a year the window often reaches into the next.
            const std::int32_t days = OneIn(3) ? 366 - Below(3) : 1 + Below(60);
            const std::int32_t count = start < 65535 && (month == 12 || days > 300) ? 2 : 1;
            return {{today, Joined("/n", std::to_string(days))}, start, count};
        }
        std::int32_t count = 1 + Below(4);
        if (start + count - 1 > 65535) count = 65535 - start + 1;
        std::vector<std::string> options = {Joined("/s", std::to_string(start)),
                                            Joined("/c", std::to_string(count))};
        if (!OneIn(4)) options.push_back(today);
        return {options, start, count};
    }

private:
    std::string last_;
    std::vector<std::string> names_;
};

}  // namespace

TEST(Sameness, RandomDataFilesGiveTheSameRunBothWays) {
    DataFile random(1234567);
    int written = 0;
    int moved = 0;  // complete runs with moves
    int statuses[8] = {};
    int withYears = 0;
    int windows = 0;   // runs of the coming days
    int included = 0;  // runs of two files
    for (int round = 0; round < 320; ++round) {
        TempFolder folder;
        std::string ini = random.Ini();
        std::vector<std::string> arguments = {"/fdata.ini"};
        const DataFile::Range range = random.Years();
        for (const std::string& part : range.options) arguments.push_back(part);
        const std::string years = random.Years(range.start, range.count);
        ini += years;
        ini += random.Dates(range.start, range.count);
        // Now and then the sections from one on stand in a second file that
        // the first includes.
        if (random.OneIn(3)) {
            std::vector<std::size_t> starts;
            for (std::size_t at = ini.find("\r\n["); at != std::string::npos;
                 at = ini.find("\r\n[", at + 1))
                starts.push_back(at + 2);
            if (!starts.empty()) {
                const std::size_t cut = starts[static_cast<std::size_t>(
                    random.Below(static_cast<std::int32_t>(starts.size())))];
                WriteBytes(folder.File("part.ini"), ini.substr(cut));
                ini = ini.substr(0, cut) + "[Include]\r\npart=part.ini\r\n";
                ++included;
            }
        }
        WriteBytes(folder.File("data.ini"), ini);
        if (random.OneIn(2)) arguments.push_back("/v");
        const bool toFile = random.OneIn(2);
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << " " << arguments[1] << " " << arguments[2] << "\n"
                     << ini);
        windows += arguments[2][1] == 'n';
        const Outcome literal = RunInChild(folder, arguments, true, toFile);
        const Outcome fast = RunInChild(folder, arguments, false, toFile);
        ASSERT_EQ(fast.status, literal.status);
        ASSERT_EQ(fast.console, literal.console);
        ASSERT_EQ(fast.report, literal.report);
        ++statuses[literal.status & 7];
        written += literal.status == 0 && (literal.console.size() + literal.report.size()) > 200;
        withYears += literal.status == 0 && !years.empty();
        moved += literal.status == 0 && ini.find("[Anniversary Moves]") != std::string::npos;
    }
    // The rounds must mostly be complete runs with text, or they prove little.
    EXPECT_GT(written, 192);    // 60 in 100
    EXPECT_GT(statuses[4], 0);  // a range end that an entry cannot reach
    EXPECT_GT(withYears, 80);   // complete runs that limit entries to their years
    EXPECT_GT(statuses[3], 0);  // among them values or keys the reader refuses
    EXPECT_GT(moved, 60);
    EXPECT_GT(windows, 40);
    EXPECT_GT(included, 50);
}

}  // namespace tamlo
