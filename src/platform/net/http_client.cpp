/*
 * Numbers each request, passes it to a worker thread created on first need, and keeps its callback
 * here until poll() pairs it with the outcome of the same number. send() and poll() share their
 * containers without a lock, so both belong on one thread. Two helpers stand apart: one escapes
 * text for queries, the other looks for a usable network interface.
 */
#include "platform/net/http_client.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/net/http_worker.h"

namespace tarnwick {

// Defaulted here, where HttpWorker is a complete type, as the unique_ptr to it needs.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    const Id id = nextId_++;
    if (request.url.empty()) {
        finished_.push_back({id, {.error = "no address is set"}});
    } else {
        if (!worker_) worker_ = std::make_unique<HttpWorker>();
        worker_->start(id, std::move(request));
    }
    // Registering after the start loses nothing, because outcomes are matched to callbacks only in
    // poll(), on this same thread.
    callbacks_.emplace(id, std::move(callback));
}

void HttpClient::poll() {
    if (!busy()) return;
    if (worker_) worker_->collect(finished_);

    // Counted first, so that a callback which retries a request that fails at once cannot hold up the loop.
    for (std::size_t due = finished_.size(); due > 0; --due) {
        const HttpOutcome outcome = std::move(finished_.front());
        finished_.pop_front();
        // Taken out of the map before the call, so a callback may send again, and one that throws
        // is not called twice.
        const Callback callback = std::move(callbacks_.extract(outcome.id).mapped());
        if (callback) callback(outcome.response);
    }
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (unreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 127 from turning negative: the byte 0xE9 gives %E9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

bool anyInterfaceUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The loopback flag is in the mask but not in the expected value, so a loopback interface
        // fails the comparison even when it is up.
        const bool up = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (up && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace tarnwick
