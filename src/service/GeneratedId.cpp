/*
 * Draws 16 random bytes, overwrites the six bits that mark the kind of identifier, and writes the
 * bytes as hexadecimal text.
 */
#include "service/GeneratedId.hpp"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace qelmo {

std::string NewGeneratedId() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot be initialised");
    }
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Mark it as a random (version 4, RFC 4122 variant) identifier, as platform GUIDs are.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The dashes come before these bytes, after 8, 12, 16 and 20 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace qelmo
