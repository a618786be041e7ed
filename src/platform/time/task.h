#pragma once

#include <memory>

namespace tarnwick {

struct Job;

// A handle to a delayed call, a repeating call or a running routine. Dropping the handle does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    // Has yet to run, or to end.
    bool pending() const;
    void cancel();

private:
    std::weak_ptr<Job> job_;
};

}  // namespace tarnwick
