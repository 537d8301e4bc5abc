// The game's sounds, synthesized: two looping melodies (plucked and FM voices, bass, light drums)
// and the click, shutter and dressing effects.
#include <algorithm>
#include <cmath>

#include "art.hpp"

namespace art {

namespace {

// Synthesizes each sound in floating point and turns it into 16-bit samples at the end. The voice
// functions return separate buffers for one note or hit; the two themes add these into a wrapping
// Loop, while the short effects use mix_at on a buffer of fixed length. finish then scales the mix
// to a chosen peak, so gains matter only relative to each other within one sound. Noise comes from
// fixed seeds, and add_sounds registers the generator functions by name without running them.
constexpr double R = kRate;

// Note 69 is A at 440 Hz and twelve steps double the frequency, so note 60 gives about 261.6 Hz.
double midi_hz(int m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// A loop buffer: notes that ring past the end wrap round to the start, so the loop is seamless.
struct Loop {
    std::vector<double> s;
    explicit Loop(size_t n) : s(n, 0.0) {}
    void add(size_t at, const std::vector<double>& v, double gain) {
        // The index wraps, so in a loop of 100 samples a 5-sample note at 98 lands on 98, 99, 0, 1
        // and 2. The loop must not be empty, since its size is the divisor.
        for (size_t i = 0; i < v.size(); ++i) s[(at + i) % s.size()] += v[i] * gain;
    }
};

// A plucked string after Karplus and Strong: a burst of noise circulates in a buffer one period
// long and is smoothed on each pass. The period is a whole number of samples, so high notes are
// tuned more coarsely than low ones.
std::vector<double> pluck(double f, double dur, uint64_t seed, double bright = 0.5) {
    size_t n = static_cast<size_t>(dur * R);
    size_t p = std::max<size_t>(2, static_cast<size_t>(R / f));
    std::vector<double> buf(p), out(n);
    Rng r(seed);
    for (auto& b : buf) b = r.range(-1, 1);
    // pre-soften the burst for a rounder tone
    for (size_t i = 1; i < p; ++i) buf[i] = buf[i] * bright + buf[i - 1] * (1 - bright);
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (k + 1) % p;
        double v = buf[k];
        // Averaging neighbours makes high partials die first, as on a real string, and the factor
        // 0.996 adds a steady loss on top.
        buf[k] = 0.5 * (buf[k] + buf[j]) * 0.996;
        out[i] = v;
        k = j;
    }
    // tiny fade at the end to avoid a click
    size_t fade = std::min<size_t>(n, 200);
    for (size_t i = 0; i < fade; ++i) out[n - 1 - i] *= double(i) / double(fade);
    return out;
}

std::vector<double> fm_bell(double f, double dur, double index = 2.2, double ratio = 2.0, double decay = 0.45) {
    size_t n = static_cast<size_t>(dur * R);
    std::vector<double> out(n);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / R;
        double env = std::min(1.0, t / 0.006) * std::exp(-t / decay);
        // The modulation depth decays twice as fast as the loudness, so the tone starts bright and
        // settles towards a plain sine.
        double I = index * std::exp(-t / (decay * 0.5));
        out[i] = env * std::sin(2 * M_PI * f * t + I * std::sin(2 * M_PI * f * ratio * t));
    }
    size_t fade = std::min<size_t>(n, 300);
    for (size_t i = 0; i < fade; ++i) out[n - 1 - i] *= double(i) / double(fade);
    return out;
}

std::vector<double> bass(double f, double dur) {
    size_t n = static_cast<size_t>(dur * R);
    std::vector<double> out(n);
    double lp = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / R;
        // Three factors shape the note: a 10 ms attack, an exponential decay, and a 30 ms release
        // that brings it to zero at dur however short it is.
        double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.35) * std::min(1.0, (dur - t) / 0.03);
        double ph = std::fmod(f * t, 1.0);
        // Folds the phase into a triangle between -1 and 1: phase 0 gives 1, 0.25 gives 0 and 0.5
        // gives -1.
        double tri = 4 * std::abs(ph - 0.5) - 1;
        double v = 0.7 * tri + 0.5 * std::sin(2 * M_PI * f * t);
        // A one-pole low-pass; each sample moves a quarter of the way to the input, which dulls
        // the upper harmonics.
        lp += (v - lp) * 0.25;
        out[i] = lp * env;
    }
    return out;
}

