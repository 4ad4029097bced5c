#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zuli::server {

struct IdTokenClaims {
    std::string uid;
    std::string provider;  // "anonymous" or "account"
    int64_t iat = 0;
    int64_t exp = 0;
};

// Signs and checks ID tokens with an Ed25519 key: "<header>.<claims>.<signature>", each
// base64url, the header {"alg":"EdDSA","typ":"JWT"}.
class TokenSigner {
public:
    // The key in the PEM file; when the file does not exist it is generated and written with
    // mode 0600. Throws std::runtime_error when the file cannot be read or written.
    static std::unique_ptr<TokenSigner> LoadOrCreate(const std::filesystem::path& keyFile);
    // A key that lives only in memory (tests, the in-process server's throwaway keys).
    static std::unique_ptr<TokenSigner> Generate();
    ~TokenSigner();

    std::string Sign(const IdTokenClaims& claims) const;
    // The claims of a token whose signature is ours and that is valid at `now`; nothing for
    // a forged, malformed, expired or not-yet-valid token.
    std::optional<IdTokenClaims> Verify(const std::string& token, int64_t now) const;

private:
    struct Key;
    explicit TokenSigner(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

}  // namespace zuli::server
