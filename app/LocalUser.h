#pragma once

#include <cstdint>

#include "game/run/RunWiring.h"

namespace zuli::app {

// The user's balances until the user save of the game server takes over: a new user's welcome
// coins, and each confirmed run booked the way the server books it (coins earned minus coins
// spent, the best score kept).
class LocalUser {
public:
    static constexpr int64_t kWelcomeCoins = 1000;

    LocalUser();
    const RunUser& user() const { return user_; }
    // Books a confirmed run and hands the new balances to the next run.
    void Book(const StageResultData& result);
    // The run setup of this session: the tables, these balances, the result booked here.
    RunSetup MakeRunSetup(const TableManager& tables);

private:
    RunUser user_;
};

}  // namespace zuli::app
