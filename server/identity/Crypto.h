#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuli::server {

// Cryptographically random bytes (OpenSSL), as lower-case hex.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(std::string_view data);
std::string Base64UrlEncode(std::string_view data);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// A salted, slow hash of an account secret: "pbkdf2-sha256$<iterations>$<salt>$<hash>".
std::string HashSecret(std::string_view secret);
bool CheckSecret(std::string_view secret, std::string_view stored);

// Compares two texts in time that does not depend on where they differ.
bool SameText(std::string_view a, std::string_view b);

}  // namespace zuli::server
