#pragma once

#include <array>
#include <optional>
#include <vector>

#include "level/tutorial/help_steps.h"
#include "platform/scene/component.h"

namespace tarnwick {

class Collider;

// The scripted help over the board of the levels that teach. It holds the scene's props and picks the level's first
// step; ButtonsHandler plays the steps. Its object stands where the level's origin is.
class NewUserHelp : public Component {
public:
    static constexpr int idle = 100;

    static inline Ref<NewUserHelp> mee;
    static inline int& CurrenthelpNumber = perRun(idle);

    std::vector<Ref<Object>> messageObject;  // The messages of the shared container.
    std::vector<Ref<Object>> message_Go;     // The free-standing boards.
    Ref<Object> arrowdirection;              // The hand that shows a swap. It stands where its fingertip points.
    Ref<Object> okbtn;
    Ref<Object> frame1;
    Ref<Object> bg2;         // The second layer of dimming.
    Ref<Object> messagebox;  // The board shown last.

private:
    void onCreate() override { mee = this; }
    void onStart() override;
    void onDestroy() override;
    Routine begin();
};

// The tutorial's OK button, which also plays the steps and leads from one to the next. A step that shows a swap is
// left by any counted move, and one with neither a swap nor the button after a while.
class ButtonsHandler : public Component {
public:
    static inline Ref<ButtonsHandler> mee;

    // Shows the step of the current help number.
    void callnewmessage();
    // Moves the help number on.
    void okBtnClickEvent();
    // Takes everything down, wherever the run has got to. Nothing happens when none is under way.
    void endRun();

    void CloseAllMessages();
    void stopArrowLoop();
    // After a second, slides the hand by `distance` again and again.
    void LoopArrow(Vec3 distance);
    void arrangeFrame(Vec3 Pos, float rot);

private:
    struct Lifted {
        Ref<Object> object;
        float restingDepth;
    };

    void onCreate() override;
    void onStart() override;
    void onPointerTap() override;

    void show(const HelpStep& step);
    void showMessage(const HelpStep::Message& message);
    void showSwap(const HelpStep::Swap& swap);
    void showPower(Power power);
    void liftPieces(const HelpStep& step);
    void lift(Object* object, float depth);
    void lowerEverything();
    void placeOkButton(const HelpPlace& place);
    void Level3help();

    Routine LoopIT(Vec3 distance);
    Routine awaitMove();
    Routine awaitPower(Power power);
    void shrinkProps();

    Ref<Object> Moparent;  // The shared container.
    std::vector<Lifted> highlightobjects;
    Ref<Collider> switchedOff_;
    std::optional<Power> litPower_;
    Task slide_;
    Task next_;
    Task pressed_;
};

}  // namespace tarnwick
