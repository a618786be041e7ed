#pragma once

#include <span>
#include <string_view>

#include "shell/screens/click_dispatch.h"

// The tables that say what each clickable object does. Any button may carry any name; they are grouped by screen only
// to be found easily.
namespace tarnwick::click {

struct Row {
    std::string_view name;
    void (*action)(onMouseDownFun& button);
};

// These work even while the quit board or a social popup is up.
std::span<const Row> exitRows();
std::span<const Row> titleRows();
std::span<const Row> mapRows();
std::span<const Row> levelRows();
std::span<const Row> resultRows();

// Ends an action whose target is not in this scene.
struct TargetAbsent {};

// Of a Ref, or of a handle that reads like one.
template <class Handle>
auto& need(const Handle& target) {
    if (!target) throw TargetAbsent{};
    return *target;
}

// The action that is one call on one instance.
template <auto& instance, auto method>
void call(onMouseDownFun& /*button*/) {
    (need(instance).*method)();
}

void hideFriendsStrip();
void showInterstitial();
// The social buttons have no network to reach. All they do is make sure that the hub exists.
void wakeSocialHub(onMouseDownFun& button);

}  // namespace tarnwick::click
