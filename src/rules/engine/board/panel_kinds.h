#pragma once

#include "rules/engine/board/board_cell.h"
#include "rules/engine/cell.h"

namespace tarnwick {

// A kind that answers the engine's questions from its row of panelRulesOf.
class RuledPanel : public PanelDefinition {
public:
    bool allowsGravity(BoardPanel&) override { return rules_.allowsGravity; }
    bool isMatchable(BoardPanel&) override { return rules_.matchable; }
    bool isSwitchable(BoardPanel&) override { return rules_.switchable; }
    bool isDestructible(BoardPanel&) override { return rules_.destructible; }
    bool isStealable(BoardPanel&) override { return rules_.stealable; }
    bool isFillable(BoardPanel&) override { return rules_.fillable; }
    bool isSolid(BoardPanel&) override { return rules_.solid; }
    bool splashDamage(BoardPanel& bp) override { return rules_.wornBeside && gotHit(bp); }
    void playAudioVisuals(BoardPanel&) override {}

protected:
    explicit RuledPanel(int kind) : rules_(panelRulesOf.at(kind)) {}

private:
    PanelRules rules_;
};

// A kind that nothing wears down.
class LastingPanel : public RuledPanel {
public:
    bool gotHit(BoardPanel&) override { return false; }

protected:
    using RuledPanel::RuledPanel;
};

// The plain tile.
class BasicPanel : public LastingPanel {
public:
    BasicPanel() : LastingPanel(panelKind::basic) {}
};

// A hole. Pieces fall through it while a cell beyond it waits for one.
class EmptyPanel : public LastingPanel {
public:
    EmptyPanel() : LastingPanel(panelKind::empty) {}
    bool allowsGravity(BoardPanel& bp) override;
};

// Chains that hold a piece in place until it is matched.
class LockedPanel : public RuledPanel {
public:
    LockedPanel() : RuledPanel(panelKind::locked) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// A rock, which fills its cell.
class RockPanel : public RuledPanel {
public:
    RockPanel() : RuledPanel(panelKind::rock) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// A tile that is worn away by matches on top of it.
class ShadedPanel : public RuledPanel {
public:
    ShadedPanel() : RuledPanel(panelKind::shaded) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// Frost, which keeps its piece out of play.
class FrostPanel : public RuledPanel {
public:
    FrostPanel() : RuledPanel(panelKind::frost) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// Breakable ice with a key inside.
class dummyFrostPanel : public RuledPanel {
public:
    dummyFrostPanel() : RuledPanel(panelKind::breakableIce) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// Like a shaded tile, but no goal counts it.
class bearRescue : public RuledPanel {
public:
    bearRescue() : RuledPanel(panelKind::rescue) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// The starting point for a new kind. A hit costs it two points.
class aTemplate2 : public RuledPanel {
public:
    aTemplate2() : RuledPanel(panelKind::spare) {}
    bool gotHit(BoardPanel& bp) override;
    void onPanelDestroy(BoardPanel&) override {}
    void onPanelClicked(BoardPanel&) override {}
};

// Either end of a portal. An entrance and an exit belong together when their durabilities are equal.
class PortalEnd : public LastingPanel {
public:
    void onPanelCreate(BoardPanel& bp) override;
    void onPanelDestroy(BoardPanel&) override {}

protected:
    using LastingPanel::LastingPanel;
};

// A portal's entrance.
class PortalA : public PortalEnd {
public:
    PortalA() : PortalEnd(panelKind::portalA) {}

    std::vector<Board*> boardA;  // Entrances,
    std::vector<Board*> boardB;  // and the exit of each.

    void onGameStart(Board& board) override;
    // Also sends a piece that has arrived through to the exit.
    bool allowsGravity(BoardPanel& bp) override;
    // The coordinates one step down the slope from the cell, which may lie off the board.
    static Cell getExitPath(const Board& board);

private:
    Board* exitOf(const Board& entrance) const;
    bool feedsItself(const Board& entrance) const;
};

// A portal's exit.
class PortalB : public PortalEnd {
public:
    PortalB() : PortalEnd(panelKind::portalB) {}
};

}  // namespace tarnwick
