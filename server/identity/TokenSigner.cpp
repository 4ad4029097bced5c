/*
 * Keeps one Ed25519 key and uses it both to sign ID tokens and to check them. The key comes from
 * LoadOrCreate, which keeps it in a PEM file across restarts, or from Generate, which holds it in
 * memory; either way it is fixed for the signer's life. Sign joins the encoded header and claims
 * and signs those exact bytes. Verify checks the shape and the signature first and reads the
 * claims only after that, so unsigned JSON is never parsed.
 */
#include "server/identity/TokenSigner.h"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "server/identity/Crypto.h"

namespace zuli::server {

// Owns the OpenSSL key, so a load or generation that throws halfway still releases it.
// EVP_PKEY_free accepts null, which covers a Key that was never filled.
struct TokenSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

// Encoded once and shared by Sign and Verify, so the header check is a plain byte comparison.
const std::string kHeader = Base64UrlEncode(R"({"alg":"EdDSA","typ":"JWT"})");
constexpr int64_t kClockSkew = 60;  // seconds a token's iat may lie ahead of our clock

// The caller owns the returned key. The context is freed before the throw so that a failure leaks
// nothing.
EVP_PKEY* NewKey() {
    EVP_PKEY* pkey = nullptr;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (!ctx || EVP_PKEY_keygen_init(ctx) != 1 || EVP_PKEY_keygen(ctx, &pkey) != 1) pkey = nullptr;
    EVP_PKEY_CTX_free(ctx);
    if (!pkey) throw std::runtime_error("cannot generate an Ed25519 key");
    return pkey;
}

}  // namespace

TokenSigner::TokenSigner(std::unique_ptr<Key> key) : key_(std::move(key)) {}
// Defined here because unique_ptr needs the complete Key type to destroy it, and the header only
// declares Key.
TokenSigner::~TokenSigner() = default;

std::unique_ptr<TokenSigner> TokenSigner::Generate() {
    auto key = std::make_unique<Key>();
    key->pkey = NewKey();
    return std::unique_ptr<TokenSigner>(new TokenSigner(std::move(key)));
}

// An existing file that holds no Ed25519 key is an error and is never overwritten: a new key would
// invalidate every token signed with the old one.
std::unique_ptr<TokenSigner> TokenSigner::LoadOrCreate(const std::filesystem::path& keyFile) {
    auto key = std::make_unique<Key>();
    if (FILE* f = std::fopen(keyFile.c_str(), "rb")) {
        key->pkey = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
        std::fclose(f);
        if (!key->pkey || EVP_PKEY_id(key->pkey) != EVP_PKEY_ED25519)
            throw std::runtime_error("the signing key " + keyFile.string() + " is not an Ed25519 PEM private key");
        return std::unique_ptr<TokenSigner>(new TokenSigner(std::move(key)));
    }
    key->pkey = NewKey();
    // Created 0600 from the start, so the key is never readable by others, not even briefly.
    int fd = ::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // O_EXCL makes the open fail if the file has appeared meanwhile, so two servers starting
    // together cannot both write a key.
    if (fd < 0) throw std::runtime_error("cannot create the signing key " + keyFile.string());
    FILE* f = ::fdopen(fd, "wb");
    bool ok = f && PEM_write_PrivateKey(f, key->pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // The order matters: fflush hands the buffered PEM to the kernel, then fsync puts it on disk.
    // The earlier result is tested last and so still counts.
    ok = f && std::fflush(f) == 0 && ::fsync(fd) == 0 && ok;
    // Once fdopen succeeds the stream owns fd and fclose closes it; otherwise fd must be closed
    // directly.
    if (f) std::fclose(f); else ::close(fd);
    if (!ok) {
        // A half-written file left behind would make the next start fail as an invalid key.
        std::filesystem::remove(keyFile);
        throw std::runtime_error("cannot write the signing key " + keyFile.string());
    }
    return std::unique_ptr<TokenSigner>(new TokenSigner(std::move(key)));
}

std::string TokenSigner::Sign(const IdTokenClaims& claims) const {
    nlohmann::ordered_json body = {{"uid", claims.uid}, {"provider", claims.provider}, {"iat", claims.iat},
                                   {"exp", claims.exp}};
    std::string signingInput = kHeader + "." + Base64UrlEncode(body.dump());
    unsigned char signature[64];
    size_t size = sizeof signature;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 takes no separate digest, hence the null digest argument, and signs the whole
    // message in one call.
    bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_->pkey) == 1 &&
              EVP_DigestSign(ctx, signature, &size, reinterpret_cast<const unsigned char*>(signingInput.data()),
                             signingInput.size()) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) throw std::runtime_error("cannot sign an ID token");
    return signingInput + "." + Base64UrlEncode(std::string_view(reinterpret_cast<char*>(signature), size));
}

std::optional<IdTokenClaims> TokenSigner::Verify(const std::string& token, int64_t now) const {
    auto first = token.find('.');
    // Without the npos test, first + 1 would wrap to 0 and the search would start over.
    auto second = first == std::string::npos ? first : token.find('.', first + 1);
    // Demanding our exact header means the token cannot choose its own algorithm.
    if (second == std::string::npos || token.substr(0, first) != kHeader) return std::nullopt;
    auto signature = Base64UrlDecode(std::string_view(token).substr(second + 1));
    auto payload = Base64UrlDecode(std::string_view(token).substr(first + 1, second - first - 1));
    if (!signature || !payload || signature->size() != 64) return std::nullopt;

    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // `second` is the length of "<header>.<claims>", so the signature is checked over the bytes as
    // received, not over a re-encoded copy.
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key_->pkey) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                               reinterpret_cast<const unsigned char*>(token.data()), second) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return std::nullopt;

    // With exceptions turned off, bad JSON gives a discarded value, which is not an object. The
    // try below handles missing fields and wrong types.
    auto json = nlohmann::json::parse(*payload, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    IdTokenClaims claims;
    try {
        claims.uid = json.at("uid").get<std::string>();
        claims.provider = json.at("provider").get<std::string>();
        claims.iat = json.at("iat").get<int64_t>();
        claims.exp = json.at("exp").get<int64_t>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    // At now = 1000 a token with exp 1000 is already expired and one with exp 1001 is valid; an
    // iat of 1060 passes and 1061 does not.
    if (claims.uid.empty() || now >= claims.exp || claims.iat > now + kClockSkew) return std::nullopt;
    return claims;
}

}  // namespace zuli::server
