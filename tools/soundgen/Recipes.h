#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// One clip the game ships: its file name, the content folder of its channel and how it is made.
struct Recipe {
    const char* file;
    const char* folder;  // "Sound", "Sound_bgm" or "Sound_voice"
    Track (*make)();
};

const std::vector<Recipe>& Recipes();

// The two music loops.
Track LobbyMusic();
Track IngameMusic();

}  // namespace soundgen
