// The INI reader: how each line of a data file is read, the cuts at the
// buffer's end, odd bytes, unreadable files and the reuse of a parsed file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/profile_reader.h"
#include "support/utf16.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using tamlo::ForgetProfileFile;
using tamlo::ReadProfileString;
using tamlo::testing::Utf16FromUnits;

// Windows builds ask the system's reader, GetPrivateProfileStringA (under
// Wine in CI). Where it answers otherwise than ours, in calls the program
// never makes, the check expects the system's answer there.
constexpr bool kSystemReader = TAMLO_SYSTEM_PROFILE_READER != 0;

// "dflt" appears in no test file, so getting it back means the key was not found, while an empty
// value comes back as "". It is what Lookup and ReadList pass unless a caller of Lookup gives its
// own default.
constexpr const char* kDefault = "dflt \t ";  // trailing blanks must go
// The system strips trailing spaces only.
constexpr const char* kDefaultStored = kSystemReader ? "dflt \t" : "dflt";
// The buffer size that ReadList uses unless told otherwise. ThousandsOfKeysAreCutAtTheListLimit
// builds a list of 66891 bytes to exceed it, so raising this number means giving that test more
// keys too.
constexpr std::uint32_t kListCapacity = 65535;
// The key list of a section or file that does not exist. The system gives
// the default instead (the program's default for lists is empty).
const std::string kMissingList = kSystemReader ? "dflt \t \0"s : "\0"s;

// Each test gets its own folder: the tests run as parallel processes.
class ProfileReader : public ::testing::Test {
protected:
    // Tries up to 100 random names under the system's temporary folder and stops at the first one
    // it could create. folder_ stays empty until then, which is both the loop's condition and the
    // sign of failure checked at the end.
    void SetUp() override {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
            const std::filesystem::path candidate =
                base / ("tamlo-profile-" + std::to_string(random()) + std::to_string(random()));
            std::error_code error;
            // create_directory returns true only when this call made the folder. A name that
            // already exists gives false without an error, so a folder belonging to a test in
            // another process is never taken over.
            if (std::filesystem::create_directory(candidate, error)) folder_ = candidate;
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test writes its
        // files relative to an empty folder_.
        ASSERT_FALSE(folder_.empty()) << "no temporary folder";
    }

