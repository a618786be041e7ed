#include "platform/render/bands.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

// Threads that wait for bands to draw, so that a frame does not start and end threads of its own: each takes the band
// of its number in every job that has as many.
class Workers {
public:
    explicit Workers(int count) : process_(getpid()) {
        for (int index = 1; index <= count; ++index) threads_.emplace_back([this, index] { work(index); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void run(int bands, const std::function<void(int)>& each) {
        // A process forked from this one has none of the threads.
        if (getpid() != process_) {
            for (int index = 0; index < bands; ++index) each(index);
            return;
        }
        const std::lock_guard oneJob(running_);
        {
            const std::lock_guard lock(mutex_);
            job_ = &each;
            bands_ = bands;
            pending_ = bands - 1;
            ++generation_;
        }
        wake_.notify_all();
        each(0);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
        job_ = nullptr;
    }

private:
    void work(int index) {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            if (index >= bands_) continue;
            const std::function<void(int)>* job = job_;
            lock.unlock();
            (*job)(index);
            lock.lock();
            if (--pending_ == 0) done_.notify_one();
        }
    }

    const pid_t process_;
    std::mutex running_, mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0, pending_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

int mostBands() {
    static const int most = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    return most;
}

void runBands(int bands, const std::function<void(int)>& each) {
    static Workers workers(mostBands() - 1);
    workers.run(std::min(bands, mostBands()), each);
}

}  // namespace tarnwick
