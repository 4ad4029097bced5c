/*
 * Holds one user's balances in memory and books run results into them. MakeRunSetup wires a run so
 * that its result comes back to Book, which passes the new balances on through UpdateRunUser.
 */
#include "app/LocalUser.h"

#include <algorithm>

#include "game/online/analytics/AnalyticsManager.h"
#include "game/run/GameScreen.h"

namespace zuli::app {

LocalUser::LocalUser() {
    user_.uid = "local";
    user_.coin = kWelcomeCoins;
}

// With 1000 coins, 50 earned and 1200 spent, the sum is -150 and the balance becomes 0.
void LocalUser::Book(const StageResultData& result) {
    // Never below zero, as the server never lets a balance go negative.
    user_.coin = std::max<int64_t>(0, user_.coin + result.result_coin - result.consume_coin);
    user_.highScore = std::max(user_.highScore, result.score);
    UpdateRunUser(user_);
}

RunSetup LocalUser::MakeRunSetup(const TableManager& tables) {
    RunSetup setup;
    setup.tables = &tables;
    setup.user = user_;
    // The callback captures this object, so it must outlive every setup made here.
    setup.sendResult = [this](const StageResultData& result) {
        Book(result);
        if (GameScreen* screen = GameScreen::Instance()) screen->ExitBattleResult();
    };
    setup.analytics = [](std::string_view event, std::span<const AnalyticsParameter> parameters) {
        AnalyticsManager::Log(event, parameters);
    };
    return setup;
}

}  // namespace zuli::app