    void TearDown() override {
        // The overload taking an error code does not throw for a file system error, so a failed
        // clean-up does not turn a passed test into a failed one.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // Every file gets a new name, so no answer can come from an earlier file.
    std::string NewPath() {
        // Only makes the name: data1.ini for the first call in a test, then data2.ini and so on.
        // Nothing is created, so FilesThatCannotBeReadLookEmpty can use the result as a missing
        // file or as the name of a folder.
        return (folder_ / ("data" + std::to_string(++fileCount_) + ".ini")).string();
    }

    std::string WriteFile(const std::string& bytes) { return WriteFileAt(NewPath(), bytes); }

    // Replaces whatever stands at the path, which lets a test rewrite a file under its old name.
    // Binary mode keeps CR, LF and NUL bytes exactly as given; text mode on Windows would turn
    // each LF into CR LF and spoil the line end cases.
    static std::string WriteFileAt(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, since buffered bytes may reach the disk only now and a failure
        // to write them shows in good() afterwards.
        out.close();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so works only in
        // functions returning void.
        EXPECT_TRUE(out.good()) << "cannot write " << path;
        return path;
    }

    std::filesystem::path folder_;
    // Starts at 0 for each test, as GoogleTest builds a new fixture object for each one. The
    // numbers can repeat between tests because the folders differ.
    int fileCount_ = 0;
};

// A lookup into a buffer of '#' with one guard byte behind it; checks that
// the text ends inside the buffer and that the count matches it.
std::string Lookup(const std::string& path, const char* section, const char* key,
                   std::uint32_t capacity = 260, const char* defaultText = kDefault) {
    // For the usual capacity of 260 this makes 261 bytes; the reader is told of 260, and the byte
    // at index 260 must still be '#' afterwards.
    std::string buffer(capacity + 1u, '#');
    const std::uint32_t count =
        ReadProfileString(section, key, defaultText, buffer.data(), capacity, path.c_str());
    EXPECT_LT(count, capacity);
    // EXPECT_LT only records the failure and goes on. Without this return a count beyond the
    // buffer would be used as an index in the next check.
    if (count >= capacity) return "<count too large>";
    EXPECT_EQ(buffer[count], '\0');
    // strlen stops at the first NUL, so a NUL within the counted text makes it smaller than count.
    // Together with the check before it, this ties the count to the real end of the text.
    EXPECT_EQ(std::strlen(buffer.data()), count) << "a NUL inside the stored text";
    EXPECT_EQ(buffer[capacity], '#') << "written past the buffer";
    return buffer.substr(0, count);
}

// One answer to a request for names. It keeps the raw buffer instead of split names, so that tests
// can check where a cut falls and which NULs follow it.
struct ListResult {
    std::string bytes;  // the whole buffer, '#' where nothing was written
    // As the reader returned it: without the final NUL of a whole list, and without both closing
    // NULs of a cut one.
    std::uint32_t count;
};

// A null key asks for the key names of the section; a null section as well asks for the names of
// the sections. The count is passed on unchecked, because what it should be depends on whether the
// list was cut.
ListResult ReadList(const std::string& path, const char* section,
                    std::uint32_t capacity = kListCapacity) {
    std::string buffer(capacity + 1u, '#');
    const std::uint32_t count =
        ReadProfileString(section, nullptr, kDefault, buffer.data(), capacity, path.c_str());
    EXPECT_EQ(buffer[capacity], '#') << "written past the buffer";
    // Drops the guard byte, so bytes is exactly capacity long and a test can compare the whole
    // buffer with an expected string.
    buffer.resize(capacity);
    return ListResult{buffer, count};
}

// A list that fits: its bytes through the final NUL; the count excludes that NUL.
void ExpectList(const ListResult& list, const std::string& expected) {
    // The expected list has to fit in the buffer, or substr would give a shorter string and the
    // message would mislead. ASSERT leaves only this function; the calling test goes on.
    ASSERT_LE(expected.size(), list.bytes.size());
    // For "k\0\0" the expected string has 3 bytes and the count must be 2. For the empty list "\0"
    // it has 1 byte and the count must be 0. What stands behind the list is not compared.
    EXPECT_EQ(list.count, expected.size() - 1);
    EXPECT_EQ(list.bytes.substr(0, expected.size()), expected);
}

// The list as it should stand in a buffer of that capacity: whole when it
// fits, otherwise its first capacity - 2 bytes and two NULs.
std::string FittedList(const std::string& full, std::uint32_t capacity, std::uint32_t* count) {
    // The capacity must be at least 1. The list "name1\0name2\0name4\0\0" has 19 bytes: at
    // capacity 19 it is returned whole with count 18, at 18 it is cut to 16 bytes and two NULs.
    if (capacity >= full.size()) {
        *count = static_cast<std::uint32_t>(full.size() - 1);
        return full;
    }
    // A single byte has room for one NUL only. This case has to come before the subtraction below,
    // where the unsigned 1 - 2 would wrap round to a huge number.
    if (capacity == 1) {
        *count = 0;
        return "\0"s;
    }
    *count = capacity - 2;
    // At capacity 16 the first 14 bytes stay, "name1\0name2\0na", and two NULs fill the rest. The
    // count is then capacity - 2, which is how a caller can tell a cut list from a whole one.
    return full.substr(0, capacity - 2) + "\0\0"s;
}

// The system cuts a list alike, but a list cut to nothing gives the default,
// and a list that fills the buffer exactly is counted as cut.
void FitAsTheSystem(const std::string& full, std::uint32_t capacity, std::string* list,
                    std::uint32_t* count) {
    // Callers run this after FittedList in either build; with our own reader it leaves the list
    // and the count as they are.
    if (!kSystemReader) return;
    // At capacity 2 the result is "d", the first letter of kDefault, with count 1. For an exact
    // fit only the count changes: the list of 19 bytes at capacity 19 is counted as 17 instead of
    // 18.
    if (capacity == 2) {
        *list = "d\0"s;
        *count = 1;
    } else if (capacity == full.size()) {
        *count = capacity - 2;
    }
}

// One lookup of a value and its answer. The key must not be null here, since it is put into the
// trace text and a null key would ask for a list; lists have their own type below.
struct Query {
    const char* section;
    const char* key;
    const char* value;  // nullptr: the default
};

// One request for the key names of a section. The list is a std::string because it holds NULs, and
// its literals need the s suffix, without which they would end at the first NUL.
struct ListQuery {
    const char* section;
    std::string list;  // through the final NUL
};

struct IniCase {
    // Serves as the trace text and also as the key into kSystemAnswers, compared letter by letter.
    // Rewording it in one table only makes Expected miss the entry without notice, and a system
    // build then demands our reader's answer.
    const char* rule;
    // May hold NUL bytes and UTF-16, so it has to carry its own length.
    std::string text;
    std::vector<Query> queries;
    std::vector<ListQuery> lists;
};

// The system's answers where they differ from ours.
struct SystemAnswer {
    // Rule, section and key together name one query of kIniCases. The section and key are compared
    // with their letter case, so they must be spelled as in the query and not as in the file:
    // "months and weekdays" below is such a spelling.
    std::string_view rule;
    std::string_view section;
    const char* key;     // nullptr: the key list
    std::string answer;  // a value, or a key list through its final NUL
};

// A query without an entry here is expected to give the same answer from both readers. The entries
// copy kMissingList while the table is built, so that string must stay defined above it: objects
// of one source file are initialised in the order they are written.
const SystemAnswer kSystemAnswers[] = {
    // Lines before the first header form a section with the empty name.
    {"lines before the first header belong to no section", "", "Jan", "leaked"},
    {"lines before the first header belong to no section", "", nullptr, "Jan\0\0"s},
    {"section names: trimmed, inner blanks count, any letter case", "Headers and Footers", nullptr,
     kMissingList},
    {"a header's name runs to its last ']'; the rest of the line is dropped", "Sec", nullptr,
     kMissingList},
    // Trimmed before the NUL cuts the value.
    {"a NUL ends the name or value it stands in; the next lines are read", "S", "d", "x "},
    {"the bytes of a mark anywhere but at the start are ordinary", "T", nullptr, kMissingList},
    // The system decodes a marked file and gives its text in the ANSI code
    // page (1252 here): a character outside it, or a surrogate standing
    // alone, becomes '?', and a name given in UTF-8 is not found.
    {"after a UTF-8 mark, text beyond ASCII passes unchanged", "Months and Weekdays", "Mar",
     "M\xE4rz"},
    {"UTF-16, little endian, reads as its UTF-8 twin", "Anniversaries", "New Year",
     "F: 1 : Jan ;%t% \xE0 l'an\\n"},
    {"UTF-16, little endian, reads as its UTF-8 twin", "months and weekdays", "Mar", "M\xE4rz"},
    {"UTF-16, big endian, reads as its UTF-8 twin", "Anniversaries", "New Year",
     "F: 1 : Jan ;%t% \xE0 l'an\\n"},
    {"UTF-16, big endian, reads as its UTF-8 twin", "months and weekdays", "Mar", "M\xE4rz"},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD", "Anniversaries",
     "Cake \xF0\x9F\x8E\x82", kDefaultStored},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD", "Anniversaries", nullptr,
     "Cake ??\0\0"s},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD", "S", "lone", "a?b"},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD", "S", "low", "?"},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD", "S", "reversed", "??"},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD", "S", "last", "?"},
    // The system keeps an odd last byte as a character of its own, made with
    // a byte past the file's end: "abc" in most runs under Wine, "ab?" in
    // about one of sixty. Only its first two characters are the file's.
    {"UTF-16 of an odd length: the last byte is dropped", "S", "v", "ab*"},
};

// Picks the answer to demand from the reader under test: ours, unless the build uses the system's
// reader and the table has an entry for this query. The first matching entry wins.
std::string Expected(std::string_view rule, std::string_view section, const char* key,
                     const std::string& ours) {
    if (!kSystemReader) return ours;
    for (const SystemAnswer& a : kSystemAnswers) {
        // A null key stands for the key list and matches only an entry whose key is null too.
        // Testing for null first also keeps strcmp from being given a null pointer.
        const bool sameKey =
            key == nullptr ? a.key == nullptr : a.key != nullptr && std::strcmp(a.key, key) == 0;
        if (a.rule == rule && a.section == section && sameKey) return a.answer;
    }
    return ours;
}

