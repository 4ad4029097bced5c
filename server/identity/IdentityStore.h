#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server {

// The sign-in service's records: identities and refresh tokens (both by hash only).
namespace IdentityStore {
// A new anonymous identity; its uid.
std::string CreateAnonymous(Transaction& tx, int64_t now);

enum class AccountResult { Created, SignedIn, WrongSecret };
struct AccountSignIn {
    AccountResult result = AccountResult::WrongSecret;
    std::string uid;
};
// The account's identity, created at its first sign-in with the given secret.
AccountSignIn SignInAccount(Transaction& tx, const std::string& account, const std::string& secret, int64_t now);

std::string ProviderOf(Transaction& tx, const std::string& uid);

// A fresh refresh token for the uid.
std::string IssueRefreshToken(Transaction& tx, const std::string& uid, int64_t now);
// Takes a live refresh token (it is used up); its uid.
std::optional<std::string> UseRefreshToken(Transaction& tx, const std::string& token);
// Revokes the token; true when it was live.
bool RevokeRefreshToken(Transaction& tx, const std::string& token);
}  // namespace IdentityStore

}  // namespace zuli::server
