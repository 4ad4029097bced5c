#pragma once

namespace zuli {

// Silences the game while an advertisement plays, from any thread (the service's events call
// it). The audio device's own mute is used, not the sound manager's: that one saves the
// volumes, and an ad that never reports its close (a crash mid-ad) must not leave the player's
// saved sound off for good. Opens and closes are counted, so overlapping ads unmute once.
class AdSound {
public:
    static void Mute(bool mute);
    // Forgets every open ad and lifts the mute at once (the service's end, and tests).
    static void Reset();
};

}  // namespace zuli
