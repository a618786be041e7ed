/*
 * Runs an HTTP server on its own thread and lets a test script its answers by path. The test's
 * calls store closures in a map; for each request the handler notes it down and copies the closure
 * under one mutex, then runs the copy with the mutex released. The constructor returns once the
 * server is running. The destructor wakes the answers that are still waiting and then stops the
 * server, so that its thread can be joined.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tarnwick {

// All that the server's threads share with the test.
struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method, request.target, request.body});
        // A copy, since the test may replace the answer once the lock is gone. An unknown path
        // gets an empty entry here, which leaves the 404 below in place.
        const Answer answer = answers[request.path];
        // An answer may block, as that of neverAnswer does, and would otherwise hold up set() and
        // requests() too.
        lock.unlock();

        response.status = 404;
        if (answer) answer(response);
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    httplib::Server server;
    int port = 0;
    // Declared last, so that it is destroyed and thereby joined first, while the server, the map
    // and the promise it uses still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const auto handle = [state = state_.get()](const auto& request, auto& response) {
        state->handle(request, response);
    };
    server.Get(".*", handle).Post(".*", handle);
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("cannot open a loopback port");
    state_->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // Until then it would not hear stop().
}

LoopbackServer::~LoopbackServer() {
    // Without this a handler stuck in neverAnswer would keep the listener from ending, and its
    // join would hang.
    state_->closing.set_value();
    state_->server.stop();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    state_->set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    });
}

void LoopbackServer::serveCutOff(const std::string& path, std::string body) {
    state_->set(path, [body = std::move(body)](httplib::Response& response) {
        response.status = 200;
        // The length announced is that of the whole body. For 10 bytes, 5 are written, and
        // returning false then breaks off the transfer.
        response.set_content_provider(body.size(), "text/plain", [body](auto, auto, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    });
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    state_->set(path,
                [location = std::move(location)](httplib::Response& response) { response.set_redirect(location); });
}

void LoopbackServer::neverAnswer(const std::string& path) {
    state_->set(path, [closed = state_->closed](httplib::Response&) { closed.wait(); });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace tarnwick
