/*
 * Builds the game's sound clips and lists them, together with the two music loops, in one table
 * that pairs a file name and folder with the function that makes the clip. A clip starts as a
 * Track of a given length, gets one or more layers added by Render, and ends with Normalise, so
 * the gains inside a recipe set the balance between layers and not the final level. Noise seeds
 * are fixed numbers, so calling a recipe again gives the same samples.
 */
#include "tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

// Bright, short and a little bubbly: the game is set under the sea.

Track Blip(float length, float fromHz, float toHz, Wave wave, float gain) {
    Track t(length, false);
    // With decay 12 a 0.05 s click is still at about 55% when it runs out (exp(-0.6)), so Render's
    // closing fade has to bring it down. Equal fromHz and toHz give a steady pitch, as in Tick.
    Render(t, {.wave = wave, .length = length, .startHz = fromHz, .endHz = toHz, .gain = gain, .attack = 0.002f,
               .decay = 12, .lowpass = 6000});
    t.Normalise(0.7f);
    return t;
}

// Starts one note every step seconds and lets each sound for ring seconds; where ring is longer
// than step, neighbouring notes overlap.
Track Arpeggio(std::initializer_list<int> notes, float step, float ring, Wave wave, float echo) {
    // GetItem's five notes need 5 * 0.045 + 0.25 = 0.475 s. The last note ends one step before
    // that, at 0.43 s.
    Track t(step * static_cast<float>(notes.size()) + ring, false);
    float at = 0;
    for (int n : notes) {
        Render(t, {.wave = wave, .start = at, .length = ring, .startHz = Hz(n), .gain = 0.4f, .attack = 0.003f,
                   .decay = 5, .lowpass = 7000, .harmonic = 0.3f});
        at += step;
    }
    // The echo repeats what is already in the track, so it follows the notes, and it can raise the
    // peak, so it precedes Normalise. Repeats that reach past the end are dropped, as this track
    // does not wrap.
    if (echo > 0) t.Echo(0.09f, echo, 3);
    t.Normalise(0.75f);
    return t;
}

// Adds one rising sine to t and leaves the level alone, so a caller can layer several bubbles
// before normalising. Size 0.4 gives a base of 680 Hz, give or take 40, that rises to 2.6 times
// itself in 0.092 s; a larger size sounds lower and longer.
Track Bubble(Track& t, float at, float size, uint32_t seed) {
    Noise n(seed);
    const float base = 380 + 500 * (1 - size) + n.Range(-40, 40);
    Render(t, {.wave = Wave::Sine, .start = at, .length = 0.06f + 0.08f * size, .startHz = base,
               .endHz = base * 2.6f, .gain = 0.5f, .attack = 0.002f, .decay = 18});
    return t;
}

// Layers two noises that differ in cut-off and in the time they take to swell. At 0.5 s the fromHz
// layer is full at 0.175 s and the toHz layer at 0.25 s, so the tone shifts towards toHz. Separate
// seeds keep the layers from being the same noise twice, and startHz has no effect on noise.
Track Whoosh(float length, float fromHz, float toHz, uint32_t seed) {
    Track t(length, false);
    Render(t, {.wave = Wave::Noise, .length = length, .startHz = 1, .gain = 0.6f, .attack = length * 0.35f,
               .lowpass = fromHz, .seed = seed});
    Render(t, {.wave = Wave::Noise, .length = length, .startHz = 1, .gain = 0.4f, .attack = length * 0.5f,
               .lowpass = toHz, .seed = seed + 1});
    t.Normalise(0.6f);
    return t;
}

Track Click() { return Blip(0.05f, 2200, 1400, Wave::Square, 0.4f); }
Track ButtonDefault() { return Blip(0.07f, 1200, 1500, Wave::Triangle, 0.5f); }
Track ButtonClose() { return Blip(0.1f, 900, 450, Wave::Triangle, 0.5f); }
Track ButtonConfirm() { return Arpeggio({76, 83}, 0.05f, 0.1f, Wave::Triangle, 0); }
Track TalkPop() {
    Track t(0.12f, false);
    Bubble(t, 0, 0.4f, 3);
    t.Normalise(0.7f);
    return t;
}

Track MoveUp() {
    Track t(0.2f, false);
    Bubble(t, 0, 0.6f, 11);
    // The smaller bubble starts higher, near 730 Hz against 580, and enters while the first, 0.108
    // s long, still sounds.
    Bubble(t, 0.06f, 0.3f, 12);
    t.Normalise(0.55f);
    return t;
}

