#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace zuli {

// The channel a sound plays on, as the sound table numbers them.
enum class SoundType : int32_t { SE = 1, BGM = 2, Voice = 3 };

inline engine::AudioGroup AudioGroupOf(SoundType type) {
    switch (type) {
        case SoundType::BGM: return engine::AudioGroup::Music;
        case SoundType::Voice: return engine::AudioGroup::Voice;
        default: return engine::AudioGroup::Effect;
    }
}

}  // namespace zuli
