/*
 * Free functions through which the game reads what the current Runtime holds, or leaves requests
 * in it for the main loop, such as a quit or a link. Both kinds of fetch pass through one helper,
 * which applies the network setting. Nothing here keeps state of its own.
 */
#include "platform/host/app.h"

#include <algorithm>

#include "platform/host/runtime.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/files.h"

namespace tarnwick {

Preferences& prefs() {
    return *Runtime::current().preferences;
}

namespace app {
namespace {

void send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    // The request still goes on, without its address, so that the caller hears of a failure the
    // usual way.
    if (settings().network == NetworkMode::Off) request.url.clear();
    Runtime::current().http->send(std::move(request), std::move(done));
}

}  // namespace

std::string_view version() {
    return TARNWICK_VERSION;
}

const Settings& settings() {
    return Runtime::current().settings;
}

const std::string& dataFolder() {
    return Runtime::current().dataFolder;
}

void quit() {
    Runtime::current().quitRequested = true;
}

bool openUrl(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    // Read as unsigned, or the bytes of UTF-8 letters could count as negative and so as control
    // characters.
    if (!knownScheme || std::ranges::any_of(url, [](unsigned char each) { return each < ' '; })) {
        log::warn("Refused to open a link that is not http, https or market");
        return false;
    }
    // True means queued: the main loop opens the link after the frame's steps.
    Runtime::current().linksToOpen.emplace_back(url);
    return true;
}

void keepScreenAwake(bool awake) {
    Runtime::current().wantsScreenAwake = awake;
}

bool networkReachable() {
    return settings().network == NetworkMode::Auto ? anyInterfaceUp() : settings().network == NetworkMode::On;
}

void fetch(HttpRequest request, Component& listener, std::function<void(const HttpResponse&)> done) {
    send(std::move(request),
         [listener = Ref<Component>(listener), done = std::move(done)](const HttpResponse& response) {
             // Held as a Ref, since the listener may be destroyed before the answer comes.
             if (listener) World::current().guarded(&listener->object(), [&] { done(response); });
         });
}

void fetch(HttpRequest request) {
    send(std::move(request), [](const HttpResponse&) {});
}

void post(std::function<void()> call) {
    Runtime::current().post(std::move(call));
}

Event<const std::string&>& hostCall(const std::string& method) {
    return Runtime::current().hostCalls[method];
}

}  // namespace app
}  // namespace tarnwick