Track GetCoin() {
    Track t(0.3f, false);
    // Two notes end to end: 83 (about 988 Hz) for 0.06 s, then 88 (about 1319 Hz) for the rest of
    // the 0.3 s.
    Render(t, {.wave = Wave::Square, .length = 0.06f, .startHz = Hz(83), .gain = 0.35f, .attack = 0.001f,
               .decay = 8, .lowpass = 8000, .duty = 0.25f});
    Render(t, {.wave = Wave::Square, .start = 0.06f, .length = 0.24f, .startHz = Hz(88), .gain = 0.35f,
               .attack = 0.001f, .decay = 10, .lowpass = 8000, .duty = 0.25f});
    t.Normalise(0.6f);
    return t;
}

Track GetItem() { return Arpeggio({72, 76, 79, 84, 88}, 0.045f, 0.25f, Wave::Triangle, 0.3f); }
Track DashStart() {
    Track t = Whoosh(0.5f, 900, 5000, 21);
    // Whoosh returns a track that already peaks at 0.6, so this gain is relative to that level,
    // and the sum needs a Normalise of its own. The glide goes by ratio: 220 to 880 Hz passes 440
    // halfway.
    Render(t, {.wave = Wave::Saw, .length = 0.45f, .startHz = 220, .endHz = 880, .gain = 0.25f, .attack = 0.02f,
               .lowpass = 2500});
    t.Normalise(0.7f);
    return t;
}

Track GiantStart() {
    Track t(0.9f, false);
    Render(t, {.wave = Wave::Saw, .length = 0.5f, .startHz = 70, .endHz = 140, .gain = 0.5f, .attack = 0.03f,
               .lowpass = 900});
    // The chord enters at 0.45 s, midway through the saw's release (0.4 to 0.5 s), so there is no
    // gap between them.
    for (int n : {60, 64, 67, 72})
        Render(t, {.wave = Wave::Square, .start = 0.45f, .length = 0.45f, .startHz = Hz(n), .gain = 0.18f,
                   .attack = 0.005f, .decay = 4, .lowpass = 3000});
    t.Normalise(0.75f);
    return t;
}

Track MagnetStart() {
    Track t(0.6f, false);
    // The vibrato bends the gliding pitch by 6% either way, so near 300 Hz it swings between 282
    // and 318 Hz.
    Render(t, {.wave = Wave::Sine, .length = 0.6f, .startHz = 300, .endHz = 900, .gain = 0.5f, .attack = 0.02f,
               .vibratoHz = 14, .vibratoDepth = 0.06f, .harmonic = 0.25f});
    t.Normalise(0.65f);
    return t;
}

Track MissileHit() {
    Track t(0.6f, false);
    Render(t, {.wave = Wave::Noise, .length = 0.6f, .startHz = 1, .gain = 0.8f, .attack = 0.001f, .decay = 7,
               .lowpass = 1400, .seed = 31});
    Render(t, {.wave = Wave::Sine, .length = 0.35f, .startHz = 160, .endHz = 45, .gain = 0.8f, .attack = 0.001f,
               .decay = 8});
    t.Normalise(0.8f);
    return t;
}

Track MissileAlert() {
    Track t(0.8f, false);
    // Beeps alternate 988 and 740 Hz, starting at 0, 0.2, 0.4 and 0.6 s with 0.05 s of silence
    // between them. Without a decay each holds its level until its last fifth.
    for (int i = 0; i < 4; ++i)
        Render(t, {.wave = Wave::Square, .start = 0.2f * static_cast<float>(i), .length = 0.15f,
                   .startHz = i % 2 ? 740.0f : 988.0f, .gain = 0.3f, .attack = 0.003f, .lowpass = 3500});
    t.Normalise(0.6f);
    return t;
}

Track ObstacleHit() {
    Track t(0.3f, false);
    Render(t, {.wave = Wave::Sine, .length = 0.3f, .startHz = 420, .endHz = 110, .gain = 0.7f, .attack = 0.001f,
               .decay = 10});
    // The noise lasts only 40 ms and falls to about a fifth in that time, so it marks the onset
    // while the falling sine carries the rest.
    Render(t, {.wave = Wave::Noise, .length = 0.04f, .startHz = 1, .gain = 0.4f, .attack = 0.001f, .decay = 40,
               .lowpass = 3000, .seed = 41});
    t.Normalise(0.75f);
    return t;
}

