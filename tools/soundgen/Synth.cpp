/*
 * Turns notes and syllables into samples, and samples into 16-bit PCM. Both Render functions
 * compute a voice one sample at a time and pass it to Track::Add, which sums it with what is there
 * and either wraps or drops what runs past the end. Levels may exceed 1 while mixing; Normalise
 * rescales them, and Pcm clamps what is still too loud.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// There is at least one sample even for zero seconds, so the modulo in Add never divides by zero.
Track::Track(float seconds, bool wrap)
    : samples_(static_cast<size_t>(std::max(1.0f, std::round(seconds * kRate))), 0.0f), wrap_(wrap) {}

void Track::Add(int index, float value) {
    if (index < 0) return;
    if (index >= size()) {
        if (!wrap_) return;
        index %= size();
    }
    samples_[static_cast<size_t>(index)] += value;
}

void Track::Normalise(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent track stays as it is, which avoids dividing by zero.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& s : samples_) s *= scale;
}

void Track::Echo(float delaySeconds, float feedback, int repeats) {
    const int delay = static_cast<int>(delaySeconds * kRate);
    // Repeats are taken from this copy, since Add changes samples_ during the loop. Reading the
    // live track would echo the echoes again; the falling gain already gives feedback, feedback
    // squared and so on.
    const std::vector<float> dry = samples_;
    float gain = feedback;
    for (int r = 1; r <= repeats; ++r, gain *= feedback) {
        for (int i = 0; i < static_cast<int>(dry.size()); ++i) {
            if (dry[static_cast<size_t>(i)] != 0) Add(i + r * delay, dry[static_cast<size_t>(i)] * gain);
        }
    }
}

std::vector<int16_t> Track::Pcm() const {
    std::vector<int16_t> out(samples_.size());
    // A one-shot ends in silence even where an echo or a long ring reaches past its end.
    const size_t fade = wrap_ ? 0 : std::min<size_t>(samples_.size(), kRate / 100);
    for (size_t i = 0; i < samples_.size(); ++i) {
        float s = std::clamp(samples_[i], -1.0f, 1.0f);
        const size_t left = samples_.size() - i;
        // The fade covers the last 220 samples, or the whole track if shorter: the factor goes
        // from 219/220 down to exactly 0.
        if (left <= fade) s *= static_cast<float>(left - 1) / static_cast<float>(fade);
        out[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

// A xorshift state of 0 would stay 0, which is why the constructor replaces that seed. The low 24
// bits fit a float exactly and map 0 to -1 and 16777215 to 1.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / 8388607.5f - 1.0f;
}

float Hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

namespace {

// Expects phase in 0 to 1. A square with duty 0.25 sits at 1.05 for a quarter of the cycle and
// -0.35 for the rest, which averages 0.
float Shape(Wave wave, float phase, float duty, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 4 * std::fabs(phase - 0.5f) - 1;
        // Centred, so a narrow pulse carries no offset.
        case Wave::Square: return (phase < duty ? 0.7f : -0.7f) - 0.7f * (2 * duty - 1);
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

}  // namespace

void Render(Track& track, const Note& note) {
    const int first = static_cast<int>(note.start * kRate);
    const int count = static_cast<int>(note.length * kRate);
    Noise noise(note.seed);
    float phase = 0, phase2 = 0, filtered = 0;
    // The share of the gap to the input that the filter closes per sample: about 0.27 for 1100 Hz,
    // and 1 passes the wave unchanged.
    const float alpha = note.lowpass > 0 ? 1 - std::exp(-2 * kPi * note.lowpass / kRate) : 1;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        float hz = note.endHz > 0 ? note.startHz * std::pow(note.endHz / note.startHz, progress) : note.startHz;
        if (note.vibratoDepth > 0) hz *= 1 + note.vibratoDepth * std::sin(2 * kPi * note.vibratoHz * t);
        // Phase is accumulated, not computed from t * hz, so a glide or vibrato bends the pitch
        // without a jump in the wave.
        phase += hz / kRate;
        phase -= std::floor(phase);
        phase2 += 2 * hz / kRate;
        phase2 -= std::floor(phase2);
        float value = Shape(note.wave, phase, note.duty, noise);
        if (note.harmonic > 0) value += note.harmonic * std::sin(2 * kPi * phase2);
        filtered += alpha * (value - filtered);
        float envelope = note.attack > 0 ? std::min(1.0f, t / note.attack) : 1;
        if (note.decay > 0) {
            envelope *= std::exp(-note.decay * t);
        } else if (progress > 0.8f) {
            // Starts from 1 at 80% of the note, so the release joins the held level without a
            // step.
            envelope *= (1 - progress) / 0.2f;
        }
        // A short fade at the very end keeps every note free of clicks.
        const int left = count - i;
        if (left < 64) envelope *= static_cast<float>(left) / 64.0f;
        track.Add(first + i, filtered * envelope * note.gain);
    }
}

void Render(Track& track, const Syllable& s) {
    const int first = static_cast<int>(s.start * kRate);
    const int count = static_cast<int>(s.length * kRate);
    // Two band-pass resonators (biquads) over a bright pulse.
    struct Resonator {
        float b0, a1, a2, y1 = 0, y2 = 0;
        Resonator(float hz, float bandwidth) {
            // A wider bandwidth gives a smaller r and a faster-dying ring. r stays below 1 for a
            // positive bandwidth, which keeps the feedback from growing.
            const float r = std::exp(-kPi * bandwidth / kRate);
            a1 = 2 * r * std::cos(2 * kPi * hz / kRate);
            a2 = -r * r;
            b0 = 1 - r;
        }
        float Step(float x) {
            const float y = b0 * x + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    Resonator f1(s.formant1, 90), f2(s.formant2, 120);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // Rises then settles, as a cheerful voice does.
        const float bend = std::sin(kPi * progress) * 0.08f;
        const float hz = (s.fromHz + (s.toHz - s.fromHz) * progress) * (1 + bend);
        phase += hz / kRate;
        phase -= std::floor(phase);
        // High for 15% of the cycle and low for 85%: 0.15 - 0.153 leaves almost no offset.
        const float pulse = phase < 0.15f ? 1.0f : -0.18f;
        const float voiced = f1.Step(pulse) * 1.0f + f2.Step(pulse) * 0.6f;
        // Rises over the first 12% of the syllable and falls over the last 30%, whatever its
        // length.
        const float envelope = std::min(1.0f, progress / 0.12f) * std::min(1.0f, (1 - progress) / 0.3f);
        track.Add(first + i, voiced * envelope * s.gain * 4);
    }
}

}  // namespace soundgen
