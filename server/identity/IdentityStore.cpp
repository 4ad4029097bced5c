/*
 * Keeps identities and refresh tokens in the database, working in the caller's transaction and
 * leaving the commit to the caller. Account secrets and tokens are stored only as hashes, and a
 * uid is 16 random bytes written as 32 hex digits.
 */
#include "server/identity/IdentityStore.h"

#include "server/identity/Crypto.h"

namespace zuli::server::IdentityStore {

std::string CreateAnonymous(Transaction& tx, int64_t now) {
    std::string uid = RandomHex(16);
    tx.Execute("INSERT INTO identities (uid, provider, account, secret_hash, created_at) VALUES (?, 'anonymous', "
               "NULL, NULL, ?)",
               {uid, now});
    return uid;
}

// Signing in and signing up are one call: an account name not yet known is created with the secret
// given. A wrong secret writes nothing and returns an empty uid.
AccountSignIn SignInAccount(Transaction& tx, const std::string& account, const std::string& secret, int64_t now) {
    auto row = tx.QueryOne("SELECT uid, secret_hash FROM identities WHERE account = ?", {account});
    if (row) {
        if (!CheckSecret(secret, row->Text(1))) return {AccountResult::WrongSecret, {}};
        return {AccountResult::SignedIn, row->Text(0)};
    }
    std::string uid = RandomHex(16);
    tx.Execute("INSERT INTO identities (uid, provider, account, secret_hash, created_at) VALUES (?, 'account', ?, ?, ?)",
               {uid, account, HashSecret(secret), now});
    return {AccountResult::Created, uid};
}

std::string ProviderOf(Transaction& tx, const std::string& uid) {
    auto row = tx.QueryOne("SELECT provider FROM identities WHERE uid = ?", {uid});
    return row ? row->Text(0) : std::string();
}

// The caller gets the only clear copy of the token, as the table keeps just its hash.
std::string IssueRefreshToken(Transaction& tx, const std::string& uid, int64_t now) {
    std::string token = RandomHex(32);
    tx.Execute("INSERT INTO refresh_tokens (token_hash, uid, created_at, revoked) VALUES (?, ?, ?, 0)",
               {Sha256Hex(token), uid, now});
    return token;
}

// An unknown token and a used one both give an empty optional. The token stays spent only if the
// caller's transaction commits.
std::optional<std::string> UseRefreshToken(Transaction& tx, const std::string& token) {
    const std::string hash = Sha256Hex(token);
    // Used up in the one statement that finds it: two nodes given the same token at once
    // cannot both turn it into a session.
    auto row = tx.QueryOne("UPDATE refresh_tokens SET revoked = 1 WHERE token_hash = ? AND revoked = 0 RETURNING uid",
                           {hash});
    if (!row) return std::nullopt;
    return row->Text(0);
}

// True only when this call did the revoking; a second try finds no unrevoked row and returns
// false.
bool RevokeRefreshToken(Transaction& tx, const std::string& token) {
    return tx.Execute("UPDATE refresh_tokens SET revoked = 1 WHERE token_hash = ? AND revoked = 0",
                      {Sha256Hex(token)}) > 0;
}

}  // namespace zuli::server::IdentityStore
