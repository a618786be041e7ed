#pragma once

#include <vector>

#include "platform/render/label.h"
#include "platform/scene/event.h"
#include "platform/time/clock.h"

namespace tarnwick {

// The lives clock. A lost level costs a life, and one comes back every quarter of an hour of real time, also while
// the game is not running. There is one clock for the whole run.
class CountTimer : public Component {
public:
    static constexpr int MAX_NO_OF_LIVES = 5;
    static constexpr int TimeToGetLife = 900;  // Seconds.

    static constexpr const char* livesKey = "GameLifes";
    static constexpr const char* periodStartKey = "CounterTime";
    static constexpr const char* freeLivesKey = "GivenLives";  // While this is stored a loss costs nothing.

    static inline bool& notifyWhenFull = perRun(false);  // The settings' notification switch.

    static inline Event<int> UpdateTimerTextsEvent;  // Seconds to the next life.
    static inline Event<int> UpdateLivesTextEvent;   // The new count.

    // Made on first use.
    static CountTimer& Instance();
    static int storedLives();

    // Adds the lives that have come back since the stored start, and begins to watch for the next.
    void SetDefaults();
    // A level was lost.
    void DecreaseLive();
    // Takes a life, whatever has been granted.
    void StartTimer();
    void AddLives(int addLives = 2);

private:
    static inline Ref<CountTimer> _instance;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void watch();
    void GetTimeDifference();
    void startPeriodAt(UtcTime start);
    static void storeLives(int lives);

    UtcTime CounterTime = 0;  // When the wait for the next life began.
    Task watching_;
};

// Shows the number of lives and the time to the next one.
class UpdateLives : public Component {
public:
    // Whether the lives labels read "Full" at five lives. Otherwise they do only while lives are free.
    bool isGUIText = false;
    std::vector<Ref<Label>> TimerTexts, LivesTexts;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void UpdateTimerTextsEventHandler(int totalseconds);
    void HandleUpdateLivesTextEvent(int lives);
};

}  // namespace tarnwick
