#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

// A real web server on a free port of this machine, which answers as the test says and remembers what it was asked.
// A path is matched without its query, for GET and POST alike; one that has no answer gets a 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  // The path and query exactly as sent, still escaped.
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    // The full address of a path such as "/levels.xml".
    std::string url(const std::string& path = "") const;

    void serve(const std::string& path, std::string body, int status = 200);
    // Promises the whole body, sends half of it and hangs up.
    void serveCutOff(const std::string& path, std::string body);
    void redirect(const std::string& path, std::string location);
    // Takes the request and says nothing for as long as the server lives.
    void neverAnswer(const std::string& path);

    // In order of arrival. A request is recorded before it is answered.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tarnwick