std::vector<double> lead(double f, double dur) {  // soft square lead with vibrato
    size_t n = static_cast<size_t>(dur * R);
    std::vector<double> out(n);
    double lp = 0, ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / R;
        // The pitch sways by 0.6% at 5.5 Hz, and the sway grows over the first 0.2 seconds, so
        // short notes stay nearly straight.
        double vib = 1 + 0.006 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.2);
        // The phase is summed step by step because the frequency keeps changing; multiplying the
        // current frequency by t would bend the pitch wrongly.
        ph += f * vib / R;
        ph -= std::floor(ph);
        double sq = ph < 0.5 ? 1.0 : -1.0;
        lp += (sq - lp) * 0.12;
        double env = std::min(1.0, t / 0.01) * (0.6 + 0.4 * std::exp(-t / 0.15)) * std::min(1.0, (dur - t) / 0.04);
        out[i] = lp * env;
    }
    return out;
}

std::vector<double> kick() {
    size_t n = static_cast<size_t>(0.22 * R);
    std::vector<double> out(n);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / R;
        // The pitch drops from 160 Hz towards 50 Hz within a few hundredths of a second, which
        // gives the drum its thump.
        double f = 50 + 110 * std::exp(-t / 0.03);
        ph += f / R;
        out[i] = std::sin(2 * M_PI * ph) * std::exp(-t / 0.07);
    }
    return out;
}

std::vector<double> noise_hit(double dur, double decay, double hp, uint64_t seed, double tone = 0) {
    size_t n = static_cast<size_t>(dur * R);
    std::vector<double> out(n);
    Rng r(seed);
    double prev = 0, lp = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / R;
        double w = r.range(-1, 1);
        // With hp near 1 this leaves the difference between neighbouring samples, a thin hiss for
        // hats; with hp near 0 the noise keeps its body. A positive tone adds a short pitched
        // knock.
        double h = w - prev * hp;  // crude high-pass
        prev = w;
        lp += (h - lp) * 0.6;
        double v = lp;
        if (tone > 0) v = 0.6 * v + 0.5 * std::sin(2 * M_PI * tone * t) * std::exp(-t / 0.04);
        out[i] = v * std::exp(-t / decay);
    }
    return out;
}

std::vector<int16_t> finish(const std::vector<double>& s, double peak_to = 0.85) {
    // Starts just above zero so that a silent buffer does not cause a division by zero.
    double peak = 1e-9;
    for (double v : s) peak = std::max(peak, std::abs(v));
    std::vector<int16_t> out(s.size());
    // The loudest sample lands on peak_to of full scale, 27852 or so for 0.85. Quiet mixes are
    // raised as well as loud ones lowered.
    double k = peak_to * 32767 / peak;
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * k, -32767.0, 32767.0)));
    return out;
}

struct Note {
    int midi;  // -1 rest
    // main_theme counts in eighths, but podium_theme stores sixteenths in this same field.
    int len;   // in eighths
};

// chord roots and qualities per bar (0 major, 1 minor)
struct Chord {
    int root;
    int minor;
};

