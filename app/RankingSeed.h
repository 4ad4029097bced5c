#pragma once

#include <string>

namespace zuli::app {

// Fills this week's world ranking of a game server with `players` new users' results, through
// the server's own paths (anonymous sign-in, login, a run's result each), and gives the
// signed-in user (`session`) a result of its own. Nothing when the week already holds that many.
// False with the reason in error.
bool SeedRanking(const std::string& url, const std::string& session, int players, std::string* error);

}  // namespace zuli::app
