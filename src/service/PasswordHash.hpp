// Salted one-way password hashes (Argon2id). The salt and the cost parameters travel inside
// the hash text, so one text column holds everything needed to check a password later,
// whatever cost it was made with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qelmo {

struct PasswordHashCost {
    unsigned long long opsLimit;
    std::size_t memLimit; // bytes

    /// The cost for the game: libsodium's interactive limits.
    static PasswordHashCost Interactive();
    /// The smallest cost libsodium allows; for tests, where the hash's strength is moot.
    static PasswordHashCost Minimum();
};

/// Throws std::runtime_error when the hash cannot be made (out of memory).
std::string HashPassword(std::string_view password, PasswordHashCost cost);

bool VerifyPassword(const std::string& hash, std::string_view password);

} // namespace qelmo