// Root, third and fifth as note numbers: {60, 0} gives 60, 64, 67 and {57, 1} gives 57, 60, 64.
std::vector<int> chord_tones(Chord c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

std::vector<int16_t> main_theme() {
    // A beat in samples. This is half a second only at 22050 samples a second, so it and the 9800
    // in podium_theme are tied to kRate.
    const int spb = 11025;  // 120 beats a minute
    const int bars = 16;
    // Multiplies before halving, since spb is odd: eighth 1 is at 5512 and eighth 2 at exactly
    // 11025, so rounding never adds up.
    auto eighth = [&](int e) { return static_cast<size_t>(e) * spb / 2; };
    Loop L(static_cast<size_t>(bars) * 4 * spb);
    const Chord prog[16] = {{60, 0}, {57, 1}, {53, 0}, {55, 0}, {60, 0}, {57, 1}, {53, 0}, {55, 0},
                            {53, 0}, {55, 0}, {52, 1}, {57, 1}, {53, 0}, {55, 0}, {60, 0}, {60, 0}};
    // One row per bar, and the lengths in each row add up to 8 eighths. A row with another sum
    // would overlap the next bar or leave a hole.
    const std::vector<std::vector<Note>> mel = {
        {{76, 2}, {79, 2}, {84, 2}, {79, 2}},          {{81, 3}, {79, 1}, {76, 2}, {72, 2}},
        {{77, 2}, {81, 2}, {84, 3}, {81, 1}},          {{79, 4}, {74, 2}, {71, 2}},
        {{76, 1}, {77, 1}, {79, 2}, {76, 2}, {72, 2}}, {{81, 2}, {84, 2}, {83, 2}, {81, 2}},
        {{81, 2}, {79, 2}, {77, 2}, {81, 2}},          {{79, 6}, {-1, 2}},
        {{84, 2}, {81, 2}, {77, 2}, {81, 2}},          {{83, 2}, {79, 2}, {74, 2}, {79, 2}},
        {{79, 3}, {76, 1}, {71, 2}, {76, 2}},          {{81, 2}, {84, 2}, {88, 4}},
        {{89, 2}, {88, 2}, {84, 2}, {81, 2}},          {{83, 2}, {86, 2}, {79, 4}},
        {{76, 2}, {79, 2}, {84, 2}, {88, 2}},          {{84, 4}, {79, 2}, {76, 2}}};
    uint64_t seed = 1;
    for (int b = 0; b < bars; ++b) {
        size_t bar0 = eighth(b * 8);
        // melody: FM bell doubled by a soft pluck
        int e = 0;
        for (const Note& n : mel[b]) {
            if (n.midi > 0) {
                // An eighth lasts 0.25 seconds; the extra half second lets each note ring over the
                // next. Rests skip the sound but still advance e.
                double dur = n.len * 0.25 + 0.5;
                L.add(bar0 + eighth(e), fm_bell(midi_hz(n.midi), dur, 1.8, 1.0, 0.5), 0.30);
                L.add(bar0 + eighth(e), pluck(midi_hz(n.midi), dur, seed++, 0.6), 0.22);
            }
            e += n.len;
        }
        // arpeggiated harmony
        std::vector<int> t = chord_tones(prog[b]);
        // Indexes the chord tones, with 3 standing for the root an octave up. A chord of 60, 64,
        // 67 is played as 60 64 67 64 72 67 64 67.
        const int pat[8] = {0, 1, 2, 1, 3, 2, 1, 2};
        for (int i = 0; i < 8; ++i) {
            int m = pat[i] == 3 ? t[0] + 12 : t[pat[i]];
            L.add(bar0 + eighth(i), pluck(midi_hz(m), 0.7, seed++, 0.35), 0.16);
        }
        // bass
        int root = prog[b].root - 24;
        L.add(bar0, bass(midi_hz(root), 0.9), 0.42);
        L.add(bar0 + eighth(4), bass(midi_hz(root), 0.6), 0.36);
        L.add(bar0 + eighth(7), bass(midi_hz(root + 7), 0.22), 0.28);
        // light drums
        for (int beat = 0; beat < 4; ++beat) {
            size_t at = bar0 + eighth(beat * 2);
            if (beat % 2 == 0) L.add(at, kick(), 0.42);
            else
                L.add(at, noise_hit(0.18, 0.05, 0.2, seed++, 190), 0.16);
            L.add(at + eighth(1), noise_hit(0.05, 0.012, 0.95, seed++), 0.07);
        }
    }
    return finish(L.s);
}

std::vector<int16_t> podium_theme() {
    const int spb = 9800;  // 135 beats a minute
    const int bars = 16;
    auto sixteenth = [&](int s) { return static_cast<size_t>(s) * spb / 4; };
    Loop L(static_cast<size_t>(bars) * 4 * spb);
    // vi IV I V in F major, lifted for the second half
    const Chord prog4[4] = {{62, 1}, {58, 0}, {65, 0}, {60, 0}};
    // a catchy two-bar rhythm of eighths: lengths in sixteenths
    const int rhythm[2][7] = {{2, 2, 4, 2, 2, 4, 0}, {3, 3, 2, 4, 4, 0, 0}};
    Rng r(77);
    // build a four-bar phrase of melody notes from chord tones, then reuse it
    std::vector<std::vector<Note>> phrase(4);
    int prev = 77;
    for (int b = 0; b < 4; ++b) {
        std::vector<int> t = chord_tones(prog4[b]);
        for (int i = 0; i < 7 && rhythm[b % 2][i]; ++i) {
            // nearest chord tone above or below the previous note, with a little wander
            int best = prev, bestd = 99;
            for (int oct = 0; oct < 3; ++oct)
                for (int m : t) {
                    int c = m + 12 * oct;
                    // The lowest cost wins: distance from the last note, 3 more for repeating it,
                    // and a random extra. From 77, staying costs 3 and stepping to 74 also costs
                    // 3, so chance decides.
                    int d = std::abs(c - prev) + (c == prev ? 3 : 0) + r.pick(4);
                    // Keeps the tune between notes 69 and 88.
                    if (c >= 69 && c <= 88 && d < bestd) {
                        bestd = d;
                        best = c;
                    }
                }
            phrase[b].push_back({best, rhythm[b % 2][i]});
            prev = best;
        }
    }
    uint64_t seed = 1000;
    for (int b = 0; b < bars; ++b) {
        size_t bar0 = sixteenth(b * 16);
        Chord c = prog4[b % 4];
        int lift = b >= 8 ? 2 : 0;  // second half a step higher in the melody's accents
        // melody: lead doubled by a bell an octave up
        int s = 0;
        for (const Note& n : phrase[b % 4]) {
            int m = n.midi;
            // Bars 7 and 15 replace their second half: over root 60 the notes at sixteenths 8 and
            // 12 become 76 and 79, leading back to the phrase start.
            if (b % 8 == 7 && s >= 8) m = c.root + 12 + (s >= 12 ? 7 : 4);  // a turn at the phrase end
            double dur = n.len * 0.11 + 0.05;
            L.add(bar0 + sixteenth(s), lead(midi_hz(m), dur), 0.17);
            // In the second half lift raises the bell's gain from 0.08 to 0.12; the pitch stays
            // the same.
            L.add(bar0 + sixteenth(s), fm_bell(midi_hz(m + 12), dur + 0.3, 1.4, 3.0, 0.25), 0.08 + lift * 0.02);
            s += n.len;
        }
        // off-beat chord stabs
        std::vector<int> t = chord_tones(c);
        for (int k = 0; k < 4; ++k)
            for (int m : t) L.add(bar0 + sixteenth(k * 4 + 2), pluck(midi_hz(m), 0.28, seed++, 0.5), 0.09);
        // pumping octave bass
        int root = c.root - 24;
        for (int k = 0; k < 8; ++k) L.add(bar0 + sixteenth(k * 2), bass(midi_hz(root + (k % 2 ? 12 : 0)), 0.2), 0.34);
        // drums: four on the floor, clap on 2 and 4, sixteenth hats
        for (int k = 0; k < 4; ++k) {
            L.add(bar0 + sixteenth(k * 4), kick(), 0.55);
            if (k % 2) L.add(bar0 + sixteenth(k * 4), noise_hit(0.2, 0.06, 0.3, seed++, 200), 0.24);
        }
        // Hats on every sixteenth, longer on even steps and louder on the off-beat eighths, where
        // k % 4 is 2.
        for (int k = 0; k < 16; ++k)
            L.add(bar0 + sixteenth(k), noise_hit(0.04, k % 2 ? 0.008 : 0.015, 0.95, seed++), k % 4 == 2 ? 0.1 : 0.06);
    }
    return finish(L.s);
}

// Adds `v` times `g` into a one-shot buffer from `at` seconds on, cut at its end.
void mix_at(std::vector<double>& s, double at, const std::vector<double>& v, double g) {
    size_t a = static_cast<size_t>(at * R);
    // Unlike Loop::add, samples past the end are dropped, so a one-shot needs room for its tails.
    for (size_t i = 0; i < v.size() && a + i < s.size(); ++i) s[a + i] += v[i] * g;
}

std::vector<int16_t> click() {
    size_t n = static_cast<size_t>(0.06 * R);
    std::vector<double> s(n);
    Rng r(5);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / R;
        // The tone glides down: its momentary frequency is 1500 - 12000 * t, the derivative of the
        // phase, so it falls twice as fast as the formula suggests. A very brief noise burst
        // sharpens the start.
        s[i] = std::sin(2 * M_PI * (1500 - 6000 * t) * t) * std::exp(-t / 0.012) +
               0.25 * r.range(-1, 1) * std::exp(-t / 0.002);
    }
    return finish(s, 0.6);
}

