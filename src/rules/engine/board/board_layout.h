#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "rules/engine/cell.h"

namespace tarnwick {

class Board;
class BorderController;
class BoardState;
class PanelDefinition;
class PieceDefinition;

// Turns a level's digits into the starting board. A position is an index into the digit arrays: row by row from the
// top, each row from the left.
class BoardLayout : public Component {
public:
    struct PanelLimit {
        int randomLimit = 0;
    };

    Ref<BoardState> gm;
    std::vector<PanelDefinition*> panelScripts;
    std::vector<PieceDefinition*> pieceScripts;
    Template borderTemplate;

    bool randomOnStart = false;
    std::vector<PanelLimit> randomPanelLimit;  // By panel kind.
    std::vector<int> randomPanelCount;

    std::vector<int> panelArray;
    std::vector<int> pStrength;
    std::vector<int> pieceArray;
    // On a help level the colours themselves. Otherwise cells of one digit share a colour, and 0 is any colour.
    std::vector<int> colorArray;
    std::vector<std::vector<bool>> isManual;  // [x][y]: the level fixed this cell's piece or colour.

    void setupGamePanels();
    void BoxBorder();
    void setupGamePieces();
    void postPrestartMatch();
    // Breaks up a line that starts at the cell. True when it replaced a piece.
    bool findPrematches(Cell origin);

    // For authoring levels.
    void togglePanel(int position, int val);
    void setPanel(int position, int val);
    void setDefaultStrength(int position);
    void togglePiece(int position, int val);
    void setPiece(int position, int val);
    void toggleColor(int position, int val);
    void resetMe();
    void resetPanelOnly();
    void resetPieceOnly();
    void resetColorOnly();
    void clickAll(int val);
    void randomize();
    int generateNumber();
    // A frame of edges and rounded corners, in place of BoxBorder's boxes.
    void RamScript();

private:
    int cellCount() const;
    Board& cellAt(int position) const;
    bool isOpen(int x, int y) const;
    BorderController* placeBorder(const Board& cell);
};

}  // namespace tarnwick
