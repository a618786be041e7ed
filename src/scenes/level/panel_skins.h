#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace tarnwick {

// The looks of the tiles, the blockers and the frame, for square or for hexagonal cells.
class PanelSkins {
public:
    explicit PanelSkins(bool hexagonal) : hexagonal_(hexagonal) {}

    Template tile(const std::string& shade) const;
    Template single(const std::string& art) const;
    // One look for each number of hits left.
    std::vector<Template> stages(const std::string& art, int count, const std::string& tag = {}) const;
    // One look for each pair.
    std::vector<Template> portals(const std::string& end) const;
    Template border() const;

private:
    std::string shape() const { return hexagonal_ ? "hex" : "square"; }
    Template shaped(const std::string& art, const std::string& tag) const;

    bool hexagonal_;
};

}  // namespace tarnwick