// Each case is one file with the lookups and lists it must give. Lookups and lists follow
// different rules, so check both when adding one. In the case with "Jan" followed by
// "Jan=January", the list names Jan because one of its lines has '=', yet the lookup gives the
// default because the first Jan has no value. A ';' line is the reverse: found by a lookup but not
// listed.
const IniCase kIniCases[] = {
    {"every line end, mixed; LF CR is two; the last line needs none",
     "[S]\ra=1\rb=2\nc=3\r\nd=4\n\re=5\r\r\nlast=final value  "s,
     {{"S", "a", "1"},
      {"S", "b", "2"},
      {"S", "c", "3"},
      {"S", "d", "4"},
      {"S", "e", "5"},
      {"S", "last", "final value"}},
     {{"S", "a\0b\0c\0d\0e\0last\0\0"s}}},
    {"empty lines, blank lines and leading blanks",
     "\n  \t\n  [S]\n\n \t \n\tv=1\n  w = 2\n"s,
     {{"S", "v", "1"}, {"S", "w", "2"}},
     {{"S", "v\0w\0\0"s}}},
    {"a line without '=' is a key without value that hides later keys of its name",
     "[S]\njustaword\nFeb\nJan\nJan=January\nMark\nmark=x\nz=1\n"s,
     {{"S", "justaword", nullptr},
      {"S", "Feb", nullptr},
      {"S", "feb", nullptr},
      {"S", "Jan", nullptr},
      {"S", "Mark", nullptr},
      {"S", "z", "1"}},
     {{"S", "Jan\0mark\0z\0\0"s}}},
    {"lines before the first header belong to no section",
     "Jan=leaked\n[Months and Weekdays]\nFeb=f\n"s,
     {{"Months and Weekdays", "Jan", nullptr},
      {"Months and Weekdays", "Feb", "f"},
      {"", "Jan", nullptr}},
     {{"Months and Weekdays", "Feb\0\0"s}, {"", "\0"s}}},
    {"section names: trimmed, inner blanks count, any letter case",
     "[ Months and Weekdays ]\nJan=m\n[\tVariables]\nv=1\n[Headers  and Footers]\nH1=h\n"s,
     {{"Months and Weekdays", "Jan", "m"},
      {"MONTHS and weekdays", "JAN", "m"},
      {"Variables", "v", "1"},
      {"variables", "V", "1"},
      {" Variables\t", "v", "1"},
      {"Headers and Footers", "H1", nullptr},
      {"Headers  and Footers", "H1", "h"}},
     {{"VARIABLES", "v\0\0"s}, {"Headers and Footers", "\0"s}}},
    {"a header's name runs to its last ']'; the rest of the line is dropped",
     "[Variables]xyz\na=1\n[Months and Weekdays] ; note\nJan=J\n[Vari]ables]\nb=2\n"
     "[Sec]]\nc=3\n[Sec]x]\nd=4\n[x]=v4\ne=5\n"s,
     {{"Variables", "a", "1"},
      {"Months and Weekdays", "Jan", "J"},
      {"Vari]ables", "b", "2"},
      {"Variables", "b", nullptr},
      {"Sec]", "c", "3"},
      {"Sec", "c", nullptr},
      {"Sec]x", "d", "4"},
      {"x", "e", "5"}},
     {{"Variables", "a\0\0"s}, {"x", "e\0\0"s}, {"Sec", "\0"s}}},
    {"'[' without ']' is an ordinary line of the section above",
     "[Months and Weekdays]\nFeb=f\n[Months and Weekdays\nJan=m1\n[Other=o\n"s,
     {{"Months and Weekdays", "Jan", "m1"}, {"Months and Weekdays", "[Other", "o"}},
     {{"Months and Weekdays", "Feb\0Jan\0[Other\0\0"s}}},
    {"a repeated header is invisible, in any letter case",
     "[Variables]\na=1\n[Other]\no=1\n[VARIABLES]\nb=2\na=3\n[Other]\np=2\n"s,
     {{"Variables", "a", "1"}, {"Variables", "b", nullptr}, {"Other", "p", nullptr}},
     {{"Variables", "a\0\0"s}, {"Other", "o\0\0"s}}},
    {"a key line splits at its first '='; blanks around name and value go",
     "[S]\n\ttab\t=\tv3\t\nin ner = v 5 \na=b=c\ne==x\nu = = y\n"s,
     {{"S", "tab", "v3"},
      {"S", "in ner", "v 5"},
      {"S", "a", "b=c"},
      {"S", "e", "=x"},
      {"S", "u", "= y"},
      {"S", "in  ner", nullptr}},
     {{"S", "tab\0in ner\0a\0e\0u\0\0"s}}},
    {"key names: any letter case, the lookup's key trimmed, listed as written",
     "[S]\nMixedCase=v1\nlead=2\n"s,
     {{"S", "mixedcase", "v1"}, {"S", "MIXEDCASE", "v1"}, {"S", " lead\t", "2"}},
     {{"S", "MixedCase\0lead\0\0"s}}},
    {"quotes, brackets, '#' and '//' in key names are ordinary",
     "[S]\n\"dqkey\"=v1\nkey[1]=v2\n#hash=4\n//x=6\n [notsection=v3\n#Feb=hashed\n"s,
     {{"S", "\"dqkey\"", "v1"},
      {"S", "dqkey", nullptr},
      {"S", "key[1]", "v2"},
      {"S", "#hash", "4"},
      {"S", "//x", "6"},
      {"S", "[notsection", "v3"},
      {"S", "#Feb", "hashed"}},
     {{"S", "\"dqkey\"\0key[1]\0#hash\0//x\0[notsection\0#Feb\0\0"s}}},
    {"a ';' line is a comment: never listed, still found by a lookup",
     "[S]\n;comment=1\n  ;x=2\n\t;y=3\nz=4\n;alone\n"s,
     {{"S", ";comment", "1"},
      {"S", ";x", "2"},
      {"S", ";alone", nullptr},
      {"S", "comment", nullptr}},
     {{"S", "z\0\0"s}}},
    {"';' inside a value is ordinary",
     "[S]\na=one ; two\nc=;lead\ne=  ;  \n"s,
     {{"S", "a", "one ; two"}, {"S", "c", ";lead"}, {"S", "e", ";"}},
     {}},
    {"an empty key name is listed as an empty name",
     "[S]\na=1\n=x\nb=2\n  \t=y\n"s,
     {{"S", "b", "2"}},
     {{"S", "a\0\0b\0\0\0"s}}},
    {"a key twice: listed twice, every lookup gives the first value",
     "[S]\ndup=first\nother=o\ndup=second\nDUP=third\n"s,
     {{"S", "dup", "first"}, {"S", "DUP", "first"}, {"S", "Dup", "first"}},
     {{"S", "dup\0other\0dup\0DUP\0\0"s}}},
    {"the same key in two sections keeps each section's value",
     "[A]\nk=a\n[B]\nk=b\n"s,
     {{"A", "k", "a"}, {"B", "k", "b"}},
     {}},
    {"an empty value is empty, not the default",
     "[S]\ne1=\ne2=   \ne3=\t\na=\"\"\nb=''\n"s,
     {{"S", "e1", ""}, {"S", "e2", ""}, {"S", "e3", ""}, {"S", "a", ""}, {"S", "b", ""}},
     {{"S", "e1\0e2\0e3\0a\0b\0\0"s}}},
    {"one pair of like quotes around the trimmed value goes",
     "[S]\ndq=\"double\"\nsq='single'\nspaced=  \" sp \"  \nd=\"\"two\"\"\nx=\"'x'\"\n"s,
     {{"S", "dq", "double"},
      {"S", "sq", "single"},
      {"S", "spaced", " sp "},
      {"S", "d", "\"two\""},
      {"S", "x", "'x'"}},
     {}},
    {"other quotes stay",
     "[S]\nm=\"mixed'\nl=\"left\nr=right\"\ni=a\"b\"c\nq=\"\nt='\n"s,
     {{"S", "m", "\"mixed'"},
      {"S", "l", "\"left"},
      {"S", "r", "right\""},
      {"S", "i", "a\"b\"c"},
      {"S", "q", "\""},
      {"S", "t", "'"}},
     {}},
    {"inner tabs, backslashes and bytes above 0x7F pass unchanged",
     "[S]\nt1=a\tb\nt2=\tlead\np=C:\\path\nn=line\\nbreak\ne=end\\\nJan=J\xE4nner\n"
     "u=caf\xC3\xA9\n"s,
     {{"S", "t1", "a\tb"},
      {"S", "t2", "lead"},
      {"S", "p", "C:\\path"},
      {"S", "n", "line\\nbreak"},
      {"S", "e", "end\\"},
      {"S", "Jan", "J\xE4nner"},
      {"S", "u", "caf\xC3\xA9"}},
     {}},
    {"a NUL ends the name or value it stands in; the next lines are read",
     "[S]\na=before\0after\nb\0c=2\nd= x \0 y\n\0lost=1\nnext=ok\n"s,
     {{"S", "a", "before"}, {"S", "b", "2"}, {"S", "d", "x"}, {"S", "next", "ok"}},
     {{"S", "a\0b\0d\0\0next\0\0"s}}},
    {"a UTF-8 byte order mark at the start is skipped",
     "\xEF\xBB\xBF[Anniversaries]\r\nNew Year=F: 1 : Jan ;%t%\\n\r\n[Other]\r\no=2\r\n"s,
     {{"Anniversaries", "New Year", "F: 1 : Jan ;%t%\\n"}, {"Other", "o", "2"}},
     {{"Anniversaries", "New Year\0\0"s}}},
    {"after a UTF-8 mark, text beyond ASCII passes unchanged",
     "\xEF\xBB\xBF[Months and Weekdays]\nMar=M\xC3\xA4rz\nWen=Mittwoch\n"s,
     {{"Months and Weekdays", "Mar", "M\xC3\xA4rz"}, {"Months and Weekdays", "Wen", "Mittwoch"}},
     {{"Months and Weekdays", "Mar\0Wen\0\0"s}}},
    {"the bytes of a mark anywhere but at the start are ordinary",
     "\n\xEF\xBB\xBF[T]\nt=1\n[S]\n\xEF\xBB\xBFk=1\nv=a\xEF\xBB\xBF\n\xEF\xBB\xBF[U]\nu=2\n"s,
     {{"T", "t", nullptr},
      {"S", "\xEF\xBB\xBFk", "1"},
      {"S", "k", nullptr},
      {"S", "v", "a\xEF\xBB\xBF"},
      {"S", "u", "2"},
      {"U", "u", nullptr}},
     {{"S", "\xEF\xBB\xBFk\0v\0u\0\0"s}, {"T", "\0"s}}},
    {"UTF-16, little endian, reads as its UTF-8 twin",
     Utf16FromUnits(u"[Anniversaries]\r\nNew Year=F: 1 : Jan ;%t% \u00E0 l'an\\n\r\n"
                    u"[Months and Weekdays]\r\nMar=M\u00E4rz\r\n  Wen = \"Mittwoch \" \r\n",
                    false),
     {{"Anniversaries", "New Year", "F: 1 : Jan ;%t% \xC3\xA0 l'an\\n"},
      {"months and weekdays", "Mar", "M\xC3\xA4rz"},
      {"Months and Weekdays", "Wen", "Mittwoch "}},
     {{"Anniversaries", "New Year\0\0"s}, {"Months and Weekdays", "Mar\0Wen\0\0"s}}},
    {"UTF-16, big endian, reads as its UTF-8 twin",
     Utf16FromUnits(u"[Anniversaries]\r\nNew Year=F: 1 : Jan ;%t% \u00E0 l'an\\n\r\n"
                    u"[Months and Weekdays]\r\nMar=M\u00E4rz\r\n  Wen = \"Mittwoch \" \r\n",
                    true),
     {{"Anniversaries", "New Year", "F: 1 : Jan ;%t% \xC3\xA0 l'an\\n"},
      {"months and weekdays", "Mar", "M\xC3\xA4rz"},
      {"Months and Weekdays", "Wen", "Mittwoch "}},
     {{"Anniversaries", "New Year\0\0"s}, {"Months and Weekdays", "Mar\0Wen\0\0"s}}},
    {"UTF-16 surrogates: a pair is one character, one alone is U+FFFD",
     Utf16FromUnits(u"[Anniversaries]\nCake \U0001F382=F: 1 : Jan ;\U0001F382 %t%\n[S]\nlone=a"
                    u"\xD800"
                    u"b\nlow=\xDC00\nreversed=\xDC00\xD800\nlast=\xD83C",
                    false),
     {{"Anniversaries", "Cake \xF0\x9F\x8E\x82", "F: 1 : Jan ;\xF0\x9F\x8E\x82 %t%"},
      {"S", "lone",
       "a\xEF\xBF\xBD"
       "b"},
      {"S", "low", "\xEF\xBF\xBD"},
      {"S", "reversed", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"S", "last", "\xEF\xBF\xBD"}},
     {{"Anniversaries", "Cake \xF0\x9F\x8E\x82\0\0"s}}},
    {"UTF-16 of an odd length: the last byte is dropped",
     Utf16FromUnits(u"[S]\nv=ab", true) + "c",
     {{"S", "v", "ab"}},
     {{"S", "v\0\0"s}}},
    {"UTF-16 holding a NUL: it ends its value as in a UTF-8 file",
     Utf16FromUnits(u"[S]\na=before\0after\nb=2"sv, false),
     {{"S", "a", "before"}, {"S", "b", "2"}},
     {{"S", "a\0b\0\0"s}}},
};

