#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/host/settings.h"
#include "platform/scene/event.h"
#include "platform/storage/assets.h"

namespace tarnwick {

class Preferences;
struct HttpRequest;
struct HttpResponse;

// The stored preferences. All writes of one step are saved together at its end.
Preferences& prefs();

// What the running game may ask of the machine that it runs on.
namespace app {

inline constexpr std::string_view packageId = "com.vexlo.tarnwick";
std::string_view version();

const Settings& settings();
// Where the game keeps its files, without a closing slash.
const std::string& dataFolder();

// Saves and exits at the end of the step.
void quit();
// Hands an http, https or market link to the desktop. Any other is refused with false.
bool openUrl(std::string_view url);
void keepScreenAwake(bool awake);

bool networkReachable();
// Makes the request off the main loop and completes on it, in a later step, if `listener` still exists. An empty
// address, or a network that the settings forbid, fails like a transport error.
void fetch(HttpRequest request, Component& listener, std::function<void(const HttpResponse&)> done);
// The same when nobody cares for the answer.
void fetch(HttpRequest request);

// Queues a call for the start of the next step. Any thread may use it.
void post(std::function<void()> call);

// The calls that the native host makes by method name, each with one text.
Event<const std::string&>& hostCall(const std::string& method);

}  // namespace app
}  // namespace tarnwick
