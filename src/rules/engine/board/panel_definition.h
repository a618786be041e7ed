#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "rules/engine/panel_rules.h"

namespace tarnwick {

class Board;
class BoardPanel;

// What all the panels of one kind have in common. The state of each is in its BoardPanel.
class PanelDefinition : public Component {
public:
    bool isInFront = false;
    bool hasStartingPiece = true;
    bool hasDefaultPanel = true;
    bool hasNoSkin = false;
    int defaultStrength = 0;
    std::vector<Template> skin;  // By durability.
    Vec3 pannelposi{0};          // Where the lollipop is about to be shown.

    // True when the panel reacted.
    virtual bool gotHit(BoardPanel& bp);
    virtual bool splashDamage(BoardPanel&) { return false; }

    virtual void onGameStart(Board&) {}
    virtual void onPanelCreate(BoardPanel&) {}
    virtual void onPanelDestroy(BoardPanel& bp);
    virtual void onPanelClicked(BoardPanel& bp);
    virtual void onPlayerMove(BoardPanel&) {}
    virtual void onBoardStabilize(BoardPanel&) {}

    virtual bool allowsGravity(BoardPanel& bp) = 0;   // A piece may fall in.
    virtual bool isMatchable(BoardPanel& bp) = 0;     // Its piece may be part of a line,
    virtual bool isSwitchable(BoardPanel& bp) = 0;    // be swapped,
    virtual bool isDestructible(BoardPanel& bp) = 0;  // be destroyed,
    virtual bool isStealable(BoardPanel& bp) = 0;     // or fall out.
    virtual bool isFillable(BoardPanel& bp) = 0;      // It gets a piece when pieces are dealt.
    virtual bool isSolid(BoardPanel& bp) = 0;
    virtual void playAudioVisuals(BoardPanel& bp) = 0;

    void lollyPopAnim();
};

}  // namespace tarnwick
