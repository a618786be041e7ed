/*
 * Feeds small hand-written level files to LevelDocument and checks what comes out, or that they
 * are refused. Read does the work for every test: its constructor writes a file with one level and
 * one board, then resets the goals and reads the attributes, the background and the board, leaving
 * the results in its fields. An error at any of these stages leaves the constructor, so a test can
 * wrap the whole reading in EXPECT_THROW. The check for a goal is a separate call on a finished
 * record and layout.
 */
#include "rules/engine/level/level_document.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <map>

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using Attributes = std::map<std::string, std::string>;

constexpr const char* plainRow = R"(<r panels="000" pStrength="111" piecpowerary="000"/>)";

// Level 1 of a file, with some attributes changed; "-" leaves one out.
struct Read {
    explicit Read(Attributes attributes, const std::string& rows = plainRow, LevelVO before = {})
        : record(std::move(before)) {
        // merge keeps the entries that are already there, so what a test passes wins over these
        // defaults, which set no goal themselves.
        attributes.merge(Attributes{{"activeObj", "5"},
                                    {"bid", "b"},
                                    {"score", ""},
                                    {"moves", ""},
                                    {"timebase", ""},
                                    {"treasures", ""},
                                    {"collecttarget", ""}});
        std::string written;
        for (const auto& [name, value] : attributes)
            if (value != "-") written += fmt::format(R"( {}="{}")", name, value);
        const LevelDocument document(
            fmt::format(R"(<rezir><totallevels count="1"/><lv1{}/><b>{}</b></rezir>)", written, rows));
        // A value brought in through before can outlive this reset: a mergeCount of 8 stays when
        // meregethings is empty and becomes 0 only when the attribute is left out.
        record.resetGoals();
        document.readAttributes(1, record);
        background = document.backgroundOf(1);
        // The board is read last, into the record that the attributes have filled, because
        // showhelp decides whether the rows need a pieceColor.
        layout = document.readBoard(record);
    }

    LevelVO record;
    int background = 0;
    LevelDocument::Layout layout;
};

TEST(LevelDocument, AttributesFillTheRecord) {
    const struct {
        const char *name, *value;
        int LevelVO::*field;
        // An X after the number moves it from the goal to the stars: 300X9 gives score 0 and
        // starsScoreNumber 300, while a plain 1500 gives 1500 and twice that, 3000. The activeObj
        // cases show both ends of its range, 2 being raised to 3 and 9 lowered to 6.
        int expected;
    } cases[]{
        {"score", "300X9", &LevelVO::score, 0},
        {"score", "300X9", &LevelVO::starsScoreNumber, 300},
        {"score", "1500", &LevelVO::score, 1500},
        {"score", "1500", &LevelVO::starsScoreNumber, 3000},
        {"activeObj", "2", &LevelVO::activeCandyNums, 3},
        {"activeObj", "9", &LevelVO::activeCandyNums, 6},
        {"moves", "", &LevelVO::moves, 200},
        {"timebase", "45", &LevelVO::timebase, 45},
        {"treasures", "4_2", &LevelVO::treasuresCount, 4},
        {"treasures", "4_2", &LevelVO::treasuresonStage, 2},
        {"treasures", "7", &LevelVO::treasuresCount, 0},
        {"charCheck", "3_1", &LevelVO::CharCount, 3},
        {"meregethings", "-", &LevelVO::mergeCount, 0},
        {"meregethings", "", &LevelVO::mergeCount, 8},
        {"charCheck", "-", &LevelVO::CharCount, 0},
    };
    for (const auto& [name, value, field, expected] : cases) {
        const Read read({{name, value}}, plainRow, {.mergeCount = 8, .CharCount = 8});
        EXPECT_EQ(read.record.*field, expected) << name << '=' << value;
    }
    // The empty part between the two underscores is skipped, while the 0 is kept as an entry.
    EXPECT_THAT(Read(Attributes{{"collecttarget", "10_0__15"}}).record.collectTargets, ElementsAre(10, 0, 15));
    EXPECT_EQ(Read(Attributes{{"ingamebg", "3"}}).background, 3);
    // Eleven digits do not fit an int, and the background falls back to 0.
    EXPECT_EQ(Read(Attributes{{"ingamebg", "12345678901"}}).background, 0);
}

