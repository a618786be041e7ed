#pragma once

#include <optional>

#include "rules/engine/board/panel_definition.h"

namespace tarnwick {

// The tile or blocker of one cell: its kind, how worn it is, and the objects that show it.
class BoardPanel {
public:
    BoardPanel(PanelDefinition* newDefinition, int strength, Board* myMaster)
        : durability(strength), master(myMaster), pnd(newDefinition) {}

    int durability;  // The panel breaks when this falls below 0.
    Board* master;
    PanelDefinition* pnd;
    Ref<Object> backPanel;
    Ref<Object> frontPanel;
    Ref<Object> defaultPanel;  // The plain tile under everything.

    // The cell's piece was destroyed, or one beside it was. True when the panel reacted.
    bool gotHit();
    bool splashDamage();

    void setType(PanelDefinition* newDefinition, int strength);
    void setStrength(int strength);
    void initPanels();
    void createPanels();
    void destroyPanels();
    void onPanelCreate() { pnd->onPanelCreate(*this); }
    void onPanelDestroy() { pnd->onPanelDestroy(*this); }

    bool allowsGravity() { return pnd->allowsGravity(*this); }
    bool isMatchable() { return pnd->isMatchable(*this); }
    bool isSwitchable() { return pnd->isSwitchable(*this); }
    bool isDestructible() { return pnd->isDestructible(*this); }
    bool isStealable() { return pnd->isStealable(*this); }
    bool isFillable() { return pnd->isFillable(*this); }
    bool isSolid() { return pnd->isSolid(*this); }

private:
    void showWear();
    void createFrontPanel();
    void createBackPanel();
    void createDefaultPanel();
    void attachPanelScript();
    Object* placeSkin();
    Object& place(const Template& look);

    std::optional<bool> hasEvenTile_;
};

}  // namespace tarnwick