// Writes each case to a file of its own and runs its lookups, then its lists. The checks do not
// end the loop, so one run shows the failures of all cases, each with its rule and query in the
// trace.
TEST_F(ProfileReader, ReadsEveryLineByItsRule) {
    for (const IniCase& c : kIniCases) {
        SCOPED_TRACE(c.rule);
        const std::string path = WriteFile(c.text);
        for (const Query& q : c.queries) {
            SCOPED_TRACE("["s + q.section + "] " + q.key);
            // A null value in the table becomes the default as the reader stores it, without its
            // trailing blanks. Expected may then put the system's answer in its place.
            const std::string expected =
                Expected(c.rule, q.section, q.key, q.value != nullptr ? q.value : kDefaultStored);
            const std::string found = Lookup(path, q.section, q.key);
            // A '*' at the end of a system answer stands for one character
            // that the system makes of bytes the file does not hold.
            if (kSystemReader && !expected.empty() && expected.back() == '*') {
                // For the expected "ab*" the answer must have three characters and begin with
                // "ab"; the third may be anything.
                EXPECT_EQ(found.size(), expected.size());
                EXPECT_EQ(found.substr(0, expected.size() - 1),
                          expected.substr(0, expected.size() - 1));
                // Skips the exact comparison, which would take the '*' literally.
                continue;
            }
            EXPECT_EQ(found, expected);
        }
        for (const ListQuery& l : c.lists) {
            SCOPED_TRACE("key list of ["s + l.section + "]");
            // The list is asked for with the query's spelling of the section, which may differ
            // from the header in letter case.
            ExpectList(ReadList(path, l.section), Expected(c.rule, l.section, nullptr, l.list));
        }
    }
}