TEST(LevelDocument, RowsBecomeListsAndCounts) {
    const Read read({}, R"(<r panels="9234" pStrength="1231" piecpowerary="0008"/>
                           <!-- neither this --> nor this is a row
                           <any panels="5598" pStrength="1111" piecpowerary="1000"/>)");
    EXPECT_EQ(std::pair(read.record.bwidth, read.record.bheight), std::pair(4, 2));
    // The 9 in the first cell comes out as 0, whereas the 9 in the second row stays in the list.
    EXPECT_THAT(read.layout.columns.panels, ElementsAre(0, 2, 3, 4, 5, 5, 9, 8));
    EXPECT_THAT(read.layout.columns.pieces, ElementsAre(0, 0, 0, 8, 1, 0, 0, 0));
    // No row gives a pieceColor, so each of the 4 x 2 cells gets a 9.
    EXPECT_THAT(read.layout.columns.colours, testing::AllOf(testing::SizeIs(8), Each(9)));
    EXPECT_TRUE(read.layout.guarded);
    EXPECT_TRUE(read.record.isGlassToBreak);
    const LevelVO& counts = read.record;
    EXPECT_THAT((std::array{counts.FrozenCount, counts.lockCount, counts.rockCount, counts.BearCount}), Each(1));
    EXPECT_EQ(counts.ShaddedpanelCount, 2);
}

TEST(LevelDocument, RefusesALevelThatCouldNotBePlayed) {
    const Attributes help{{"showhelp", "1"}};
    // The moves cases are an absent value, a word and a number too large for an int. The later
    // rows differ in length or hold a character or digit out of range. With showhelp set, even
    // plainRow is refused, for want of a pieceColor.
    const std::pair<Attributes, const char*> cases[]{
        {{{"moves", "-"}}, plainRow},
        {{{"moves", "ten"}}, plainRow},
        {{{"moves", "99999999999"}}, plainRow},
        {{{"treasures", "123"}}, plainRow},
        {{{"bid", "nowhere"}}, plainRow},
        {{}, ""},
        {{}, R"(<r panels="" pStrength="" piecpowerary=""/>)"},
        {{}, R"(<r panels="11" pStrength="11" piecpowerary="00"/>)"},
        {{}, R"(<r panels="0x" pStrength="11" piecpowerary="00"/>)"},
        {{}, R"(<r panels="00" pStrength="1" piecpowerary="00"/>)"},
        {{}, R"(<r panels="00" pStrength="11" piecpowerary="09"/>)"},
        {help, plainRow},
        {help, R"(<r panels="00" pStrength="11" piecpowerary="00" pieceColor="06"/>)"},
        {help, R"(<r panels="00" pStrength="11" piecpowerary="00" pieceColor="0"/>)"},
    };
    for (const auto& [attributes, rows] : cases)
        EXPECT_THROW(Read(attributes, rows), LevelFileError) << testing::PrintToString(attributes) << rows;

    std::string tower;
    // The same row is repeated so that only the height decides: 30 rows pass and the 31st is
    // refused.
    for (int row = 0; row < 30; ++row) tower += plainRow;
    EXPECT_NO_THROW(Read({}, tower));
    EXPECT_THROW(Read({}, tower + plainRow), LevelFileError);
}

TEST(LevelDocument, ALevelMustSetSomeGoal) {
    // Each entry adds a single goal to defaults that have none, either by an attribute or by one
    // panel digit.
    const std::pair<Attributes, const char*> goals[]{
        {{{"score", "500"}}, plainRow},
        {{{"collecttarget", "0_3"}}, plainRow},
        {{{"treasures", "2_1"}}, plainRow},
        {{{"meregethings", "1"}}, plainRow},
        {{{"charCheck", "1_1"}}, plainRow},
        {{}, R"(<r panels="040" pStrength="111" piecpowerary="000"/>)"},
        {{}, R"(<r panels="005" pStrength="111" piecpowerary="000"/>)"},
        {{}, R"(<r panels="008" pStrength="111" piecpowerary="000"/>)"},
        {{}, R"(<r panels="900" pStrength="111" piecpowerary="000"/>)"},
    };
    for (const auto& [attributes, rows] : goals) {
        const Read read(attributes, rows);
        EXPECT_NO_THROW(LevelDocument::requireAGoal(read.record, read.layout))
            << testing::PrintToString(attributes) << rows;
    }
    for (const Attributes& none :
         {Attributes{{"score", "500X"}}, Attributes{{"collecttarget", "0_0"}}, Attributes{{"timebase", "60"}}}) {
        // Reading happens outside the EXPECT_THROW, so an error there fails the test instead of
        // passing for the one that requireAGoal must throw.
        const Read read(none, R"(<r panels="016" pStrength="111" piecpowerary="345"/>)");
        EXPECT_THROW(LevelDocument::requireAGoal(read.record, read.layout), LevelFileError)
            << testing::PrintToString(none);
    }
}

}  // namespace
}  // namespace tarnwick
