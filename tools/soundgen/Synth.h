#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;
inline constexpr float kPi = 3.14159265358979f;

// A mono float track. Notes that run past the end of a looping track wrap round to its
// start, so the loop joins without a seam.
class Track {
public:
    Track(float seconds, bool wrap);
    int size() const { return static_cast<int>(samples_.size()); }
    float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    void Add(int index, float value);
    const std::vector<float>& samples() const { return samples_; }
    // Scales the track so its loudest sample sits at peak.
    void Normalise(float peak);
    // A feedback echo, wrapped the same way as the notes.
    void Echo(float delaySeconds, float feedback, int repeats);
    std::vector<int16_t> Pcm() const;

private:
    std::vector<float> samples_;
    bool wrap_;
};

// The same numbers on every build: a small xorshift generator.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();  // -1..1
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

private:
    uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sounding event: a wave from startHz gliding to endHz, with attack and an exponential or
// linear fall, a vibrato and a one-pole low-pass for softer tones.
struct Note {
    Wave wave = Wave::Sine;
    float start = 0;  // seconds into the track
    float length = 0.2f;
    float startHz = 440;
    float endHz = 0;  // 0: no glide
    float gain = 0.5f;
    float attack = 0.005f;
    float decay = 0;  // exponential fall per second; 0: linear release over the last fifth
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the pitch
    float lowpass = 0;       // cut-off in Hz; 0: none
    float duty = 0.5f;       // square waves
    float harmonic = 0;      // gain of an added octave, for bell and marimba tones
    uint32_t seed = 7;
};

void Render(Track& track, const Note& note);

// Pitch of a note number, 69 = A4 = 440 Hz.
float Hz(int midi);

// A cute vocal syllable: a pulse through two vowel resonances, its pitch gliding.
struct Syllable {
    float start = 0;
    float length = 0.15f;
    float fromHz = 500;
    float toHz = 700;
    float formant1 = 800;
    float formant2 = 1200;
    float gain = 0.5f;
};

void Render(Track& track, const Syllable& syllable);

}  // namespace soundgen