// Takes the names from a key list and looks each one up as a program walking the list would. This
// ties the two kinds of request together: a name as listed must be usable as a key without any
// change.
TEST_F(ProfileReader, EveryListedNameFindsItsKey) {
    // The blanks around "Good Friday" are not part of its listed name. The quotes around "q" are,
    // as only values lose theirs: 'z' is read as z. The ';' line must not show up in the list.
    const std::string path = WriteFile(
        "[Anniversaries]\nNew Year=F: 1 : Jan ;x\n  Good Friday\t= E: -2 ; y \n"
        "\"q\"='z'\n;c=1\nNEW YEAR=dup\n"s);
    const ListResult list = ReadList(path, "anniversaries");
    ExpectList(list, "New Year\0Good Friday\0\"q\"\0NEW YEAR\0\0"s);
    // One value for each listed name, in list order. The fourth name is NEW YEAR, which differs
    // from the first only in letter case, so its lookup gives the first line's value and not
    // "dup".
    const char* expected[] = {"F: 1 : Jan ;x", "E: -2 ; y", "z", "F: 1 : Jan ;x"};
    const char* name = list.bytes.data();
    for (const char* value : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Lookup(path, "Anniversaries", name), value);
        // Steps over the name and its NUL. From offset 0 the names are 8, 11, 3 and 8 bytes long,
        // so the walk goes to 9, 21, 25 and 34, and byte 34 is the NUL that closes the list.
        name += std::strlen(name) + 1;
    }
    EXPECT_EQ(*name, '\0');
}

// Of the file's lines, "x=0" stands before any header and makes no section name, "[ Two words ]"
// loses its outer blanks, and "[]" gives an empty name, seen as a second NUL in the middle of our
// list. A caller that stops at an empty name would not reach "Three".
TEST_F(ProfileReader, NullSectionListsTheSectionNames) {
    const std::string path =
        WriteFile("x=0\n[One]\na=1\n[ Two words ]\n[ONE]\nb=2\n[]\n[Three]\n"s);
    // The system lists a repeated header again and leaves the empty name out.
    ExpectList(ReadList(path, nullptr),
               kSystemReader ? "One\0Two words\0ONE\0Three\0\0"s : "One\0Two words\0\0Three\0\0"s);
    // Ten bytes of names and two NULs fill the buffer of 12. The cut falls in the second name,
    // before the point where the two readers differ, so one expectation serves both.
    const ListResult cut = ReadList(path, nullptr, 12);
    EXPECT_EQ(cut.count, 10u);
    EXPECT_EQ(cut.bytes, "One\0Two wo\0\0"s);
}

// A capacity of 40 leaves 39 bytes for text, and 260 leaves 259. The lengths lie just below, at
// and above these limits, so that a cut made before trimming or before taking off the quotes would
// give a different answer.
TEST_F(ProfileReader, ValuesAreCutAfterTrimmingAndQuotes) {
    const std::string text =
        "[Months and Weekdays]\n"
        "Jan=" +
        std::string(45, 'j') +
        "\n"
        "Feb=" +
        std::string(38, 'a') +
        "    zz\n"
        "Mar=\"" +
        std::string(39, 'm') +
        "\"\n"
        "Apr=\"" +
        std::string(45, 'q') +
        "\"\n"
        "May=\"" +
        std::string(38, 'y') +
        "\"\n"
        "Jun=\"" +
        std::string(40, 'u') +
        "\"\n"
        "[Headers and Footers]\n"
        "H1=" +
        std::string(300, 'h') +
        "\n"
        "H2=" +
        std::string(259, 'w') + "\n";
    const std::string path = WriteFile(text);
    const char* months = "Months and Weekdays";
    // 45 letters are cut to 39, and the 40th byte holds the NUL.
    EXPECT_EQ(Lookup(path, months, "Jan", 40), std::string(39, 'j'));
    // The value is 38 letters, four blanks and "zz". The cut after 39 bytes leaves one blank at
    // the end, which must stay: trimming is done on the whole value, not again on the cut one.
    EXPECT_EQ(Lookup(path, months, "Feb", 40), std::string(38, 'a') + " ");
    // The whole text; the system gives one character less.
    EXPECT_EQ(Lookup(path, months, "Mar", 40), std::string(kSystemReader ? 38 : 39, 'm'));
    // The quotes go before the cut. Cutting first would keep the opening quote and 38 letters,
    // with no closing quote left to pair it with.
    EXPECT_EQ(Lookup(path, months, "Apr", 40), std::string(39, 'q'));
    EXPECT_EQ(Lookup(path, months, "May", 40), std::string(38, 'y'));
    EXPECT_EQ(Lookup(path, months, "Jun", 40), std::string(39, 'u'));
    // The same key as above with room to spare: the shorter answer before it must not have changed
    // what the file gives now.
    EXPECT_EQ(Lookup(path, months, "Mar", 260), std::string(39, 'm'));
    EXPECT_EQ(Lookup(path, "Headers and Footers", "H1"), std::string(259, 'h'));
    // Exactly 259 bytes, the longest value that the default capacity holds uncut.
    EXPECT_EQ(Lookup(path, "Headers and Footers", "H2"), std::string(259, 'w'));
    EXPECT_EQ(Lookup(path, months, "Jan", 2), "j");
    // With one byte there is room for the NUL alone, so the text is empty and the count 0.
    EXPECT_EQ(Lookup(path, months, "Jan", 1), "");
}

