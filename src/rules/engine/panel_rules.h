#pragma once

#include <array>

// What each kind of panel lets happen to its cell, as plain data that anything may read.
namespace tarnwick {

// Positions in GameManager::panelTypes, which are also the level file's panel digits.
namespace panelKind {
enum : int { basic, empty, frost, locked, rock, shaded, portalA, portalB, breakableIce, rescue, spare, count };
}

// What a kind of panel lets happen to its cell's piece, and what becomes of the panel itself.
struct PanelRules {
    bool allowsGravity = false;  // A piece may fall in.
    bool matchable = false;      // Its piece may be part of a line,
    bool switchable = false;     // be swapped,
    bool destructible = false;   // be destroyed,
    bool stealable = false;      // or fall out.
    bool fillable = false;       // It gets a piece when pieces are dealt.
    bool solid = false;
    bool wornBeside = false;  // A match beside it wears it down, just as a hit does.
    bool goal = false;        // The level asks for every one of them to be broken.
};

// Those of a floor, on which a piece does as it likes.
inline constexpr PanelRules openFloor{.allowsGravity = true,
                                      .matchable = true,
                                      .switchable = true,
                                      .destructible = true,
                                      .stealable = true,
                                      .fillable = true};

constexpr PanelRules counted(PanelRules rules) {
    rules.goal = true;
    return rules;
}

// By panelKind. A hole and a portal's entrance decide case by case whether a piece may fall in.
inline constexpr std::array<PanelRules, panelKind::count> panelRulesOf{
    openFloor,                                                                       // basic
    {.matchable = true, .destructible = true, .stealable = true},                    // empty
    {.fillable = true, .solid = true, .wornBeside = true, .goal = true},             // frost
    {.allowsGravity = true, .matchable = true, .destructible = true, .goal = true},  // locked
    {.solid = true, .wornBeside = true, .goal = true},                               // rock
    counted(openFloor),                                                              // shaded
    {.destructible = true, .solid = true},                                           // portalA
    {.destructible = true, .stealable = true},                                       // portalB
    {.fillable = true, .solid = true, .wornBeside = true, .goal = true},             // breakableIce
    openFloor,                                                                       // rescue
    openFloor,                                                                       // spare
};

}  // namespace tarnwick
