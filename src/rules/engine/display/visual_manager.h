#pragma once

#include "platform/scene/scene.h"

namespace tarnwick {

class Label;

// Refreshes the score, moves and target labels on the engine's beat, and holds the templates that every cell uses.
class VisualManager : public Component {
public:
    Template defaultSquareBackPanel;
    Template defaultSquareBackPanel2;
    Template defaultHexBackPanel;
    Template scoreHUD;
    Ref<Label> scoreTxtObject;
    Ref<Label> movesTxtObject;
    Ref<Object> comboTxtObject;
    Ref<Label> TargetTxtObject;
    Ref<Object> TargetBoard;  // Holds the target label; hidden on a level without a target score.

    void txtUpdate();
    Routine GUIUpdate();
    void SyncReferences();

private:
    void onStart() override;
};

}  // namespace tarnwick
