#pragma once

#include <array>
#include <vector>

#include "platform/scene/scene.h"
#include "rules/engine/cell.h"

namespace tarnwick {

class Board;
class GameManager;
class GamePiece;

// Positions in GameManager::pieceTypes, which are also the level file's piece digits.
namespace pieceKind {
enum : int { plain, horizontal, vertical, bomb, colourBall, blaster, treasure, climber, timerBomb, count };
}

// What clearing a piece of each kind scores, which kinds are special: they have no colour to be lined up by, and
// which can be destroyed: a treasure only leaves at the bottom of the board.
inline constexpr std::array<int, pieceKind::count> pointsOfKind{2, 4, 4, 6, 10, 10, 0, 2, 2};
inline constexpr std::array<bool, pieceKind::count> specialKind{false, false, false, false, true,
                                                                true,  true,  false, false};
inline constexpr std::array<bool, pieceKind::count> destructibleKind{true, true,  true, true, true,
                                                                     true, false, true, true};

// The values of GamePiece::slotNum, which are also skin numbers, that mean more than a fruit's colour.
namespace colourSlot {
inline constexpr int fruitCount = 6;
inline constexpr int characterCount = 4;  // Climbers and timer bombs come in the first so many colours.
inline constexpr int mergeObject = 3;     // On a merge level, the colour that is shown as mergeFirstStage.
inline constexpr int treasure = 7;
inline constexpr int mergeFirstStage = 9;
inline constexpr int mergeSecondStage = 10;
inline constexpr int mergeCollected = 11;
inline constexpr int count = 12;
}  // namespace colourSlot

// The tags of the piece templates.
namespace pieceTag {
inline constexpr const char* mergeFirstStage = "banana";
inline constexpr const char* mergeSecondStage = "banana2";
inline constexpr const char* climber = "Zar_char";
inline constexpr const char* standingCharacter = "Zar_bombchar";
inline constexpr const char* treasure = "treasure";
inline constexpr const char* horizontal = "h_gem";
inline constexpr const char* vertical = "v_gem";
inline constexpr const char* bomb = "zpow_gem";
inline constexpr const char* colourBall = "specialFive";
inline constexpr const char* timerBomb = "BombTile";
}  // namespace pieceTag

// The lines of one colour through a root cell, by axis. The root is in none of them, and each is either empty or holds
// two cells or more: those on one side, nearest first, then those on the other.
struct Runs {
    std::vector<Board*> linkedCubesX;
    std::vector<Board*> linkedCubesY;
    std::vector<Board*> linkedCubesTRBL;  // From top right to bottom left.
    std::vector<Board*> linkedCubesTLBR;

    std::array<std::vector<Board*>*, 4> all() {
        return {&linkedCubesX, &linkedCubesY, &linkedCubesTRBL, &linkedCubesTLBR};
    }
    // How many cells the longest holds, and how many are not empty.
    int longest() const;
    int count() const;
};

// What all the pieces of one kind have in common: their looks, the lines that make them and what they do. The state
// of each is in its GamePiece.
class PieceDefinition : public Component {
public:
    bool createdByMatch = true;  // The kind may claim lines.
    bool isSpecial = false;      // Its pieces are never part of a line.
    bool isDestructible = true;
    bool allowGravity = true;
    bool ignoreReset = false;
    int scorePerCube = 0;
    std::vector<Template> skin;  // By colour.
    Template FivepowerAnim;

    static GameManager& gm();

    // True when the kind claims the lines and has dealt with the root. The engine then clears the listed cells.
    virtual bool matchConditions(Cell root, Runs& runs) = 0;
    // A piece of the kind is being destroyed. True when its power takes over, and will remove the piece itself.
    virtual bool performPower(Cell /*arrayRef*/) { return false; }

    // Whether dragging from `posA` to `posB` is a merge of this kind, which `execute` also sets off. It is asked by
    // kinds, then by pieces. The first of each pair is this kind's, and may stand in either cell.
    virtual bool powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/, PieceDefinition& /*pdMain*/,
                              PieceDefinition& /*pdSub*/) {
        return false;
    }
    virtual bool powerMatched(Cell /*posA*/, Cell /*posB*/, bool /*execute*/, GamePiece& /*thisGp*/,
                              GamePiece& /*otherGp*/) {
        return false;
    }

    virtual void onGameStart(Board&) {}
    virtual void onPieceCreated(GamePiece&) {}
    virtual void onPieceDestroyed(GamePiece&) {}
    virtual void onPieceClicked(GamePiece&) {}
    virtual void onPlayerClick(Board&) {}
    virtual void onPlayerMove(Board&) {}
    virtual void onBoardStabilize(Board&) {}
    virtual void splashDamage(Board&) {}

    virtual const Template& getSkin(int num) { return skin.at(num); }
    // The kind to spawn in the cell in place of a plain piece, if any.
    virtual PieceDefinition* chanceToSpawnThis(Cell) { return nullptr; }
    virtual int skinToUseDuringSpawn(Cell) { return 0; }
    virtual void extraPiecePositioning(Object& /*thisPiece*/) {}

    // Finds the lines through the cell and offers them to the kind at position `checkNum`.
    virtual bool checkPattern(Cell root, int checkNum);
};

}  // namespace tarnwick
