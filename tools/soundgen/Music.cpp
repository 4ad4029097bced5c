/*
 * Composes the two music loops note by note. Each function walks its bars, renders the backing
 * into mix and the melody into a second track of equal length, echoes only the melody, adds it to
 * mix, scatters bubbles and normalises last. The tracks wrap, so notes and echoes that cross the
 * end land at the start. A Noise with a fixed seed varies the melody, so adding, removing or
 * reordering a draw changes the notes after it.
 */
#include <array>
#include <cmath>

#include "tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

using Chord = std::array<int, 3>;

void Mix(Track& into, const Track& part, float gain) {
    for (int i = 0; i < part.size(); ++i) into.Add(i, part.samples()[static_cast<size_t>(i)] * gain);
}

// Places count short rising sines at random times and pitches; one drawn at 500 Hz rises to 1200.
// A bubble near the end relies on t wrapping, or its tail would be lost.
void Bubbles(Track& t, int count, uint32_t seed, float gain) {
    Noise n(seed);
    for (int i = 0; i < count; ++i) {
        const float at = n.Range(0, t.seconds());
        const float hz = n.Range(500, 1100);
        Render(t, {.wave = Wave::Sine, .start = at, .length = 0.08f, .startHz = hz, .endHz = hz * 2.4f,
                   .gain = gain, .attack = 0.002f, .decay = 25});
    }
}

}  // namespace

// Calm and cheerful: 96 beats a minute, twelve bars of F, Dm, Bb, C with a marimba tune over a
// soft pad, 30 s that loop without a seam.
Track LobbyMusic() {
    // A beat is 0.625 s and a bar 2.5 s, so twelve bars make exactly 30 s.
    const float beat = 60.0f / 96;
    const int bars = 12;
    const Chord chords[4] = {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}};
    Track mix(beat * 4 * bars, true), tune(beat * 4 * bars, true);
    Noise n(1234);
    // Tune shapes: indices into the chord (3 and up are an octave higher), -1 a rest.
    const int shapes[3][8] = {{0, 1, 2, 1, 3, -1, 2, 1}, {2, -1, 1, 2, 4, 3, 2, -1}, {3, 2, 1, -1, 0, 1, 2, 4}};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar % 4];
        const float at = beat * 4 * static_cast<float>(bar);
        // Each pad chord lasts 4.2 beats, so it runs 0.125 s into the next bar while that one
        // swells; the last bar's overlap wraps to the start.
        for (int note : c)
            Render(mix, {.wave = Wave::Triangle, .start = at, .length = beat * 4.2f, .startHz = Hz(note - 12),
                         .gain = 0.1f, .attack = 0.35f, .lowpass = 1100});
        for (int b : {0, 2})
            Render(mix, {.wave = Wave::Triangle, .start = at + beat * static_cast<float>(b), .length = beat * 1.6f,
                         .startHz = Hz(c[0] - 24), .gain = 0.35f, .attack = 0.01f, .decay = 2.5f, .lowpass = 700});
        // Each shape serves one pass through the four chords: bars 0 to 3 use the first, 4 to 7
        // the second, 8 to 11 the third.
        const int* shape = shapes[(bar / 4) % 3];
        for (int e = 0; e < 8; ++e) {
            int index = shape[e];
            // Besides the written rests, the last beat of every fourth bar stays silent. Skipped
            // steps draw no random number.
            if (index < 0 || (bar % 4 == 3 && e >= 6)) continue;
            // Next spans -1 to 1, so about one note in ten moves to the next index, and 4 goes
            // back to 0.
            if (n.Next() > 0.8f) index = (index + 1) % 5;
            // Over the chord {65, 69, 72}, index 1 gives 69 + 12 = 81 and index 3 gives 65 + 24 =
            // 89.
            const int note = c[static_cast<size_t>(index % 3)] + 12 * (1 + index / 3);
            Render(tune, {.wave = Wave::Sine, .start = at + beat * 0.5f * static_cast<float>(e), .length = beat * 1.2f,
                          .startHz = Hz(note), .gain = 0.22f, .attack = 0.003f, .decay = 5, .harmonic = 0.35f});
        }
        // A soft shaker on the off-beats.
        for (int b = 0; b < 4; ++b)
            Render(mix, {.wave = Wave::Noise, .start = at + beat * (static_cast<float>(b) + 0.5f), .length = 0.05f,
                         .startHz = 1, .gain = 0.05f, .attack = 0.002f, .decay = 50, .lowpass = 8000,
                         .seed = static_cast<uint32_t>(bar * 4 + b + 1)});
    }
    // Three quarters of a beat is about 0.47 s, so the repeats fall between the beats, at gains
    // 0.3, 0.09 and 0.027.
    tune.Echo(beat * 0.75f, 0.3f, 3);
    Mix(mix, tune, 1);
    Bubbles(mix, 14, 99, 0.06f);
    mix.Normalise(0.7f);
    return mix;
}

