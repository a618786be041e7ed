#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/engine/level/level_vo.h"

namespace pugi {
class xml_document;
}

namespace tarnwick {

// Says what is wrong with a level file, or with one level in it.
class LevelFileError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The rows of a board differ in length.
class UnevenRowsError : public LevelFileError {
    using LevelFileError::LevelFileError;
};

// A level file, parsed. The text may come from anywhere, so whatever is read from it has been checked, and whatever
// fails the check throws LevelFileError. docs/levels.md describes the format.
class LevelDocument {
public:
    struct Layout {
        BoardColumns columns;
        bool guarded = false;  // By the creature.
    };

    explicit LevelDocument(std::string_view text);
    ~LevelDocument();

    int mapLevels() const { return mapLevels_; }
    int challengeLevels() const { return challengeLevels_; }

    // What the level's attributes leave unsaid stays as it is in the record.
    void readAttributes(int number, LevelVO& record) const;
    int backgroundOf(int number) const;
    // Whether the level is played on a hexagonal board. The file does not say: the shape goes with the number.
    static bool isHexagonal(int number);
    // Reads the board that the record names, and gives the record its size and its blocker counts.
    Layout readBoard(LevelVO& record) const;
    // Throws when the level, as the record and its board have it, asks the player for nothing, and so would be won
    // before the first move.
    static void requireAGoal(const LevelVO& record, const Layout& layout);
    // Throws, naming the first level that the file counts on the map or the challenge track but cannot give, unless it
    // can give them all. A file that is to take the place of the one in use must hold the whole game.
    void checkEveryLevel() const;

private:
    std::unique_ptr<pugi::xml_document> xml_;
    int mapLevels_ = 0;
    int challengeLevels_ = 5;
};

}  // namespace tarnwick
