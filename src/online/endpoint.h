#pragma once

#include <string>

namespace tarnwick {

// The address of a path on a server. Without a server it is empty, so that the request fails at once.
inline std::string endpoint(std::string server, const std::string& path) {
    if (server.ends_with('/')) server.pop_back();
    return server.empty() ? server : server + path;
}

}  // namespace tarnwick