// Upbeat: 128 beats a minute, sixteen bars of Am, F, C, G with a driving bass, drums and a
// bright lead, 30 s that loop without a seam.
Track IngameMusic() {
    const float beat = 60.0f / 128;
    const int bars = 16;
    const Chord chords[4] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
    // Bass notes, matched to chords by position. They can't be taken from a chord's first note:
    // the third chord is listed from 67 but its bass is 48.
    const int roots[4] = {45, 41, 48, 43};
    Track mix(beat * 4 * bars, true), lead(beat * 4 * bars, true);
    Noise n(4321);
    for (int bar = 0; bar < bars; ++bar) {
        const int k = bar % 4;
        const Chord& c = chords[k];
        const float at = beat * 4 * static_cast<float>(bar);
        for (int e = 0; e < 8; ++e) {
            const float t = at + beat * 0.5f * static_cast<float>(e);
            // Eighth notes that jump between the root and the octave above, such as 45 and 57.
            Render(mix, {.wave = Wave::Square, .start = t, .length = beat * 0.45f,
                         .startHz = Hz(roots[k] + (e % 2 ? 12 : 0)), .gain = 0.22f, .attack = 0.003f, .decay = 6,
                         .lowpass = 650});
            Render(mix, {.wave = Wave::Noise, .start = t, .length = 0.04f, .startHz = 1,
                         .gain = e % 2 ? 0.06f : 0.035f, .attack = 0.001f, .decay = 70,
                         .seed = static_cast<uint32_t>(bar * 8 + e + 1)});
        }
        for (int b = 0; b < 4; ++b) {
            const float t = at + beat * static_cast<float>(b);
            Render(mix, {.wave = Wave::Sine, .start = t, .length = 0.18f, .startHz = 150, .endHz = 45, .gain = 0.6f,
                         .attack = 0.001f, .decay = 14});
            // The second and fourth beats add a snare made of a noise burst and a short falling
            // tone.
            if (b % 2 == 1) {
                Render(mix, {.wave = Wave::Noise, .start = t, .length = 0.15f, .startHz = 1, .gain = 0.22f,
                             .attack = 0.001f, .decay = 22, .lowpass = 5000, .seed = static_cast<uint32_t>(500 + bar)});
                Render(mix, {.wave = Wave::Triangle, .start = t, .length = 0.08f, .startHz = 190, .endHz = 150,
                             .gain = 0.2f, .attack = 0.001f, .decay = 30});
            }
        }
        for (int note : c)
            Render(mix, {.wave = Wave::Saw, .start = at, .length = beat * 4, .startHz = Hz(note - 12), .gain = 0.05f,
                         .attack = 0.05f, .lowpass = 1400});
        // First half an arpeggio, second half a tune that wanders over the chord.
        const bool tuneHalf = bar >= bars / 2;
        for (int s = 0; s < (tuneHalf ? 8 : 16); ++s) {
            const float step = tuneHalf ? 0.5f : 0.25f;
            // The arpeggio cycles 0, 1, 2, 1. The tune draws 0 to 4; the 4.99 limit keeps the cast
            // from giving 5.
            int index = tuneHalf ? static_cast<int>(n.Range(0, 4.99f)) : (s % 4 == 3 ? 1 : s % 4);
            // Drops about a fifth of the off-beat notes. The draw comes before the s % 2 test, so
            // each tune step uses two random numbers; swapping the tests would change the melody.
            if (tuneHalf && n.Next() > 0.6f && s % 2 == 1) continue;
            const int note = c[static_cast<size_t>(index % 3)] + 12 * (index / 3);
            Render(lead, {.wave = Wave::Square, .start = at + beat * step * static_cast<float>(s),
                          .length = beat * step * 0.9f, .startHz = Hz(note), .gain = 0.11f, .attack = 0.002f,
                          .decay = tuneHalf ? 4.0f : 9.0f, .lowpass = 4000, .duty = 0.25f});
        }
    }
    lead.Echo(beat * 0.75f, 0.25f, 2);
    Mix(mix, lead, 1);
    Bubbles(mix, 10, 77, 0.05f);
    mix.Normalise(0.75f);
    return mix;
}

}  // namespace soundgen
