#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace zuli::app {

// Starts the user whose data is in userData past the whole tutorial ("Tutorial" = 9), as one who
// has played it. With it still ahead the lobby would lead its steps instead, hold the back key
// and keep the attendance calendar shut; the tutorial's own tests cover that lobby.
inline void StartPastTutorial(const std::string& userData) {
    std::filesystem::create_directories(userData);
    std::ofstream(std::filesystem::path(userData) / "prefs.json")
        << R"({"float": {}, "int": {"Tutorial": 9}, "string": {}, "version": 1})";
}

}  // namespace zuli::app
