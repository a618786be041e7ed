/*
 * Reads levels out of parsed XML and checks them on the way. A level takes two steps: its
 * attributes fill the record, including the name of its board, and the board's rows then become
 * flat lists, one entry to a cell, row after row. The goal check needs the results of both steps.
 * Bad input ends in a LevelFileError, which may leave the record partly filled.
 */
#include "rules/engine/level/level_document.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "platform/log.h"
#include "rules/engine/panel_rules.h"
#include "rules/engine/piece_definition.h"

namespace tarnwick {
namespace {

constexpr int fewestColours = 3;
constexpr int unsetColour = 9;
// The numbers above these are the daily challenges'.
constexpr int mostLevels = 999;
// The cells of a larger board could not be told apart, and a vast one would hang the game.
constexpr int longestSide = 30;
// Beyond anybody's reach, and far enough from the ends of an int for play to add to it and take from it.
constexpr int largestCount = 1'000'000;

// The whole text must be one number that fits an int. Since from_chars accepts neither spaces nor
// a plus sign in front, these are trimmed first: " +12 " gives 12, while "12a" and an empty text
// throw.
int toNumber(std::string_view text) {
    const std::string_view written = text;
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        throw LevelFileError(fmt::format("\"{}\" is not a number", written));
    return number;
}

void setUnlessEmpty(int& field, std::string_view text) {
    if (!text.empty()) field = toNumber(text);
}

// Empty items are skipped, so "3__5" gives 3 and 5.
std::vector<int> toNumbers(std::string_view text) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find('_'));
        if (!item.empty()) numbers.push_back(toNumber(item));
        // The last item has no underscore after it, and the minimum keeps the cut within the text.
        text.remove_prefix(std::min(text.size(), item.size() + 1));
    }
    return numbers;
}

pugi::xml_node element(const pugi::xml_document& xml, const std::string& name) {
    // A missing root yields a null node, whose child is null too, so both cases reach the same
    // error.
    const pugi::xml_node found = xml.child("rezir").child(name.c_str());
    if (found.type() != pugi::node_element) throw LevelFileError(fmt::format("there is no element \"{}\"", name));
    return found;
}

// Only a missing attribute throws; an empty one comes back as empty text. The view points into the
// parsed document and must not outlive it.
std::string_view required(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) throw LevelFileError(fmt::format("\"{}\" has no attribute \"{}\"", node.name(), name));
    return attribute.value();
}

int toLevelCount(std::string_view text) {
    const int count = toNumber(text);
    if (count < 0 || count > mostLevels) throw LevelFileError(fmt::format("there cannot be {} levels", count));
    return count;
}

std::string levelName(int number) {
    return "lv" + std::to_string(number);
}

// "5000X" sets only the star score, to 5000. A plain "5000" sets the score to 5000 and the star
// score to 10000.
void readScore(std::string_view text, LevelVO& record) {
    if (text.empty()) return;
    if (const std::size_t mark = text.find('X'); mark != std::string_view::npos) {
        record.starsScoreNumber = toNumber(text.substr(0, mark));
        return;
    }
    record.score = toNumber(text);
    // Clamping before the doubling keeps the product within an int, and a negative score gives 0.
    record.starsScoreNumber = 2 * std::clamp(record.score, 0, std::numeric_limits<int>::max() / 2);
}

void readTreasures(std::string_view text, LevelVO& record) {
    // Two numbers and their underscore take at least three characters: "3_1" gives a count of 3
    // with 1 on stage. A longer text without two numbers throws, but a lone "3" is merely logged.
    if (text.size() >= 3) {
        const std::vector<int> numbers = toNumbers(text);
        if (numbers.size() < 2) throw LevelFileError(fmt::format("the treasures \"{}\" are not two numbers", text));
        record.treasuresCount = numbers[0];
        record.treasuresonStage = numbers[1];
    } else if (!text.empty() && text.find('_') == std::string_view::npos) {
        log::debug("Error in Treasure values should be like 3_1 or 4_2");
    }
}

// Appends one of a row's digit strings, each digit being below `end`.
void appendDigits(std::vector<int>& list, pugi::xml_node row, const char* name, std::size_t width, int end) {
    const std::string_view digits = required(row, name);
    // Equal widths keep the lists in step, so that one index means the same cell in each of them.
    if (digits.size() != width) throw UnevenRowsError(fmt::format("{}=\"{}\" is not {} long", name, digits, width));
    for (const char digit : digits) {
        if (digit < '0' || digit >= '0' + end)
            throw LevelFileError(fmt::format("'{}' stands for nothing in {}=\"{}\"", digit, name, digits));
        list.push_back(digit - '0');
    }
}

void countBlockers(const std::vector<int>& panels, LevelVO& record) {
    const auto count = [&](int kind) { return static_cast<int>(std::ranges::count(panels, kind)); };
    record.FrozenCount = count(panelKind::frost);
    record.lockCount = count(panelKind::locked);
    record.rockCount = count(panelKind::rock);
    record.ShaddedpanelCount = count(panelKind::shaded);
    record.BearCount = count(panelKind::breakableIce);
    if (record.ShaddedpanelCount > 0) record.isGlassToBreak = true;
}

}  // namespace

LevelDocument::LevelDocument(std::string_view text) : xml_(std::make_unique<pugi::xml_document>()) {
    if (const pugi::xml_parse_result parsed = xml_->load_buffer(text.data(), text.size()); !parsed)
        throw LevelFileError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    const pugi::xml_node totals = element(*xml_, "totallevels");
    mapLevels_ = toLevelCount(required(totals, "count"));
    // Without this attribute the count keeps its default of 5.
    if (const pugi::xml_attribute challenges = totals.attribute("dccount"))
        challengeLevels_ = toLevelCount(challenges.value());
}

