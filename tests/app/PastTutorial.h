#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace zuli::app {

// Starts the user whose data is in userData with this "Tutorial" progress saved, as a player
// who has played that far before this start.
inline void StartAtTutorial(const std::string& userData, int progress) {
    std::filesystem::create_directories(userData);
    std::ofstream(std::filesystem::path(userData) / "prefs.json")
        << R"({"float": {}, "int": {"Tutorial": )" << progress << R"(}, "string": {}, "version": 1})";
}

// Past the whole tutorial ("Tutorial" = 9). With it still ahead the lobby would lead its steps
// instead, hold the back key and keep the attendance calendar shut; the tutorial's own tests
// cover that lobby.
inline void StartPastTutorial(const std::string& userData) { StartAtTutorial(userData, 9); }

}  // namespace zuli::app
