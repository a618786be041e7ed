#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tarnwick {

// What a routine awaits to let game time pass.
class Wait {
public:
    explicit Wait(float duration) : duration_(duration) {}
    float duration() const { return duration_; }

private:
    float duration_;
};

// A wait of 0 resumes on the next step.
inline Wait seconds(float duration) {
    return Wait(duration);
}

inline Wait nextFrame() {
    return Wait(0);
}

// Timed behaviour written from top to bottom, as a coroutine that a component runs with Component::start. A routine
// may await a Wait, or another routine to run it to its end.
//
// g++ 12 silently miscompiles `co_await` inside the condition of an if, while or switch, and a temporary lambda or
// braced aggregate inside a co_await expression. Pass arguments by value, or by reference to what outlives the
// routine, and never write a routine as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) {
            waiting = wait.duration();
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::exchange(routine.handle_, {});
            return {};
        }

        ~promise_type() {
            if (inner) inner.destroy();
        }

        float waiting = 0;
        Handle inner;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs up to the next wait and gives its length in `wait`; false when the routine has ended instead.
    bool resume(float& wait) { return resume(handle_, wait); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    static bool resume(Handle handle, float& wait);

    Handle handle_;
};

}  // namespace tarnwick
