#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/online/account/ResultBooking.h"
#include "game/run/RunWiring.h"

namespace engine {
class JobQueue;
}

namespace zuli::app {

// The user of a session as the game server has it: signs in, logs in, books the results kept
// from earlier sessions, loads the save; then each confirmed run is booked on the server and
// the save takes over the answer. Coins, best score, costumes and friends are the server's.
class ServerUser {
public:
    // What became of the last run's result.
    struct LastRun {
        bool done = false;    // answered, or given up
        bool booked = false;  // the server took it (otherwise it waits in the user data folder)
        int32_t spent = 0;    // coins the run spent on boosters and continues
        TavorneWebApi::StageResult_Response answer;  // the server's, when booked
    };

    ServerUser(std::filesystem::path userData, bool hasServer);

    // Runs the main thread's jobs (no frames: a run's frames stay those of its seed) until
    // the save is loaded or the server could not be reached; false when offline.
    bool Connect(engine::JobQueue& jobs, const TableManager& tables);
    // Without the sign-in and the wait: the account's tables and state (the start signs in
    // across frames and then calls LoginWith).
    void Prepare(const TableManager& tables);
    // The login with the ID token, the results kept from earlier sessions, the save's load;
    // done(logged in, save loaded) on the main thread when all have answered, however they ended.
    void LoginWith(const std::string& uid, const std::string& idToken,
                   std::function<void(bool loggedIn, bool saveLoaded)> done);
    bool signedIn() const { return loggedIn_; }
    const std::string& uid() const { return uid_; }

    RunUser user() const;
    // The run setup of this session: the tables, the save's balances and bonuses, the booking.
    RunSetup MakeRunSetup(const TableManager& tables);
    const LastRun& lastRun() const { return last_; }
    ResultBooking& booking() { return booking_; }

private:
    void SendResult(const StageResultData& result);

    std::filesystem::path userData_;
    bool hasServer_ = false;
    bool loggedIn_ = false;
    std::string uid_;
    const TableManager* tables_ = nullptr;
    ResultBooking booking_;
    LastRun last_;
};

}  // namespace zuli::app
