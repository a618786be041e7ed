#pragma once

#include <curl/curl.h>

#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/net/http_exchange.h"

namespace tarnwick {

// The thread behind HttpClient, on which all transfers run side by side. It never sees a callback: requests go in
// and outcomes come out through two guarded queues.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void start(std::uint64_t id, HttpRequest request);
    // Moves the outcomes so far to the end of `outcomes`.
    void collect(std::deque<HttpOutcome>& outcomes);

private:
    class Transfer;
    using Transfers = std::vector<std::unique_ptr<Transfer>>;

    void run(std::stop_token stop);
    void admit(Transfers& running);
    void retire(Transfers& running);
    void report(Transfer& transfer, CURLcode result);

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::mutex mutex_;
    Transfers waiting_;
    std::vector<HttpOutcome> finished_;
    std::jthread thread_;  // Last, so that it has ended before the rest is destroyed.
};

}  // namespace tarnwick
