#pragma once

#include "rules/engine/cell.h"
#include "rules/engine/panels/panel_definition.h"

namespace tarnwick {

// What a kind of panel lets happen to its cell's piece.
struct PanelRules {
    bool allowsGravity = false;
    bool matchable = false;
    bool switchable = false;
    bool destructible = false;
    bool stealable = false;
    bool fillable = false;
    bool solid = false;
};

// A kind that answers the engine's questions from a fixed set of rules.
class RuledPanel : public PanelDefinition {
public:
    bool allowsGravity(BoardPanel&) override { return rules_.allowsGravity; }
    bool isMatchable(BoardPanel&) override { return rules_.matchable; }
    bool isSwitchable(BoardPanel&) override { return rules_.switchable; }
    bool isDestructible(BoardPanel&) override { return rules_.destructible; }
    bool isStealable(BoardPanel&) override { return rules_.stealable; }
    bool isFillable(BoardPanel&) override { return rules_.fillable; }
    bool isSolid(BoardPanel&) override { return rules_.solid; }
    void playAudioVisuals(BoardPanel&) override {}

protected:
    // Those of a floor, on which a piece does as it likes.
    static constexpr PanelRules open{.allowsGravity = true,
                                     .matchable = true,
                                     .switchable = true,
                                     .destructible = true,
                                     .stealable = true,
                                     .fillable = true};

    explicit RuledPanel(PanelRules rules) : rules_(rules) {}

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

// A kind that a match beside it wears down, just as a hit does.
class BrittlePanel : public RuledPanel {
public:
    bool splashDamage(BoardPanel& bp) override;

protected:
    using RuledPanel::RuledPanel;
};

// The plain tile.
class BasicPanel : public LastingPanel {
public:
    BasicPanel() : LastingPanel(open) {}
};

// A hole. Pieces fall through it while a cell beyond it waits for one.
class EmptyPanel : public LastingPanel {
public:
    EmptyPanel() : LastingPanel({.matchable = true, .destructible = true, .stealable = true}) {}
    bool allowsGravity(BoardPanel& bp) override;
};

// Chains that hold a piece in place until it is matched.
class LockedPanel : public RuledPanel {
public:
    LockedPanel() : RuledPanel({.allowsGravity = true, .matchable = true, .destructible = true}) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// A rock, which fills its cell.
class RockPanel : public BrittlePanel {
public:
    RockPanel() : BrittlePanel({.solid = true}) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// A tile that is worn away by matches on top of it.
class ShadedPanel : public RuledPanel {
public:
    ShadedPanel() : RuledPanel(open) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// Frost, which keeps its piece out of play.
class FrostPanel : public BrittlePanel {
public:
    FrostPanel() : BrittlePanel({.fillable = true, .solid = true}) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// Breakable ice with a key inside.
class dummyFrostPanel : public BrittlePanel {
public:
    dummyFrostPanel() : BrittlePanel({.fillable = true, .solid = true}) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// Like a shaded tile, but no goal counts it.
class bearRescue : public RuledPanel {
public:
    bearRescue() : RuledPanel(open) {}
    void playAudioVisuals(BoardPanel& bp) override;
};

// The starting point for a new kind. A hit costs it two points.
class aTemplate2 : public RuledPanel {
public:
    aTemplate2() : RuledPanel(open) {}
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
    PortalA() : PortalEnd({.destructible = true, .solid = true}) {}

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
    PortalB() : PortalEnd({.destructible = true, .stealable = true}) {}
};

}  // namespace tarnwick
