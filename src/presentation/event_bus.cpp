/*
 * Delivers named events by looking up a method name on each listening object. The registrations
 * are kept per event type, in order of arrival, as an object and the name of its method.
 * dispatchEvent walks that list and send finds the name in the object's MessageReceiver only then,
 * so a name without a method is passed over silently.
 */
#include "presentation/event_bus.h"

#include <algorithm>

#include "platform/log.h"

namespace tarnwick {
namespace {

auto isFor(const Object* listener) {
    // A null listener matches the entries whose object is gone, which is what onSceneLoaded sweeps
    // out.
    return [listener](const auto& entry) { return entry.listener.get() == listener; };
}

void send(const Object& listener, const std::string& function, const CustomEvent& evt) {
    const auto* receiver = listener.get<MessageReceiver>();
    if (!receiver) return;
    if (const auto method = receiver->methods.find(function); method != receiver->methods.end()) method->second(evt);
}

}  // namespace

void EventManager::onCreate() {
    // A later bus returns before the assignment below, so instance goes on pointing at the first.
    if (allowSingleton && kept_) {
        if (kept_->allowWarningOutputs) log::warn("Only a single instance of {} should exists!", object().name);
        object().destroy();
        return;
    }
    instance = this;
    if (!allowSingleton) return;
    kept_ = this;
    object().keepAcrossScenes();
}

void EventManager::onSceneLoaded() {
    if (!allowAutoCleanUp) return;
    for (auto& [type, entries] : _listeners) std::erase_if(entries, isFor(nullptr));
}

bool EventManager::addEventListener(const std::string& eventType, Object* listener, const std::string& function) {
    if (!eventType.empty() && listener) return recordListener(eventType, *listener, function);
    log::warn("Event Manager: AddListener failed due to no listener or event name specified.");
    return false;
}

bool EventManager::recordEvent(const std::string& eventType) {
    // try_emplace leaves the list of a known type as it is, so recording a type twice loses no
    // listeners.
    _listeners.try_emplace(eventType);
    return true;
}

bool EventManager::checkForListener(const std::string& eventType, Object& listener) {
    return std::ranges::any_of(_listeners[eventType], isFor(&listener));
}

bool EventManager::recordListener(const std::string& eventType, Object& listener, const std::string& function) {
    // Only the object is compared, so a second method name for the same object and type is refused
    // as well.
    if (checkForListener(eventType, listener)) {
        log::warn("Event Manager: Listener: {} is already in list for event: {}", listener.name, eventType);
        return false;
    }
    _listeners[eventType].push_back({listener, function});
    return true;
}

bool EventManager::removeEventListener(const std::string& eventType, Object& listener) {
    // Testing first keeps operator[] from adding an entry for an unknown type. A type whose last
    // listener goes stays known.
    return checkForEvent(eventType) && std::erase_if(_listeners[eventType], isFor(&listener)) > 0;
}

void EventManager::removeAllEventListeners(Object& listener) {
    for (auto& [type, entries] : _listeners) std::erase_if(entries, isFor(&listener));
}

bool EventManager::dispatchEvent(const CustomEvent& evt) {
    if (!checkForEvent(evt.type)) {
        if (allowWarningOutputs) log::warn("Event Manager: Event \"{}\" triggered has no listeners!", evt.type);
        return false;
    }
    // A copy, because a listener may register or remove others.
    const std::vector<EventListener> entries = _listeners[evt.type];
    if (allowDebugOutputs)
        log::debug("Event Manager: Event {} dispatched to {} {}", evt.type, entries.size(),
                   entries.size() == 1 ? "listener." : "listeners.");
    // Each listener is tested at its turn, so one that an earlier listener destroyed or switched
    // off is skipped.
    for (const auto& [listener, function] : entries)
        if (listener && listener->activeSelf()) send(*listener, function, evt);
    return false;
}

}  // namespace tarnwick