// Shows that a default takes the same path into the buffer as a value: trimmed at its end first,
// then cut to fit.
TEST_F(ProfileReader, DefaultsLoseTrailingBlanksAndAreCut) {
    const std::string path = WriteFile("[S]\nk=v\n"s);
    // A null default counts as an empty one.
    EXPECT_EQ(Lookup(path, "S", "missing", 260, nullptr), "");
    // Only the end is trimmed; blanks in front are part of the default.
    EXPECT_EQ(Lookup(path, "S", "missing", 260, "  lead stays \t \t"),
              kSystemReader ? "  lead stays \t \t" : "  lead stays");
    EXPECT_EQ(Lookup(path, "S", "missing", 4, "abcdef"), "abc");
    // Four bytes would fit, so cutting first would allow "abc " with a blank. Both readers must
    // give "abc".
    EXPECT_EQ(Lookup(path, "S", "missing", 5, "abc   "), "abc");
    EXPECT_EQ(Lookup(path, "S", "missing", 1, "abc"), "");
    EXPECT_EQ(Lookup(path, "Missing", "k", 260, "d"), "d");

    // Here the key Jan does not exist, so the buffer's own text is the answer. A reader that
    // cleared the buffer before using the default would return an empty string and 0.
    char buffer[8] = "Jan";  // the buffer doubling as its own default
    EXPECT_EQ(ReadProfileString("S", "Jan", buffer, buffer, sizeof buffer, path.c_str()), 3u);
    EXPECT_STREQ(buffer, "Jan");
}

// Covers a value, a key list and the section names, because each could write its closing NUL on
// its own. The section and key exist, so the 0 comes from the missing room and not from a missing
// key.
TEST_F(ProfileReader, CapacityZeroOrNoBufferWritesNothing) {
    const std::string path = WriteFile("[S]\nk=v\n"s);
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(ReadProfileString("S", "k", "d", buffer, 0, path.c_str()), 0u);
    EXPECT_EQ(ReadProfileString("S", nullptr, "d", buffer, 0, path.c_str()), 0u);
    EXPECT_EQ(ReadProfileString(nullptr, nullptr, "d", buffer, 0, path.c_str()), 0u);
    // The buffer has no NUL, hence the explicit length of 4.
    EXPECT_EQ(std::string(buffer, 4), "####");
    // A null buffer must give 0 even though the capacity claims 260 bytes.
    EXPECT_EQ(ReadProfileString("S", "k", "d", nullptr, 260, path.c_str()), 0u);
    EXPECT_EQ(ReadProfileString("S", nullptr, "d", nullptr, 260, path.c_str()), 0u);
}

TEST_F(ProfileReader, KeyListCutIsWellFormedAtEveryCapacity) {
    // "name3" has no '=' and is left out of the list. "=e" is listed as an empty name, so the list
    // of T holds two NULs in a row before "ef", the same bytes that end a list.
    const std::string path =
        WriteFile("[S]\nname1=1\nname2=2\nname3\nname4=4\n[T]\nab=1\ncd=2\n=e\nef=3\n"s);
    // An expected buffer written out by hand. The whole buffer is compared, so the list must be
    // exactly capacity bytes long.
    struct Fixed {
        const char* section;
        std::uint32_t capacity;
        std::string list;
        std::uint32_t count;
    };
    // The uncut lists of S (19 bytes) and T (11 bytes), in the order of the sections array further
    // down.
    const std::string fulls[] = {"name1\0name2\0name4\0\0"s, "ab\0cd\0\0ef\0\0"s};
    // These results do not come from FittedList, so they also guard against a mistake in that
    // helper, which supplies the expectations of the loop below. At capacity 7, T reads like a
    // complete list of "ab" and "cd"; only the count of 5, where a whole list would have 6, shows
    // that names are missing.
    const Fixed kFixed[] = {
        {"S", 16, "name1\0name2\0na\0\0"s, 14},
        {"S", 19, "name1\0name2\0name4\0\0"s, 18},
        {"S", 18, "name1\0name2\0name\0\0"s, 16},
        {"S", 1, "\0"s, 0},
        {"S", 2, "\0\0"s, 0},
        {"S", 3, "n\0\0"s, 1},
        {"T", 7, "ab\0cd\0\0"s, 5},  // the list fits but for the names after it
    };
    for (const Fixed& f : kFixed) {
        SCOPED_TRACE(std::string(f.section) + " capacity " + std::to_string(f.capacity));
        std::string expected = f.list;
        std::uint32_t count = f.count;
        FitAsTheSystem(fulls[f.section[0] == 'S' ? 0 : 1], f.capacity, &expected, &count);
        const ListResult list = ReadList(path, f.section, f.capacity);
        EXPECT_EQ(list.count, count);
        EXPECT_EQ(list.bytes, expected);
    }

    const char* sections[] = {"S", "T"};
    for (int s = 0; s < 2; ++s) {
        // Runs from a lone NUL through each possible cut to the exact fit and two sizes beyond it:
        // 1 to 21 for S and 1 to 13 for T. It must not start at 0, which FittedList does not
        // handle.
        for (std::uint32_t capacity = 1; capacity <= fulls[s].size() + 2; ++capacity) {
            SCOPED_TRACE(std::string(sections[s]) + " capacity " + std::to_string(capacity));
            std::uint32_t count = 0;
            std::string expected = FittedList(fulls[s], capacity, &count);
            FitAsTheSystem(fulls[s], capacity, &expected, &count);
            const ListResult list = ReadList(path, sections[s], capacity);
            EXPECT_EQ(list.count, count);
            // With spare room the buffer ends in '#' bytes, so only the length of the expected
            // list is compared.
            EXPECT_EQ(list.bytes.substr(0, expected.size()), expected);
        }
    }
}

