// libFuzzer's entry points. TARNWICK_FUZZ_TARGET in the environment names the target.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fuzz/targets.h"

// Provided by libFuzzer: its built-in mutation, which works on plain bytes and returns the new
// size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace tarnwick::fuzz {
namespace {

const Target& chosenTarget() {
    const char* name = std::getenv("TARNWICK_FUZZ_TARGET");
    // An unset variable is looked up as an empty name, because a string_view must not be built
    // from a null pointer.
    const auto found = std::ranges::find(targets, name ? name : "", &Target::name);
    if (found != targets.end()) return *found;
    fmt::print(stderr, "TARNWICK_FUZZ_TARGET must be level, configuration or store\n");
    std::exit(2);
}

constexpr const char* awkwardValues[]{"",
                                      "0",
                                      "1",
                                      "-1",
                                      "2",
                                      "7",
                                      "105",
                                      "106",
                                      "999",
                                      "1001",
                                      "1e38",
                                      "-1e38",
                                      "nan",
                                      "0_0",
                                      "1_9",
                                      "2147483647",
                                      "-2147483648",
                                      "2147483647_2147483647",
                                      "-5_-5",
                                      "0X",
                                      "-1X",
                                      "true",
                                      "1_1_1_1_1_1_1_1_1",
                                      "0000-01-01T00:00:00Z",
                                      "9999-12-31T23:59:59Z"};

// Every input is XML, and a run of the game is slow, so most changes go inside the quotes and leave the form whole.
void changeOneValue(std::string& text, std::minstd_rand& dice) {
    // Collects where each quoted value begins, just past the =" that opens it. Values of
    // attributes whose name ends in "key" are left out, so an entry keeps its key and only what is
    // stored under it changes.
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2))
        if (!std::string_view(text).substr(0, at).ends_with("key")) starts.push_back(at + 2);
    if (starts.empty()) return;
    const std::size_t start = starts[dice() % starts.size()];
    // When the closing quote is missing, find() gives npos and the value runs to the end of the
    // text.
    const std::size_t length = std::min(text.find('"', start), text.size()) - start;
    const char digit = static_cast<char>('0' + dice() % 10);
    // An empty value has to take this branch, since the last one divides by the length. Otherwise
    // a quarter of the changes put in an awkward value, a fifth of the rest overwrite the whole
    // value with one repeated digit, and the others alter a single character: "105" may become
    // "777" or "175".
    if (length == 0 || dice() % 4 == 0)
        text.replace(start, length, awkwardValues[dice() % std::size(awkwardValues)]);
    else if (dice() % 5 == 0)
        text.replace(start, length, length, digit);
    else
        text[start + dice() % length] = digit;
}

}  // namespace
}  // namespace tarnwick::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the environment is read once, at the first input, and a wrong name ends the
    // process there.
    static const tarnwick::fuzz::Target& target = tarnwick::fuzz::chosenTarget();
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand dice(seed);
    // A quarter of the calls go to the byte-level mutation, so that broken XML is tried as well.
    if (dice() % 4 == 0) return LLVMFuzzerMutate(data, size, room);
    std::string text(data, data + size);
    // Makes one to four changes. Each searches the text anew, because the one before may have
    // shifted the positions.
    for (auto changes = 1 + dice() % 4; changes > 0; --changes) tarnwick::fuzz::changeOneValue(text, dice);
    // The text may have outgrown the buffer; copy() writes at most `room` bytes and returns how
    // many it wrote.
    return text.copy(reinterpret_cast<char*>(data), room);
}
