#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace tarnwick {

// What the preferences hold, as they are kept in memory and stored: each key's number or text.
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

}  // namespace tarnwick