// Defined here, where pugi::xml_document is complete, as the header only declares it and
// unique_ptr could not delete it there.
LevelDocument::~LevelDocument() = default;

void LevelDocument::readAttributes(int number, LevelVO& record) const {
    record.levelName = levelName(number);
    const pugi::xml_node level = element(*xml_, record.levelName);
    // A level asking for 2 colours gets 3.
    record.activeCandyNums = std::clamp(toNumber(required(level, "activeObj")), fewestColours, colourSlot::fruitCount);
    record.myBoardID = required(level, "bid");
    readScore(required(level, "score"), record);
    setUnlessEmpty(record.moves, required(level, "moves"));
    setUnlessEmpty(record.timebase, required(level, "timebase"));
    readTreasures(required(level, "treasures"), record);
    setUnlessEmpty(record.mergeCount, level.attribute("meregethings").as_string("0"));
    const std::string_view characters = level.attribute("charCheck").as_string("0");
    // Only the part before the first underscore counts, so "2_5" gives 2.
    record.CharCount = toNumber(characters.substr(0, characters.find('_')));
    setUnlessEmpty(record.showhelp, level.attribute("showhelp").value());
    record.collectTargets = toNumbers(required(level, "collecttarget"));
    for (int& target : record.collectTargets) target = std::clamp(target, 0, largestCount);
    // Clamped last, so that a value already in the record is held to the range too.
    record.moves = std::clamp(record.moves, 0, largestCount);
}

int LevelDocument::backgroundOf(int number) const {
    const std::string_view text = element(*xml_, levelName(number)).attribute("ingamebg").value();
    // Nine characters cannot overflow an int; a longer text gives 0, as a missing one does.
    return text.empty() || text.size() > 9 ? 0 : toNumber(text);
}

bool LevelDocument::isHexagonal(int number) {
    // The numbers above 999 are challenges: 1004 is the fifth, since the first is 1000.
    constexpr std::array hexagonal{31, 42, 53, 64, 75, 86, 97, 1004, 1009, 1014, 1019};
    return std::ranges::count(hexagonal, number) > 0;
}

LevelDocument::Layout LevelDocument::readBoard(LevelVO& record) const {
    Layout layout;
    BoardColumns& columns = layout.columns;
    std::size_t width = 0;
    int height = 0;
    for (const pugi::xml_node row : element(*xml_, record.myBoardID)) {
        if (row.type() != pugi::node_element) continue;
        if (height++ == 0) width = required(row, "panels").size();
        // Tested before the row is stored, so a vast board is given up at its 31st row.
        if (height > longestSide || width > longestSide)
            throw LevelFileError(
                fmt::format("the board \"{}\" is more than {} cells a side", record.myBoardID, longestSide));
        const std::size_t first = columns.panels.size();
        appendDigits(columns.panels, row, "panels", width, 10);
        appendDigits(columns.strengths, row, "pStrength", width, 10);
        appendDigits(columns.pieces, row, "piecpowerary", width, pieceKind::count);
        if (record.showhelp != 0) appendDigits(columns.colours, row, "pieceColor", width, colourSlot::fruitCount);
        // Pads the colours of a row whose pieceColor was not read; after a row that was read, the
        // sizes agree already and nothing changes.
        columns.colours.resize(columns.panels.size(), unsetColour);

        // A rescue panel at the start of a row marks the level as guarded and is played as a basic
        // one. The width test keeps the index valid when rows are empty.
        if (width > 0 && columns.panels[first] == panelKind::rescue) {
            columns.panels[first] = panelKind::basic;
            layout.guarded = true;
        }
    }
    // This holds for an empty list too, so a board without rows or cells is also refused.
    if (std::ranges::all_of(columns.panels, [](int kind) { return kind == panelKind::empty; }))
        throw LevelFileError(fmt::format("the board \"{}\" is empty", record.myBoardID));

    record.bwidth = static_cast<int>(width);
    record.bheight = height;
    countBlockers(columns.panels, record);
    return layout;
}

// Needs a record that has been through both readAttributes and readBoard, as the blocker counts
// come from the board.
void LevelDocument::requireAGoal(const LevelVO& record, const Layout& layout) {
    const bool collects = std::ranges::any_of(record.collectTargets, [](int target) { return target > 0; });
    const int blockers =
        std::max({record.rockCount, record.lockCount, record.FrozenCount, record.BearCount, record.ShaddedpanelCount});
    if (record.score > 0 || collects || blockers > 0 || record.treasuresCount > 0 || record.mergeCount > 0 ||
        record.CharCount > 0 || layout.guarded)
        return;
    throw LevelFileError(fmt::format("\"{}\" sets no goal", record.levelName));
}

void LevelDocument::checkEveryLevel() const {
    // With a count of 0 the map loop below would pass without checking anything.
    if (mapLevels_ < 1) throw LevelFileError("it counts no level on the map");
    const auto check = [this](int number) {
        try {
            // A fresh record for each level keeps one level's values from filling another's gaps.
            LevelVO record;
            readAttributes(number, record);
            readBoard(record);
        } catch (const LevelFileError& error) {
            throw LevelFileError(fmt::format("level {}: {}", number, error.what()));
        }
    };
    for (int number = 1; number <= mapLevels_; ++number) check(number);
    for (int challenge = 1; challenge <= challengeLevels_; ++challenge) check(mostLevels + challenge);
}

}  // namespace tarnwick
