
/*
 * Measures the wait between free spins by the wall clock, so that it goes on while the game is
 * closed. A new period writes its start to the preferences as separate calendar fields; the next
 * launch joins them into one time again and adds the length of the period. Once that end has
 * passed, an update calls the wheel's own check and stops watching.
 */
#include <chrono>

#include "platform/host/app.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "shell/map/spin_wheel.h"

namespace tarnwick {
namespace {

// "false" once a period has begun.
constexpr const char* periodOverKey = "test";

// Splits seconds since 1970 into UTC fields: 90061 gives 2 January 1970, 01:01:01. storedStart
// reads the same keys, so the two must change together.
void storeStart(UtcTime currenttime) {
    namespace chrono = std::chrono;
    const chrono::sys_seconds moment{chrono::seconds{currenttime}};
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    prefs().setInt("Year", static_cast<int>(date.year()));
    prefs().setInt("Month", static_cast<int>(unsigned{date.month()}));
    prefs().setInt("Date", static_cast<int>(unsigned{date.day()}));
    prefs().setInt("Hour", static_cast<int>(time.hours().count()));
    prefs().setInt("Minute", static_cast<int>(time.minutes().count()));
    prefs().setInt("Second", static_cast<int>(time.seconds().count()));
    prefs().setInt("newsec", 0);  // Milliseconds, which the clock does not have.
    prefs().setString(periodOverKey, "false");
}

std::optional<UtcTime> storedStart() {
    if (prefs().getString(periodOverKey) != "false") return std::nullopt;
    const auto part = [](const char* key) { return prefs().getInt(key); };
    return parseUtc(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", part("Year"), part("Month"), part("Date"),
                                part("Hour"), part("Minute"), part("Second")));
}

}  // namespace

void Dailynew::onStart() {
    // Read before the key is written below. On a first run a new period begins even if a start is
    // stored.
    const bool firstRun = prefs().getString(testnew).empty();
    if (const std::optional<UtcTime> currenttime = storedStart(); currenttime && !firstRun)
        runPeriodFrom(*currenttime);
    else
        NewAcheivement();
    if (firstRun) prefs().setString(testnew, "ok");
    object().setActive(false);
}

void Dailynew::NewAcheivement() {
    storeStart(wallClock());
    runPeriodFrom(wallClock());
}

void Dailynew::runPeriodFrom(UtcTime currenttime) {
    // A start more than maintime hours back gives an end that is already past, so the first update
    // completes the period.
    nexttime = currenttime + static_cast<UtcTime>(maintime * 3600);
    running_ = true;
}

void Dailynew::onUpdate() {
    if (input::keyPressed(Key{'a'})) NewAcheivement();
    if (running_ && wallClock() > nexttime) timecompleted();
}

void Dailynew::timecompleted() {
    Spinit::checkhours();
    running_ = false;
}

}  // namespace tarnwick
