/*
 * Gives each tracked object a slot in a shared generation table and raises that slot's generation
 * at death, so old handles stay null even after the slot is reused.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

namespace tarnwick {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(0);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    ++generations_[slot_];
    freeSlots.push_back(slot_);
}

void Tracked::throwNullReference() {
    throw std::logic_error("a null reference was used");
}

}  // namespace tarnwick