Track Rescue() { return Arpeggio({79, 84, 91}, 0.06f, 0.25f, Wave::Sine, 0.25f); }
Track RescueReward() { return Arpeggio({72, 76, 79, 84, 79, 84, 88}, 0.07f, 0.35f, Wave::Triangle, 0.3f); }
Track Shop() { return Arpeggio({88, 84, 88}, 0.09f, 0.4f, Wave::Sine, 0.2f); }
Track TreasureGet() {
    Track t = Arpeggio({72, 79, 84, 88, 91, 96}, 0.06f, 0.6f, Wave::Sine, 0.35f);
    // A faint noise layer from 0.2 to 0.8 s, inside the arpeggio's 0.96 s. It is added after the
    // arpeggio's echo, so it is not repeated.
    Render(t, {.wave = Wave::Noise, .start = 0.2f, .length = 0.6f, .startHz = 1, .gain = 0.05f, .attack = 0.1f,
               .lowpass = 9000, .seed = 51});
    t.Normalise(0.75f);
    return t;
}
Track SoundWhoosh() { return Whoosh(0.4f, 600, 3500, 61); }
Track TreasureItem() {
    Track t(0.5f, false);
    Bubble(t, 0, 0.8f, 71);
    Track sparkle = Arpeggio({84, 88, 91}, 0.05f, 0.3f, Wave::Sine, 0);
    // The sparkle starts 1500 samples (about 68 ms) after the bubble. Shifted like this, its 0.45
    // s reach slightly past the 0.5 s track, and Add drops the excess.
    for (int i = 0; i < sparkle.size(); ++i) t.Add(i + 1500, sparkle.samples()[static_cast<size_t>(i)] * 0.6f);
    t.Normalise(0.7f);
    return t;
}
Track TreasureOpen() {
    Track t(0.9f, false);
    Render(t, {.wave = Wave::Saw, .length = 0.35f, .startHz = 110, .endHz = 190, .gain = 0.35f, .attack = 0.02f,
               .vibratoHz = 25, .vibratoDepth = 0.04f, .lowpass = 700});
    // The chord starts at 0.35 s, exactly where the wobbling saw ends, and rings to the end of the
    // track.
    for (int n : {79, 84, 88})
        Render(t, {.wave = Wave::Sine, .start = 0.35f, .length = 0.55f, .startHz = Hz(n), .gain = 0.25f,
                   .attack = 0.003f, .decay = 4, .harmonic = 0.3f});
    t.Normalise(0.7f);
    return t;
}
Track Gameover() {
    Track t(1.4f, false);
    // Four notes falling by semitones. The first three last 0.26 s of their 0.28 s slot; the last
    // runs from 0.84 to 1.39 s, sinks 6% (about a semitone) and is the only one with vibrato. An
    // endHz of 0 means no glide.
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i)
        Render(t, {.wave = Wave::Saw, .start = 0.28f * static_cast<float>(i), .length = i == 3 ? 0.55f : 0.26f,
                   .startHz = Hz(notes[i]), .endHz = i == 3 ? Hz(notes[i]) * 0.94f : 0, .gain = 0.4f,
                   .attack = 0.02f, .vibratoHz = 5, .vibratoDepth = i == 3 ? 0.02f : 0, .lowpass = 1500});
    t.Normalise(0.65f);
    return t;
}
Track Goal() { return Arpeggio({67, 72, 76, 79, 84, 88}, 0.07f, 0.7f, Wave::Square, 0.3f); }
Track Tick() { return Blip(0.08f, 1800, 1800, Wave::Sine, 0.5f); }
Track Result() { return Arpeggio({60, 64, 67, 72, 67, 72, 76, 79, 84}, 0.08f, 0.5f, Wave::Square, 0.25f); }
Track CoinCount() { return Blip(0.08f, Hz(95), Hz(95), Wave::Square, 0.3f); }
Track ScoreCount() { return Blip(0.06f, 1300, 1300, Wave::Triangle, 0.4f); }

// Loops on the player: exactly one second of ratchet clicks, wrapped so the join is clean.
Track RandomMachine() {
    // The last click ends at about 0.95 s. Twelve clicks are four rounds of the three pitches, so
    // the 1500, 1650, 1800 Hz pattern carries on across the join. The wrap flag also stops Pcm
    // from fading the end.
    Track t(1.0f, true);
    for (int i = 0; i < 12; ++i)
        Render(t, {.wave = Wave::Square, .start = static_cast<float>(i) / 12.0f, .length = 0.035f,
                   .startHz = 1500 + 150 * static_cast<float>(i % 3), .gain = 0.35f, .attack = 0.001f, .decay = 60,
                   .lowpass = 5000});
    t.Normalise(0.6f);
    return t;
}