std::vector<int16_t> shutter() {
    size_t n = static_cast<size_t>(0.38 * R);
    std::vector<double> s(n, 0.0);
    auto add = [&](double at, const std::vector<double>& v, double g) { mix_at(s, at, v, g); };
    add(0.0, noise_hit(0.05, 0.008, 0.5, 11), 1.0);
    add(0.0, noise_hit(0.03, 0.004, 0.1, 12, 2200), 0.5);
    add(0.085, noise_hit(0.07, 0.014, 0.6, 13), 0.8);
    add(0.09, noise_hit(0.03, 0.005, 0.1, 14, 1400), 0.4);
    // a soft motor whirr after the shot
    for (size_t i = static_cast<size_t>(0.15 * R); i < n; ++i) {
        double t = double(i) / R - 0.15;
        s[i] += 0.12 * std::sin(2 * M_PI * (420 + 140 * t) * t) * std::sin(M_PI * std::min(1.0, t / 0.23));
    }
    return finish(s, 0.7);
}

// Putting a garment on: a bright two-note sparkle (a fifth rising) over a soft pop.
std::vector<int16_t> pop() {
    size_t n = static_cast<size_t>(0.42 * R);
    std::vector<double> s(n, 0.0);
    auto add = [&](double at, const std::vector<double>& v, double g) { mix_at(s, at, v, g); };
    for (size_t i = 0; i < static_cast<size_t>(0.05 * R); ++i) {
        double t = double(i) / R;
        s[i] += 0.5 * std::sin(2 * M_PI * (380 + 2600 * t) * t) * std::exp(-t / 0.015);
    }
    // The bells start at 20 and 90 ms, and the later one ends at 0.41 seconds, just inside the
    // 0.42 second buffer; lengthening either calls for a larger one.
    add(0.02, fm_bell(midi_hz(84), 0.3, 1.6, 3.0, 0.12), 0.45);
    add(0.09, fm_bell(midi_hz(91), 0.32, 1.4, 3.0, 0.14), 0.4);
    return finish(s, 0.55);
}

}  // namespace

void add_sounds(std::vector<Sound>& out) {
    out.push_back({"Sounds/melodie-principala", main_theme});
    out.push_back({"Sounds/melodie-podium", podium_theme});
    out.push_back({"Sounds/click", click});
    out.push_back({"Sounds/shutter", shutter});
    out.push_back({"Sounds/pop", pop});
}

}  // namespace art