// Fills a section until its key list no longer fits in kListCapacity. The list comes to 66891
// bytes; the first 65533 stay, and the cut falls in V7840x, of which "V78" is kept.
TEST_F(ProfileReader, ThousandsOfKeysAreCutAtTheListLimit) {
    std::string text = "[Variables]\n";
    std::string full;
    for (int i = 0; i < 8000; ++i) {
        // Names of 6 to 9 characters, so the cut falls inside a name.
        // append, not "V" + std::to_string(): GCC 12 at -O3 warns falsely (-Wrestrict).
        const std::string name = std::string("V")
                                     .append(std::to_string(i))
                                     .append(static_cast<std::size_t>(i % 4) + 1, 'x');
        text += name + "=" + std::to_string(i) + "\n";
        full += name + '\0';
    }
    full += '\0';
    // Without an overflow the test would check an ordinary list and prove nothing about the cut,
    // so it stops here if the names become too few or too short.
    ASSERT_GT(full.size(), kListCapacity);
    const std::string path = WriteFile(text);
    const ListResult list = ReadList(path, "Variables");
    std::uint32_t count = 0;
    const std::string expected = FittedList(full, kListCapacity, &count);
    EXPECT_EQ(list.count, kListCapacity - 2);
    EXPECT_EQ(count, list.count);
    // Compared with == inside EXPECT_TRUE, so that a failure prints one line and not two strings
    // of 64 KB.
    EXPECT_TRUE(list.bytes == expected) << "the cut list differs from the expected bytes";
    EXPECT_EQ(list.bytes[kListCapacity - 2], '\0');
    EXPECT_EQ(list.bytes[kListCapacity - 1], '\0');
    // The last key lies behind the cut and is still found: the limit belongs to the caller's
    // buffer, not to what the reader keeps of the file.
    EXPECT_EQ(Lookup(path, "Variables", "V7999xxxx"), "7999");
}

// Checks lookups where many names compete: 100000 keys in one section, then 3000 sections that
// share the key k. The queries change the letter case of section and key, so matching without
// regard to case is tested at this size too.
TEST_F(ProfileReader, LargeSectionsFindEveryKey) {
    std::string text = "[Big]\n";
    for (int i = 0; i < 100000; ++i) {
        text.append("k").append(std::to_string(i)).append("=v").append(std::to_string(i));
        text += '\n';
    }
    text += "[Small]\nk5=small\n";
    // Many sections holding the same name: each lookup must stay in its own.
    for (int i = 0; i < 3000; ++i)
        text += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    const std::string path = WriteFile(text);
    for (int i = 0; i < 3000; ++i) {
        const std::string section = std::string("s").append(std::to_string(i));
        // ASSERT ends the test at the first wrong answer; a general fault would otherwise print
        // thousands of failures.
        ASSERT_EQ(Lookup(path, section.c_str(), "K"), std::to_string(i)) << section;
    }
    // Steps of 97 take 1031 samples spread over the section, from k0 to k99910.
    for (int i = 0; i < 100000; i += 97) {
        const std::string key = std::string("K").append(std::to_string(i));
        ASSERT_EQ(Lookup(path, "big", key.c_str()), std::string("v").append(std::to_string(i)))
            << key;
    }
    // One past the last key, k99999: a missing name must give the default even among so many
    // similar ones.
    EXPECT_EQ(Lookup(path, "Big", "k100000"), kDefaultStored);
    // k5 is in Big as well, with the value v5.
    EXPECT_EQ(Lookup(path, "Small", "k5"), "small");
    // k6 exists in Big only, so an answer of v6 would mean that the lookup had left its section.
    EXPECT_EQ(Lookup(path, "Small", "k6"), kDefaultStored);
}

// Lines and names longer than 65535 bytes must not be split, and must not disturb the lines behind
// them. "next" follows a long value, and "after" follows a long line without '=' and a long key.
TEST_F(ProfileReader, LongLinesAndLongNamesAreReadWhole) {
    const std::string longValue(70000, 'v');
    const std::string longName(300, 'n');
    const std::string hugeName(70000, 'h');
    // The 70000 letters 'w' form a line without '=', so they are missing from the list. The last
    // lines end in a lone CR, which has to be recognised after a long line too.
    const std::string path =
        WriteFile("[S]\nlong=" + longValue + "\nnext=ok\n" + longName + "=300\n" +
                  std::string(70000, 'w') + "\r" + hugeName + "=huge\rafter=1\n");
    EXPECT_EQ(Lookup(path, "S", "long"), std::string(259, 'v'));
    EXPECT_EQ(Lookup(path, "S", "next"), "ok");
    EXPECT_EQ(Lookup(path, "S", longName.c_str()), "300");
    // The system does not find a key of 70000 characters.
    EXPECT_EQ(Lookup(path, "S", hugeName.c_str()), kSystemReader ? kDefaultStored : "huge");
    EXPECT_EQ(Lookup(path, "S", "after"), "1");

    // 70319 bytes in all. At the usual capacity 65533 remain: 311 bytes for the first three names
    // with their NULs, then 65222 letters of the huge name.
    const std::string full = "long\0next\0"s + longName + '\0' + hugeName + '\0' + "after\0\0"s;
    std::uint32_t count = 0;
    const std::string expected = FittedList(full, kListCapacity, &count);
    const ListResult list = ReadList(path, "S");
    EXPECT_EQ(list.count, count);
    EXPECT_TRUE(list.bytes == expected) << "the list with a 70000-character name is not cut right";
    // With 200000 bytes the list fits, which shows that the cut above came from the buffer's size.
    ExpectList(ReadList(path, "S", 200000), full);
}

// A path that gives no text must act like a file without sections: lookups give the default and
// lists are empty. No error is reported to the caller.
TEST_F(ProfileReader, FilesThatCannotBeReadLookEmpty) {
    const std::string missing = NewPath();
    const std::string empty = WriteFile("");
    const std::string blankOnly = WriteFile(" \r\n\t\n");
    const std::string folder = NewPath();
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string unreadable = WriteFile("[S]\nk=v\n");
    // Takes away the right to read. Where the process can open the file regardless, the file is
    // left out of the loop below, since its key k would be found.
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    const bool canStillRead = std::ifstream(unreadable).is_open();  // so it is for root

    std::vector<std::string> paths = {missing, empty, blankOnly, folder};
    if (!canStillRead) paths.push_back(unreadable);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Lookup(path, "S", "k"), kDefaultStored);
        // The default is still cut to the buffer here: two characters and the NUL.
        EXPECT_EQ(Lookup(path, "S", "k", 3, "long default"), "lo");
        ExpectList(ReadList(path, "S"), kMissingList);
        ExpectList(ReadList(path, nullptr), "\0"s);
        ExpectList(ReadList(path, "S", 1), "\0"s);
    }
    EXPECT_EQ(Lookup(std::string(), "S", "k"), kDefaultStored);
    char buffer[8] = "#######";
    // A null path is allowed and gives the default; the count of 1 is the length of "d".
    EXPECT_EQ(ReadProfileString("S", "k", "d", buffer, sizeof buffer, nullptr), 1u);
    EXPECT_STREQ(buffer, "d");
    // Gives the owner's rights back before TearDown deletes the folder, as some systems refuse to
    // delete a file that may not be written.
    std::filesystem::permissions(unreadable, std::filesystem::perms::owner_all);
}

