#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

class HttpWorker;

// A GET, or a POST of a form when it has a body. Only http and https addresses are served, redirects included.
struct HttpRequest {
    std::string url;
    std::optional<std::string> postBody;
    float timeout = 15;  // Real seconds, for the whole exchange.
    std::size_t maxBytes = 4 << 20;
};

// How a request ended. A status outside 2xx and a body that is cut off, too large or too slow are all errors.
struct HttpResponse {
    int status = 0;    // 0 when no server answered.
    std::string body;  // Whole or empty, never a part.
    std::string error;

    bool ok() const { return error.empty(); }
};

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
    friend class HttpWorker;
    using Id = std::uint64_t;
    struct Outcome {
        Id id;
        HttpResponse response;
    };

    Id nextId_ = 0;
    std::map<Id, Callback> callbacks_;
    std::deque<Outcome> finished_;
    std::unique_ptr<HttpWorker> worker_;
};

// Escapes all but letters, digits and "-._~", for use as a query's key or value.
std::string percentEncode(std::string_view text);

// Whether a network interface other than the loopback is up and has an address.
bool anyInterfaceUp();

}  // namespace tarnwick
