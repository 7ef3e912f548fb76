/*
 * Makes and checks password hashes through libsodium, which each function initialises first
 * because repeated calls to sodium_init are harmless.
 */
#include "service/PasswordHash.hpp"

#include <sodium.h>

#include <stdexcept>

namespace qelmo {

PasswordHashCost PasswordHashCost::Interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost PasswordHashCost::Minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::string HashPassword(std::string_view password, PasswordHashCost cost) {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot be initialised");
    }
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), cost.opsLimit, cost.memLimit) !=
        0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    // libsodium ends the text with a zero, so the array converts to a string of the right length.
    return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot be initialised");
    }
    // STRBYTES counts the closing zero, so a hash text is at most STRBYTES - 1 characters long.
    if (hash.size() >= crypto_pwhash_STRBYTES) {
        return false; // not a hash this service made
    }
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace qelmo