// Checks that a parsed file is kept between calls and that ForgetProfileFile drops it. The order
// of calls matters here, as each expectation depends on which file was read before it.
TEST_F(ProfileReader, APathIsReadOnceUntilItIsForgotten) {
    const std::string first = WriteFile("[S]\nk=first\n");
    const std::string second = WriteFile("[S]\nk=second\nj=2\n");
    // Both files have a section S and a key k, so going back and forth would reveal an answer
    // taken from the wrong file.
    EXPECT_EQ(Lookup(first, "S", "k"), "first");
    EXPECT_EQ(Lookup(second, "S", "k"), "second");
    ExpectList(ReadList(second, "S"), "k\0j\0\0"s);
    // These last two reads must be of the first file. If the second had been read last, the lookup
    // after the rewrite would not show that a kept file is reused.
    EXPECT_EQ(Lookup(first, "S", "k"), "first");
    ExpectList(ReadList(first, "S"), "k\0\0"s);

    // The file read last is not looked at again, rewritten or removed; the
    // system's reader looks at the file on every call.
    WriteFileAt(first, "[S]\nk=rewritten, and longer\n");
    if (!kSystemReader) {
        EXPECT_EQ(Lookup(first, "S", "k"), "first");
    }
    ForgetProfileFile();
    // Holds in both builds: once forgotten, the path is read again and gives the new text.
    EXPECT_EQ(Lookup(first, "S", "k"), "rewritten, and longer");
    std::filesystem::remove(first);
    if (!kSystemReader) {
        EXPECT_EQ(Lookup(first, "S", "k"), "rewritten, and longer");
    }
    ForgetProfileFile();
    // The removed file now looks empty, so its old contents did not survive the call before this.
    EXPECT_EQ(Lookup(first, "S", "k"), kDefaultStored);
    // After a path that could not be read, another one is read as usual.
    EXPECT_EQ(Lookup(second, "S", "j"), "2");
}

// The same text is saved as UTF-8 without a mark and as UTF-16 in both byte orders. A buffer's
// limit counts bytes of UTF-8, not characters or UTF-16 units, so our reader must cut the three
// files at the same place.
TEST_F(ProfileReader, CutsCountTheBytesOfTheDecodedText) {
    const std::u16string umlauts(25, u'\u00E4');   // 50 bytes in UTF-8
    const std::u16string accents(130, u'\u00E9');  // 260 bytes in UTF-8
    // F1 puts one ASCII letter before the accents, which moves the cut by one byte: H2 is split
    // inside a character, F1 between two.
    const std::u16string text = u"[Months and Weekdays]\nMon=" + umlauts +
                                u"\n[Headers and Footers]\nH1=" + std::u16string(300, u'h') +
                                u"\nH2=" + accents + u"\nF1=x" + accents + u"\n";
    std::string twin = "[Months and Weekdays]\nMon=";
    for (int i = 0; i < 25; ++i) twin += "\xC3\xA4";
    twin += "\n[Headers and Footers]\nH1=" + std::string(300, 'h') + "\nH2=";
    for (int i = 0; i < 130; ++i) twin += "\xC3\xA9";
    twin += "\nF1=x";
    for (int i = 0; i < 130; ++i) twin += "\xC3\xA9";
    twin += "\n";
    // Cut at 39 and 259 bytes, which splits a character in two: the rule of
    // a file that was UTF-8 from the start (and, without a mark, of the
    // system too). The system cuts the UTF-16 text after converting it to
    // the ANSI code page, a byte a character.
    std::string mon, h2, f1 = "x";
    // 19 characters take 38 bytes; the 39th is the first half of the next character.
    for (int i = 0; i < 19; ++i) mon += "\xC3\xA4";
    mon += "\xC3";
    // 129 characters take 258 bytes, so byte 259 is again a first half.
    for (int i = 0; i < 129; ++i) h2 += "\xC3\xA9";
    h2 += "\xC3";
    // "x" and 129 characters make exactly 259 bytes, so no half character is left at the end.
    for (int i = 0; i < 129; ++i) f1 += "\xC3\xA9";
    // At one byte a character these three have 25, 130 and 131 bytes and fit their buffers of 40
    // and 260 uncut.
    const std::string ansiMon(25, '\xE4');
    const std::string ansiH2(130, '\xE9');
    const std::string ansiF1 = "x" + ansiH2;
    const struct {
        std::string path;
        // False for the unmarked file in both builds, since its bytes are passed on as they are.
        bool converted;  // by the system, to the ANSI code page
    } kFiles[] = {{WriteFile(twin), false},
                  {WriteFile(Utf16FromUnits(text, false)), kSystemReader},
                  {WriteFile(Utf16FromUnits(text, true)), kSystemReader}};
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(Lookup(file.path, "Months and Weekdays", "Mon", 40),
                  file.converted ? ansiMon : mon);
        // Plain ASCII takes one byte a character in each form, so this cut is the same for both
        // readers.
        EXPECT_EQ(Lookup(file.path, "Headers and Footers", "H1"), std::string(259, 'h'));
        EXPECT_EQ(Lookup(file.path, "Headers and Footers", "H2"), file.converted ? ansiH2 : h2);
        EXPECT_EQ(Lookup(file.path, "Headers and Footers", "F1"), file.converted ? ansiF1 : f1);
    }
}

// A mark with no text behind it must not be taken for a line or a name. The fourth input adds one
// byte to a UTF-16 mark, too little for a unit, so it also counts as empty.
TEST_F(ProfileReader, AMarkAloneIsAnEmptyFile) {
    for (const std::string& mark : {"\xEF\xBB\xBF"s, "\xFF\xFE"s, "\xFE\xFF"s, "\xFF\xFE\x41"s}) {
        // The marks are not printable text; PrintToString writes their bytes as escapes in the
        // trace.
        SCOPED_TRACE(::testing::PrintToString(mark));
        const std::string path = WriteFile(mark);
        EXPECT_EQ(Lookup(path, "S", "k"), kDefaultStored);
        ExpectList(ReadList(path, "S"), kMissingList);
        ExpectList(ReadList(path, nullptr), "\0"s);
    }
}

}  // namespace
