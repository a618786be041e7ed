/*
 * Runs the delayed calls, repeating calls and routines of components on a clock counted in steps.
 * Waiting jobs sit in a heap with the earliest due on top; runDue takes out those whose time has
 * come, and run puts back the ones that go on. The heap keeps jobs alive, while a Task only
 * watches one.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/time/clock.h"

namespace tarnwick {

// A call or, when it has none, a routine.
struct Job {
    Ref<Component> owner;
    unsigned epoch = 0;
    std::function<void()> call;
    std::optional<float> interval;
    Routine routine;
    bool over = false;

    // Calls and routines compare against separate epochs of the owner, so moving one epoch on
    // stops all earlier jobs of that kind and leaves the other kind alone.
    bool stopped() const { return over || !owner || epoch != (call ? owner->callEpoch_ : owner->routineEpoch_); }
};

bool Task::pending() const {
    const auto job = job_.lock();
    return job && !job->stopped();
}

void Task::cancel() {
    if (const auto job = job_.lock()) job->over = true;
}

double Scheduler::now() const {
    return steps_ / stepsPerSecond;
}

Task Scheduler::schedule(Component& owner, float delay, std::optional<float> interval, std::function<void()> call) {
    auto job = std::make_shared<Job>(
        Job{.owner = owner, .epoch = owner.callEpoch_, .call = std::move(call), .interval = interval});
    // An empty call would be taken for a routine, so it is not queued, and its Task is never
    // pending.
    if (job->call) enqueue(job, delay);
    return Task(job);
}

Task Scheduler::start(Component& owner, Routine routine) {
    auto job = std::make_shared<Job>(Job{.owner = owner, .epoch = owner.routineEpoch_, .routine = std::move(routine)});
    // The routine runs up to its first wait here, before the caller has its Task.
    run(job);
    return Task(job);
}

void Scheduler::enqueue(std::shared_ptr<Job> job, float delay) {
    // The slack keeps 0.2f, which is a little over a fifth, from taking thirteen steps.
    constexpr double slack = 1e-3;
    // 0.2f gives about 12 - 0.001 steps, so it is due on the twelfth. A delay of zero still lands
    // just after the present time and has to wait for a tick.
    const double steps = std::max(slack, static_cast<double>(delay) * stepsPerSecond - slack);
    heap_.push_back({steps_ + steps, nextOrder_++, std::move(job)});
    std::ranges::push_heap(heap_, std::greater<>{});
}

void Scheduler::run(const std::shared_ptr<Job>& job) {
    std::optional<float> again = job->interval;
    World::current().guarded(&job->owner->object(), [&] {
        if (job->call) {
            job->over = !again;
            job->call();
        } else if (float wait = 0; job->routine.resume(wait)) {
            again = wait;
        }
    });
    // A routine that ended or threw leaves `again` empty and is over. A repeating call that threw
    // still has its interval and is queued again.
    if (!again) job->over = true;
    if (!job->stopped()) enqueue(job, *again);
}

void Scheduler::runDue() {
    while (!heap_.empty() && heap_.front().due <= steps_) {
        std::ranges::pop_heap(heap_, std::greater<>{});
        due_.push_back(std::move(heap_.back()));
        heap_.pop_back();
    }
    // The heap yields jobs by due time, but those due together must run in the order they were
    // set.
    std::ranges::sort(due_, {}, &Entry::order);
    for (const Entry& entry : due_)
        if (!entry.job->stopped()) run(entry.job);
    due_.clear();
}

void Scheduler::dropStopped() {
    // Erasing from the middle breaks the heap order, so it is rebuilt next.
    std::erase_if(heap_, [](const Entry& entry) { return entry.job->stopped(); });
    std::ranges::make_heap(heap_, std::greater<>{});
}

// What a component schedules, the scheduler runs.
Task Component::after(float delay, std::function<void()> call) {
    return Scheduler::current().schedule(*this, delay, {}, std::move(call));
}

Task Component::every(float firstDelay, float interval, std::function<void()> call) {
    return Scheduler::current().schedule(*this, firstDelay, interval, std::move(call));
}

Task Component::start(Routine routine) {
    return object_->isShown() ? Scheduler::current().start(*this, std::move(routine)) : Task{};
}

}  // namespace tarnwick
