/*
 * Turns mute requests into main-thread jobs that count the ads playing and mute the audio device
 * while that count is above zero.
 */
#include "game/online/ads/AdSound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "game/frame/utilities/MainThreadQueue.h"

namespace zuli {

namespace {
int g_playing = 0;  // game thread only
}

void AdSound::Mute(bool mute) {
    MainThreadQueue::AddJob([mute] {
        // Open, open, close leaves 1, still muted; a surplus close stays at 0.
        g_playing = mute ? g_playing + 1 : (g_playing > 0 ? g_playing - 1 : 0);
        engine::Engine* e = engine::Engine::Current();
        if (e && e->audio()) e->audio()->SetMute(g_playing > 0);
    });
}

void AdSound::Reset() {
    g_playing = 0;
    engine::Engine* e = engine::Engine::Current();
    if (e && e->audio()) e->audio()->SetMute(false);
}

}  // namespace zuli
