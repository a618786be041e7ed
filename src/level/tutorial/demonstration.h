#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "rules/engine/cell.h"

namespace tarnwick {

enum class HelpOf {
    THREE_MATCH,
    HORIZONTAL,
    VERTICAL,
    HORIZONTAL_USE,
    VERTICAL_USE,
    T_SHAPE,
    L_SHAPE,
    TORL_USE,
    FIVEPOWER,
    FIVEPOWER_USE,
    HORIZ_VERT_MERGE,
    HORIZ_T_MERGE,
    VERT_T_MERGE,
    FIVE_H_MERGE,
    FIVE_V_MERGE,
    FIVE_T_MERGE,
};

// The demonstration on a help page. On a mock board of five by four, one piece slides into place and the match or
// power that follows is acted out with the game's own pictures and effects, over and over. The layout is drawn once.
class Help : public Component {
public:
    static constexpr int columns = 5;
    static constexpr int rows = 4;

    explicit Help(HelpOf type = HelpOf::THREE_MATCH, int colour = 0) : HelpType(type), SlotNum(colour) {}

    HelpOf HelpType;
    int SlotNum;  // The colour.

    // The centre of a mock cell, in this object's coordinates.
    static Vec2 placeOf(Cell cell);

private:
    struct MockPiece {
        Ref<Object> object;
        Cell home;
    };

    void onStart() override { InstantiateHelp(); }
    void onEnable() override;

    void InstantiateHelp();
    // The layouts of a line, of an L or a T, and of a pair. Each also chooses the slide.
    std::vector<Cell> rowColAllignment(int count, bool upright);
    std::vector<Cell> lortAllignment(bool tee);
    std::vector<Cell> rowColAllignment();
    void InstantiatePieces(const std::vector<int>& kinds, const std::vector<Cell>& cells);
    void InstantiateTempPieces(int pieceCount);
    bool checkPossibleMatch(Cell cell) const;
    Object& addPiece(int kind, Cell cell);
    Object& addEffect(const Template& effect, Vec2 place);

    Routine play();
    void setPositionsAndScales();
    Routine tweenCompleted();
    void destroyEffect();
    void destroyEffectPowerMerge();
    Routine destroyEffectFivePower(int partner);
    void convertToSpecial(int powerNo, const MockPiece& extra);

    Ref<Object> piecesParent;
    std::vector<MockPiece> pieces;
    std::vector<MockPiece> tempPieces;  // What a colour ball reaches out for.
    std::vector<Ref<Object>> passing_;  // Made in this cycle, and gone by the next.
    int randVal = 0;                    // The piece that slides,
    Cell target_;                       // and where to.
};

}  // namespace tarnwick
