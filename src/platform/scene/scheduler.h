#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

// Keeps game time, and runs delayed calls and routines when they are due. Those due in the same step run in the
// order in which they were set.
class Scheduler {
public:
    // The one of the running game.
    static Scheduler& current();

    Task schedule(Component& owner, float delay, std::optional<float> interval, std::function<void()> call);
    Task start(Component& owner, Routine routine);

    // Moves game time on by one step.
    void tick() { steps_ += timeScale; }
    void runDue();
    // Lets go of the jobs that will never run, and of what they hold.
    void dropStopped();

    double now() const;

    float timeScale = 1;

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::shared_ptr<Job> job;

        bool operator>(const Entry& other) const { return due > other.due; }
    };

    void enqueue(std::shared_ptr<Job> job, float delay);
    void run(const std::shared_ptr<Job>& job);

    std::vector<Entry> heap_;
    std::vector<Entry> due_;
    double steps_ = 0;  // Game time is counted in steps, which add up exactly.
    std::uint64_t nextOrder_ = 0;
};

}  // namespace tarnwick
