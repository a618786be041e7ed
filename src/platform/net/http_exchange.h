#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick {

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

// A finished request, as the worker hands it back to the client that numbered it.
struct HttpOutcome {
    std::uint64_t id;
    HttpResponse response;
};

}  // namespace tarnwick
