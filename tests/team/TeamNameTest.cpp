/*
 * Pins down the fixed name tables, the cleaning of typed names and the capitals used for display.
 * The cleaning cases run through Clean as one table, and each result is also held to the character
 * limit, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "team/TeamDetails.h"
#include "team/TeamName.h"

namespace corvana {
namespace {

TEST(TeamName, TablesHoldEveryEntry) {
    EXPECT_EQ(TeamName::TeamNames.size(), 21u);
    EXPECT_EQ(TeamName::TeamNames[0], "荣耀雄狮");
    EXPECT_EQ(TeamName::TeamNames[20], "勇猛黑熊");
    EXPECT_EQ(TeamName::RankingList.size(), 504u);
    EXPECT_EQ(TeamName::RankingList[0], "狂野-突破者");
    EXPECT_EQ(TeamName::RankingList[503], "骑龙之人");
    // Names in the ranking list can repeat, so a name does not identify a single index.
    EXPECT_EQ(std::count(TeamName::RankingList.begin(), TeamName::RankingList.end(), "德克萨斯人"), 3);
}

// What a typed name becomes before it is stored or sent.
TEST(TeamName, CleaningTable) {
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    // The "\x7f" and "c" are separate literals because c is a hex digit and would otherwise become
    // part of the escape.
    const Case cases[] = {
        {"hawks", "hawks"},
        {"  Big   Hawks  ", "Big Hawks"},
        {"雷霆\t风暴", "雷霆 风暴"},
        {"a\nb\x7f" "c", "abc"},
        {"bad\xff\xfe" "name", "badname"},           // stray bytes
        {"\xc0\xaf" "x", "x"},                       // overlong "/"
        {"\xed\xa0\x80" "y", "y"},                   // a surrogate
        {"\xe9\x9b" "z", "z"},                       // cut sequence
        {"1234567890abcdefXYZ", "1234567890abcdef"}, // 16 characters
        {"一二三四五六七八九十一二三四五六七", "一二三四五六七八九十一二三四五六"},
        {"123456789012345 x", "123456789012345"},    // no trailing space at the cut
        {"   ", ""},
        {"Robert'); DROP TABLE prefs;--", "Robert'); DROP T"},
    };
    for (const Case& c : cases) {
        const std::string out = TeamName::Clean(c.typed);
        EXPECT_EQ(out, c.cleaned) << c.typed;
        // The limit counts characters, not bytes: sixteen Chinese characters take 48 bytes in
        // UTF-8 and still fit.
        EXPECT_LE(TeamName::CharacterCount(out), TeamName::kMaxCharacters);
    }
}

TEST(TeamName, ShownInCapitalsOnlyForLatinLetters) {
    EXPECT_EQ(TeamDetails::Shown("hawks 99"), "HAWKS 99");
    EXPECT_EQ(TeamDetails::Shown("雷霆hawks"), "雷霆HAWKS");
}

}  // namespace
}  // namespace corvana
