/*
 * Wraps OpenSSL's random bytes, SHA-256 and PBKDF2, giving their results as lower-case hex, and
 * adds unpadded base64url and the hashing and checking of account secrets. A failure inside
 * OpenSSL throws, while malformed text passed to Base64UrlDecode or CheckSecret gives an empty
 * optional or false.
 */
#include "server/identity/Crypto.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zuli::server {

namespace {

std::string Hex(const unsigned char* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// Written into each new hash, and CheckSecret uses the count it finds there, so changing this
// leaves older hashes checkable.
constexpr int kIterations = 20000;

// The salt goes in as the text it is stored as, not decoded from hex, so hashing and checking must
// both pass the same characters. The 32 bytes derived become 64 hex digits.
std::string Pbkdf2(std::string_view secret, std::string_view salt, int iterations) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return Hex(out, sizeof out);
}

}  // namespace

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return Hex(buffer.data(), bytes);
}

std::string Sha256Hex(std::string_view data) {
    // Fetched once: OpenSSL 3 looks an implicit EVP_sha256() up under a lock on every call,
    // and every request hashes its session key.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!sha256 || EVP_Digest(data.data(), data.size(), digest, &size, sha256, nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, size);
}

// Three bytes become four characters; a remainder of one byte gives two characters and of two
// bytes three, with no '=' added. "M" is 0x4D, whose bits split into 19 and 16, giving "TQ".
std::string Base64UrlEncode(std::string_view data) {
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    size_t i = 0;
    while (i + 2 < data.size()) {
        // Without the uint8_t casts a byte from 0x80 up could be sign-extended and spoil its
        // neighbours' bits.
        uint32_t v = (uint8_t(data[i]) << 16) | (uint8_t(data[i + 1]) << 8) | uint8_t(data[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
        i += 3;
    }
    if (i + 1 == data.size()) {
        uint32_t v = uint8_t(data[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
    } else if (i + 2 == data.size()) {
        uint32_t v = (uint8_t(data[i]) << 16) | (uint8_t(data[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '-') return 62;
        if (c == '_') return 63;
        return -1;
    };
    // One character beyond a multiple of four carries only 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v = value(c);
        if (v < 0) return std::nullopt;
        buffer = (buffer << 6) | uint32_t(v);
        bits += 6;
        // For "TQ" the buffer holds 12 bits, 19 * 64 + 16 = 1232; shifted right by 4 that is 77,
        // "M", and the 4 bits left over are dropped.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

// The salt is fresh on each call, so the same secret hashes differently every time and can only be
// compared through CheckSecret.
std::string HashSecret(std::string_view secret) {
    std::string salt = RandomHex(16);
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + salt + "$" + Pbkdf2(secret, salt, kIterations);
}

bool CheckSecret(std::string_view secret, std::string_view stored) {
    // pbkdf2-sha256$<iterations>$<salt>$<hash>
    auto a = stored.find('$');
    // A missing '$' carries npos through to c, so the one test below covers all three separators.
    auto b = a == std::string_view::npos ? a : stored.find('$', a + 1);
    auto c = b == std::string_view::npos ? b : stored.find('$', b + 1);
    if (c == std::string_view::npos || stored.substr(0, a) != "pbkdf2-sha256") return false;
    int iterations = 0;
    // std::stoi throws when there are no digits or the number does not fit an int; both count as a
    // failed check.
    try {
        iterations = std::stoi(std::string(stored.substr(a + 1, b - a - 1)));
    } catch (const std::exception&) {
        return false;
    }
    if (iterations < 1) return false;
    return SameText(Pbkdf2(secret, stored.substr(b + 1, c - b - 1), iterations), stored.substr(c + 1));
}

bool SameText(std::string_view a, std::string_view b) {
    // The lengths must match first, since CRYPTO_memcmp reads a.size() bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace zuli::server
