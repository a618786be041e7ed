/*
 * Keeps an int array as a text preference. Storing packs the elements into bytes and encodes them
 * as Base64; reading reverses this, and checks the length and the kind before it takes any
 * element.
 */
#include <cstdint>

#include "platform/log.h"
#include "platform/storage/preferences.h"

// The stored text is the Base64 of one byte that tells the kind of element, then four bytes an element, the least
// significant first.
namespace tarnwick {
namespace {

constexpr char int32Kind = 1;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bits gather in `held` until there are six for a letter. The lone byte 1, which is an empty
// array, gives A, then its last two bits padded to 010000, which is Q: "AQ==".
std::string toBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t held = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        held = held << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += alphabet[held >> (bits - 6) & 63];
    }
    if (bits > 0) text += alphabet[held << (6 - bits) & 63];
    // Rounds the length up to a multiple of four: 7 letters become 8.
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

// Empty when the text is not Base64.
std::string fromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t held = 0;
    int bits = 0;
    // For text that is empty or all padding the search gives npos, and npos + 1 is 0, so nothing
    // is decoded.
    for (const char letter : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = alphabet.find(letter);
        if (value == std::string_view::npos) return {};
        held = held << 6 | static_cast<std::uint32_t>(value);
        for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(held >> (bits - 8));
    }
    // Bits left over, fewer than eight, are the encoder's padding and are dropped.
    return bytes;
}

}  // namespace

std::vector<int> Preferences::getIntArray(std::string_view key) const {
    if (!hasKey(key)) return {};
    const std::string bytes = fromBase64(getString(key));
    // One kind byte and four for each element leave a remainder of 1. Text that failed to decode
    // has size 0 and stops here too, so front() below has a byte to read.
    if (bytes.size() % 4 != 1) {
        log::error("Corrupt preference file for {}", key);
        return {};
    }
    if (bytes.front() != int32Kind) {
        log::error("{} is not a Int32 array", key);
        return {};
    }
    std::vector<int> values;
    for (std::size_t first = 1; first < bytes.size(); first += 4) {
        std::uint32_t value = 0;
        // Goes from the highest byte down: 44, 1, 0, 0 gives 1 * 256 + 44 = 300.
        for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<unsigned char>(bytes[first + byte]);
        values.push_back(static_cast<int>(value));
    }
    return values;
}

// The default stands in only for an absent key; a corrupt array still reads as empty.
std::vector<int> Preferences::getIntArray(std::string_view key, int defaultValue, std::size_t defaultSize) const {
    return hasKey(key) ? getIntArray(key) : std::vector<int>(defaultSize, defaultValue);
}

void Preferences::setIntArray(std::string_view key, const std::vector<int>& values) {
    std::string bytes{int32Kind};
    for (const int value : values)
        for (int byte = 0; byte < 4; ++byte) bytes += static_cast<char>(value >> 8 * byte);
    setString(key, toBase64(bytes));
}

}  // namespace tarnwick
