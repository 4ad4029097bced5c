/*
 * Keeps one generated account in a file and hands it out as a credential. Authenticate does its
 * work on the worker: it reads the file, makes and stores a new account if no usable one is found,
 * then sets the flag that SignOut clears.
 */
#include "services/auth/LocalPlatformAccount.h"

#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/auth/SecretFile.h"

namespace zuli::services {

namespace {

// Gives two digits per byte, so 8 bytes make 16 characters; a value of 0xA7 becomes "a7".
std::string RandomHex(int bytes) {
    std::random_device device;  // the system's entropy source
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        const unsigned value = device() & 0xFF;
        text.push_back(kDigits[value >> 4]);
        text.push_back(kDigits[value & 0xF]);
    }
    return text;
}

}  // namespace

LocalPlatformAccount::LocalPlatformAccount(std::filesystem::path accountFile) : file_(std::move(accountFile)) {}

// Stopped first, because posted tasks use the members through this.
LocalPlatformAccount::~LocalPlatformAccount() { worker_.Shutdown(); }

void LocalPlatformAccount::Authenticate(Done done) {
    worker_.Post([this, done = std::move(done)] {
        AuthCredential credential{"account", "", ""};
        if (auto text = SecretFile::Read(file_)) {
            // With exceptions off, text that does not parse gives a discarded value, for which
            // is_object is false.
            auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_object() && json.value("account", "").size() > 0 && json.value("secret", "").size() >= 8) {
                credential.account = json["account"].get<std::string>();
                credential.secret = json["secret"].get<std::string>();
            }
        }
        if (credential.account.empty()) {
            // A broken file is replaced: the server knows this machine's account only by it.
            credential.account = "desktop-" + RandomHex(8);
            credential.secret = RandomHex(32);
            std::string error;
            const nlohmann::json json = {{"account", credential.account}, {"secret", credential.secret}};
            // Stored before it is handed out, as an account that was not kept could not be
            // presented again after a restart. On failure the flag stays as it was.
            if (!SecretFile::Write(file_, json.dump(), &error)) {
                if (done) done(false, {}, "the platform account could not be kept: " + error);
                return;
            }
        }
        {
            // The lock ends before done runs, so the callback may call IsAuthenticated or SignOut.
            std::lock_guard lock(mutex_);
            authenticated_ = true;
        }
        if (done) done(true, credential, "");
    });
}

void LocalPlatformAccount::SignOut() {
    std::lock_guard lock(mutex_);
    authenticated_ = false;
}

bool LocalPlatformAccount::IsAuthenticated() const {
    std::lock_guard lock(mutex_);
    return authenticated_;
}

}  // namespace zuli::services