Track CostumeChange() {
    Track t = Whoosh(0.6f, 2000, 8000, 81);
    Track chime = Arpeggio({84, 88, 91, 96}, 0.07f, 0.3f, Wave::Sine, 0.2f);
    // The chime's 0.58 s fit in the 0.6 s whoosh; the second bound keeps the loop inside t if
    // either length changes.
    for (int i = 0; i < chime.size() && i < t.size(); ++i) t.Add(i, chime.samples()[static_cast<size_t>(i)]);
    t.Normalise(0.7f);
    return t;
}

// Each entry follows Syllable's field order: start, length, fromHz, toHz, formant1, formant2,
// gain. The length should leave room after the last syllable for two echoes, 0.07 and 0.14 s
// later; VoiceSad ends its speech at 0.8 s of 1.0.
Track Voice(std::initializer_list<Syllable> syllables, float length) {
    Track t(length, false);
    for (const Syllable& s : syllables) Render(t, s);
    t.Echo(0.07f, 0.15f, 2);
    t.Normalise(0.7f);
    return t;
}

// "Ya-ha-hoo!": three rising syllables, vowels a, a, u.
Track VoiceJoy() {
    return Voice({{0.0f, 0.14f, 520, 600, 800, 1250, 0.5f},
                  {0.17f, 0.14f, 600, 700, 850, 1300, 0.5f},
                  {0.34f, 0.34f, 680, 980, 350, 850, 0.55f}},
                 0.8f);
}

// "Aww...": a falling o.
Track VoiceSad() {
    return Voice({{0.0f, 0.18f, 560, 500, 500, 950, 0.5f}, {0.2f, 0.6f, 500, 330, 450, 800, 0.5f}}, 1.0f);
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    // Built once, on the first call, and it holds function pointers, so no sound is rendered until
    // a caller runs make. The clip functions above are local to this file, so a new one can be
    // reached from outside only through an entry here.
    static const std::vector<Recipe> recipes = {
        {"BGM_Ingame.wav", "Sound_bgm", IngameMusic},
        {"BGM_Lobby.wav", "Sound_bgm", LobbyMusic},
        {"Eff_Goal.wav", "Sound", Goal},
        {"Eff_Move_Up.wav", "Sound", MoveUp},
        {"Eff_Sound_Dash_Start.wav", "Sound", DashStart},
        {"Eff_Sound_Get_Coin.wav", "Sound", GetCoin},
        {"Eff_Sound_Get_Item.wav", "Sound", GetItem},
        {"Eff_Sound_Giant_Start.wav", "Sound", GiantStart},
        {"Eff_Sound_Magnet_Start.wav", "Sound", MagnetStart},
        {"Eff_Sound_Missile01_Hit.wav", "Sound", MissileHit},
        {"Eff_Sound_Missile_Alert.wav", "Sound", MissileAlert},
        {"Eff_Sound_Obstacle_Hit.wav", "Sound", ObstacleHit},
        {"Eff_Sound_Rescue.wav", "Sound", Rescue},
        {"Eff_Sound_Rescue_Reward.wav", "Sound", RescueReward},
        {"Eff_Sound_Shop.wav", "Sound", Shop},
        {"Eff_Sound_Treasure_Get.wav", "Sound", TreasureGet},
        {"Eff_Sound_Whoosh.wav", "Sound", SoundWhoosh},
        {"Eff_Treasurebox_Item.wav", "Sound", TreasureItem},
        {"Eff_Treasurebox_Open.wav", "Sound", TreasureOpen},
        {"UI_Button_Close.wav", "Sound", ButtonClose},
        {"UI_Button_Confirm.wav", "Sound", ButtonConfirm},
        {"UI_Button_Default.wav", "Sound", ButtonDefault},
        {"UI_Menu_Gameover.wav", "Sound", Gameover},
        {"UI_Menu_Gameover_Count.wav", "Sound", Tick},
        {"UI_Menu_Result.wav", "Sound", Result},
        {"UI_Menu_Result_CoinCount.wav", "Sound", CoinCount},
        {"UI_Menu_Result_ScoreCount.wav", "Sound", ScoreCount},
        {"UI_Shop_RandomMachine.wav", "Sound", RandomMachine},
        {"UI_Talk_Pop.wav", "Sound", TalkPop},
        {"UI_costume_Change_01.wav", "Sound", CostumeChange},
        {"Voice_Joy.wav", "Sound_voice", VoiceJoy},
        {"Voice_Sad.wav", "Sound_voice", VoiceSad},
        {"click.wav", "Sound", Click},
    };
    return recipes;
}

}  // namespace soundgen
