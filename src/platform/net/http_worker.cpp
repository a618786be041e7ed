/*
 * Drives many curl transfers from one thread. start() queues a Transfer and wakes the loop in
 * run(), which admits what is waiting, lets curl work, retires what has ended and sleeps until
 * something happens. The mutex guards the two queues; running transfers belong to the loop's
 * thread alone. Each outcome, a failure to begin included, passes through report() and waits for
 * collect().
 */
#include "platform/net/http_worker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace tarnwick {
namespace {

constexpr long maxRedirects = 5;
constexpr int longestSleepMs = 60'000;  // New requests, curl's own timers and stopping all wake the thread sooner.

// The static runs curl's global set-up once per process, before the first multi handle, and its
// result stands for later calls. Failure throws, so no worker exists without a handle.
CURLM* newMulti() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialised == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("cannot start libcurl");
    return multi;
}

// Queries carry e-mail addresses and identifiers, which do not belong in a log.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

// One request, and as much of its answer as has arrived.
class HttpWorker::Transfer {
public:
    Transfer(std::uint64_t id, HttpRequest request) : id_(id), request_(std::move(request)) {}
    // A handle has to leave the multi before it is cleaned up. multi_ is null when begin() failed
    // or never ran, and cleaning up a null easy_ does nothing.
    ~Transfer() {
        if (multi_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return easy_; }

    bool begin(CURLM* multi) {
        easy_ = curl_easy_init();
        if (!easy_ || curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK) return false;
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
        // At least 1 ms, because curl takes 0 as no limit at all: 15 seconds give 15000, but
        // 0.0004 would be cut to 0.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout * 1000)));
        // Signals concern the whole process, so curl must not use them for timeouts on this
        // thread.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a stuck name lookup.
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Tarnwick");
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // curl keeps this pointer, so a Transfer must stay at one address; the vectors move only
        // the unique_ptr to it.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request_.postBody) {
            // curl does not copy the body but reads it from request_, which lives until the handle
            // is cleaned up. The explicit size lets it contain zero bytes.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.postBody->data());
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.postBody->size()));
        }
        if (curl_multi_add_handle(multi, easy_) != CURLM_OK) return false;
        multi_ = multi;
        return true;
    }

    HttpOutcome finish(CURLcode result) {
        long status = 0;
        if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status)};
        // Tested first, since stopping in receive() also makes curl report a write error, which
        // would hide the real reason.
        if (tooLarge_) {
            response.error = fmt::format("the answer is larger than {} bytes", request_.maxBytes);
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else {
            response.body = std::move(body_);
            if (status / 100 != 2) response.error = fmt::format("the server answered {}", status);
        }
        log::debug("Request to {}: {}", withoutQuery(request_.url), response.ok() ? "done" : response.error);
        return {id_, std::move(response)};
    }

private:
    // The limit is on the bytes after decompression, whatever length the server declared.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Exactly maxBytes is accepted: with a limit of 10 and 8 held, 2 more fit and 3 do not.
        if (transfer.body_.size() + count > transfer.request_.maxBytes) {
            transfer.tooLarge_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body_.append(bytes, count);
        return count;
    }

    std::uint64_t id_;
    HttpRequest request_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
};

HttpWorker::HttpWorker()
    : multi_(newMulti(), curl_multi_cleanup), thread_([this](std::stop_token stop) { run(stop); }) {}

HttpWorker::~HttpWorker() {
    // The stop is requested before the wake-up, so the loop sees it on waking. Transfers still
    // running are destroyed as run() returns, before multi_ is.
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
}

void HttpWorker::start(std::uint64_t id, HttpRequest request) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::make_unique<Transfer>(id, std::move(request)));
    // A wake-up sent while the loop is not asleep still ends its next poll at once, so a request
    // queued just after admit() is not left waiting.
    curl_multi_wakeup(multi_.get());
}

void HttpWorker::collect(std::deque<HttpOutcome>& outcomes) {
    const std::scoped_lock lock(mutex_);
    std::ranges::move(finished_, std::back_inserter(outcomes));
    finished_.clear();
}

void HttpWorker::run(std::stop_token stop) {
    Transfers running;
    while (!stop.stop_requested()) {
        admit(running);
        int unfinished = 0;
        curl_multi_perform(multi_.get(), &unfinished);
        retire(running);
        curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMs, nullptr);
    }
}

void HttpWorker::admit(Transfers& running) {
    Transfers arrivals;
    {
        const std::scoped_lock lock(mutex_);
        // Swapping keeps the lock short and leaves it free for report(), which takes the same
        // non-recursive mutex.
        arrivals.swap(waiting_);
    }
    for (auto& transfer : arrivals) {
        if (transfer->begin(multi_.get())) {
            running.push_back(std::move(transfer));
        } else {
            report(*transfer, CURLE_FAILED_INIT);
        }
    }
}

void HttpWorker::retire(Transfers& running) {
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unread)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::handle);
        report(**transfer, message->data.result);
        // Erased last: this destroys the easy handle, after which the message may no longer be
        // read.
        running.erase(transfer);
    }
}

void HttpWorker::report(Transfer& transfer, CURLcode result) {
    // Done outside the lock, so that formatting and logging do not hold up start() or collect().
    HttpOutcome outcome = transfer.finish(result);
    const std::scoped_lock lock(mutex_);
    finished_.push_back(std::move(outcome));
}

}  // namespace tarnwick
