#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/http_exchange.h"

namespace tarnwick {

class HttpWorker;

// Runs web requests off the main loop and completes them on it. It costs nothing until the first request. Destroying
// it abandons the requests under way without waiting for a server or calling their callbacks.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    // The callback, which may be empty, is called once, from a later poll(). An empty address fails at the next.
    void send(HttpRequest request, Callback callback);
    // Calls the callbacks of finished requests. If one throws, the rest wait for the next poll.
    void poll();
    // Whether any request has yet to be completed by poll().
    bool busy() const { return !callbacks_.empty(); }

private:
    using Id = std::uint64_t;

    Id nextId_ = 0;
    std::map<Id, Callback> callbacks_;
    std::deque<HttpOutcome> finished_;
    std::unique_ptr<HttpWorker> worker_;
};

// Escapes all but letters, digits and "-._~", for use as a query's key or value.
std::string percentEncode(std::string_view text);

// Whether a network interface other than the loopback is up and has an address.
bool anyInterfaceUp();

}  // namespace tarnwick
