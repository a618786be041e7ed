#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/engine/board/board_relay.h"
#include "rules/engine/game_manager/game_manager.h"
#include "support/level.h"

namespace tarnwick {

using Picture = std::vector<std::string>;
using Placed = std::vector<std::pair<Cell, std::string>>;

// A board of seven by seven that is open but for the cells given, and for a move at its right edge that keeps it from
// being reshuffled.
inline std::vector<std::string> boardWith(const Placed& placed) {
    constexpr int side = 7;
    std::vector<std::string> rows(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::string word = x == 6 && (y == 3 || y >= 5) ? "y" : ".";
            for (const auto& [at, what] : placed)
                if (at == Cell{x, y}) word = what;
            rows[side - 1 - y] += word + " ";
        }
    }
    return rows;
}

// A level in which nothing falls or lines up, so that it shows just what one blow has cleared.
class HeldBoard : public Level {
public:
    HeldBoard(const LevelRules& rules, const Placed& placed) : Level(rules, boardWith(placed)) {
        for (PieceDefinition* kind : gm().pieceTypes) kind->allowGravity = kind->createdByMatch = false;
        gm().noMoreMoveResetTime = 1000;
        for (const Board& each : gm().board) before_.push_back(each.piece());
    }

    // Top row first, with an x where the piece that started there is gone.
    Picture cleared() const {
        Picture picture(gm().boardHeight, std::string(gm().boardWidth, '.'));
        auto piece = before_.begin();
        for (const Board& each : gm().board) {
            if (!*piece || !(*piece)->pd) picture[gm().boardHeight - 1 - each.arrayRef.y][each.arrayRef.x] = 'x';
            ++piece;
        }
        return picture;
    }

    bool isCleared(Cell at) const { return cleared()[gm().boardHeight - 1 - at.y][at.x] == 'x'; }

    int clearedCount() const {
        int total = 0;
        for (const std::string& row : cleared()) total += static_cast<int>(std::ranges::count(row, 'x'));
        return total;
    }

    // Where the plain pieces of a colour are.
    std::vector<Cell> cellsOf(int wanted) const {
        std::vector<Cell> found;
        for (const Board& each : gm().board)
            if (each.holds(pieceKind::plain) && each.piece()->slotNum == wanted) found.push_back(each.arrayRef);
        return found;
    }

private:
    std::vector<std::shared_ptr<GamePiece>> before_;
};

}  // namespace tarnwick
