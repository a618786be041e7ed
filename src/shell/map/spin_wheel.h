#pragma once

#include <string>
#include <vector>

#include "platform/render/label.h"
#include "platform/time/clock.h"
#include "presentation/modal_stack.h"

namespace tarnwick {

// The coin wheel. A tap pays the bet and spins it, and it pays the bet times the multiplier that it stops on. One spin
// a period is free, and pays as the smallest bet would.
class Spinit : public Component {
public:
    static constexpr const char* spinCountKey = "SpinCount";
    static constexpr int betIncrement = 5;

    static inline int& spincount = perRun(0);  // Spins in this period, up to 10; at 0 the free one is due.
    static inline int& betAmount = perRun(0);
    static inline bool& raisemoney = perRun(false);  // The bet may be changed.

    Ref<Object> SpinWheel;                              // The part that turns.
    Ref<Label> BetAmount, TotalMoney, GetNo, GetCoins;  // Bet, coin total, multiplier and win.
    int maxparts = 8;
    int maxbetamt = 20;
    int minbetamt = 5;

    static bool betIsOpen() { return raisemoney && spincount != 0; }
    // Moves the bet up (1) or down (-1) a step, when it may be changed.
    static void stepBet(int direction);
    // Makes the next spin free.
    static void checkhours();

    // Pays the bet and sets the wheel going, unless it already is or the coins are too few.
    void spin();
    bool canSpin() const;
    bool isSpinning() const { return rott != Motion::AtRest; }
    // The angles at which a segment begins and ends.
    int getangle(int rr) const { return maxparts == 0 ? 0 : rr * (360 / maxparts); }
    int getangle2(int tt) const { return getangle(tt + 1); }

private:
    enum class Motion { SpeedingUp, SlowingDown, AtRest };

    void onEnable() override { initall(); }
    void onUpdate() override;
    void onPointerDown() override { spin(); }
    void initall();
    void showBet();
    void showQuestion();
    float foreseeMultiplier();
    void advance();
    void turn();
    void payOut();
    static void changebet() { raisemoney = true; }

    float speed = 0;  // Degrees a step.
    Motion rott = Motion::AtRest;
    int stake_ = 0;  // What the running spin multiplies.
    Task unlockingBet_;
};

// Tells which segment of the wheel is under the pointer.
class Calc : public Component {
public:
    static inline Ref<Calc> obj;

    std::vector<Ref<Object>> refpoints;  // On the wheel, at each segment's anticlockwise edge.
    std::vector<float> refValues;        // Each segment's multiplier.
    Ref<Object> centerpoint, Targetpoint;

    float getvalues() const { return refValues[getLeftIndex()]; }
    std::size_t getLeftIndex() const;
    // Degrees anticlockwise from the pointer.
    float getFAngle(const Object& trans) const;
    float getDiff(std::size_t indx) const { return getFAngle(*refpoints[indx]); }

private:
    void onCreate() override;
    float getAngle(const Object& trans) const;

    float adoffset = 0;
};

// Slides the wheel's page in and out.
class SpinWheelAnim : public Component {
public:
    static constexpr float shownY = -2.94f;
    static constexpr float hiddenY = 12;

    static inline Ref<SpinWheelAnim> obj;

    Ref<Object> SpinBtn, CloseBtn;

    void ShowSpinWheel();
    // Waits until a running spin has been paid.
    void HideSpinWheel();
    bool isLeaving() const { return leaving_.pending(); }

private:
    void onCreate() override;
    void onDisable() override { modal_.close(); }
    Routine leave();

    Task leaving_;
    Modal modal_{"wheel", {}, [this] { return pressButtonIn(object(), "Spin_Close"); }};
};

// The buttons that raise and lower the bet.
class Buttonplus : public Component {
    void onPointerDown() override { Spinit::stepBet(1); }
};

class Buttonminus : public Component {
    void onPointerDown() override { Spinit::stepBet(-1); }
};

// Keeps the period after which the wheel gives another free spin. It sits on the wheel's page, which it hides once it
// has read the stored period, and looks at the clock only while that page is shown.
class Dailynew : public Component {
public:
    float maintime = 24;  // Hours.
    std::string testnew;  // The key that marks the first run as done.

    // Starts a new period.
    void NewAcheivement();

private:
    void onStart() override;
    void onUpdate() override;
    void runPeriodFrom(UtcTime currenttime);
    void timecompleted();

    UtcTime nexttime = 0;  // The end of the period.
    bool running_ = false;
};

}  // namespace tarnwick
