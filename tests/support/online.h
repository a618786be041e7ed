#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/host/runtime.h"
#include "platform/net/http_client.h"
#include "platform/render/picture_decoding.h"
#include "platform/storage/preferences.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace tarnwick {

using Texts = std::vector<std::string>;

// Steps until every request has been answered, and every picture that came decoded and handed over, which takes real
// time.
inline void finishRequests(Driver& game) {
    for (game.step(); game.runtime().http->busy() || picturesBeingDecoded() > 0; game.step())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

inline Texts targetsOf(const LoopbackServer& server) {
    Texts targets;
    for (const auto& request : server.requests()) targets.push_back(request.target);
    return targets;
}

// A picture of one pixel.
inline std::string tinyPng() {
    constexpr char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x30\x98\xf0\x00"
        "\x00\x02\x94\x01\xa1\xdf\xd4\xe2\x32\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    return {bytes, sizeof bytes - 1};
}

}  // namespace tarnwick
