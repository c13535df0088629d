#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace soundgen {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double dt = 1.0 / sampleRate;

std::size_t samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// A fixed-seed generator: the sounds must come out identical on every run.
class Noise {
  public:
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state = 0x5eed1234u;
};

void mix(Signal& into, const Signal& voice, double at, double gain) {
    const std::size_t start = samples(at);
    if (into.size() < start + voice.size()) into.resize(start + voice.size(), 0.0);
    for (std::size_t i = 0; i < voice.size(); ++i)
        into[start + i] += gain * voice[i];
}

double attackDecay(double t, double attack, double decay) {
    return std::min(1.0, t / attack) * std::exp(-t / decay);
}

// A tuned drum: a sine that drops quickly to its pitch, with a short breath of soft noise on top
// so the stroke has an edge without a harsh crack.
Signal tom(double freq, double decay, double length, Noise& noise) {
    Signal s(samples(length));
    double phase = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        const double f = freq * (1.0 + 0.6 * std::exp(-t / 0.025));
        phase += twoPi * f * dt;
        low += 0.15 * (noise.next() - low); // one-pole low-pass: a dull thud, no hiss
        const double body = std::sin(phase) + 0.25 * std::sin(1.5 * phase);
        s[i] = attackDecay(t, 0.002, decay) * body + attackDecay(t, 0.001, 0.012) * 1.5 * low;
    }
    return s;
}

// A snare-like stroke, kept dark: filtered noise over a short body tone.
Signal snare(double length, Noise& noise) {
    Signal s(samples(length));
    double low = 0.0;
    double lower = 0.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        low += 0.3 * (noise.next() - low); // two poles: a soft brush rather than a hiss
        lower += 0.3 * (low - lower);
        phase += twoPi * 190.0 * dt;
        s[i] =
            attackDecay(t, 0.001, 0.035) * 1.4 * lower + attackDecay(t, 0.002, 0.03) * 0.5 * std::sin(phase);
    }
    return s;
}

// A soft wash after the last hit: high-passed noise, low in the mix.
Signal shimmer(double length, double decay, Noise& noise) {
    Signal s(samples(length));
    double low = 0.0;
    double smooth = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        const double n = noise.next();
        low += 0.2 * (n - low);
        smooth += 0.5 * ((n - low) - smooth); // takes the fizz off the top
        s[i] = attackDecay(t, 0.004, decay) * smooth;
    }
    return s;
}

// A cuckoo-clock pipe: a hollow, nearly pure tone that scoops up into its pitch.
Signal pipe(double freq, double length) {
    Signal s(samples(length));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        const double f = freq * (1.0 - 0.03 * std::exp(-t / 0.02));
        phase += twoPi * f * dt;
        const double tone = std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
        const double release = std::clamp((length - t) / 0.05, 0.0, 1.0);
        s[i] = std::min(1.0, t / 0.015) * std::exp(-t / 0.5) * release * tone;
    }
    return s;
}

// Scales to the wanted peak and fades both ends so that playback starts and stops without a click.
Signal finish(Signal s, double peak, double fadeIn, double fadeOut) {
    double top = 0.0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    const std::size_t in = samples(fadeIn);
    const std::size_t out = samples(fadeOut);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double g = peak / top;
        if (i < in)
            g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in));
        const std::size_t left = s.size() - 1 - i;
        if (left < out)
            g *=
                0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(left) / static_cast<double>(out));
        s[i] *= g;
    }
    return s;
}

} // namespace

Signal boing() {
    constexpr double length = 0.38;
    Signal s(samples(length));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        // The pitch falls like a released spring and wobbles around its way down.
        const double wobble = 1.0 + 0.14 * std::exp(-t / 0.16) * std::sin(twoPi * 13.0 * t);
        const double f = (120.0 + 240.0 * std::exp(-t / 0.09)) * wobble;
        phase += twoPi * f * dt;
        const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        s[i] = attackDecay(t, 0.006, 0.15) * tone;
    }
    return finish(s, 0.4, 0.004, 0.03);
}

Signal drumShort() {
    Noise noise;
    Signal s(samples(0.78));
    mix(s, tom(240.0, 0.06, 0.25, noise), 0.00, 0.6);
    mix(s, tom(270.0, 0.06, 0.25, noise), 0.085, 0.65);
    mix(s, tom(300.0, 0.06, 0.25, noise), 0.17, 0.7);
    mix(s, tom(150.0, 0.13, 0.5, noise), 0.28, 1.0);
    mix(s, tom(225.0, 0.1, 0.45, noise), 0.28, 0.45);
    mix(s, shimmer(0.45, 0.09, noise), 0.28, 0.12);
    s.resize(samples(0.78));
    return finish(s, 0.55, 0.003, 0.04);
}

Signal cuckoo() {
    // A falling major third, like the little pipes of a cuckoo clock.
    Signal s(samples(0.74));
    mix(s, pipe(698.5, 0.26), 0.005, 1.0);
    mix(s, pipe(554.4, 0.36), 0.36, 0.95);
    s.resize(samples(0.74));
    return finish(s, 0.3, 0.005, 0.02); // pure tones sound louder than drums at the same peak
}

Signal drumRoll() {
    Noise noise;
    constexpr double rollEnd = 1.9;
    constexpr double strokeGap = 1.0 / 18.0;
    Signal s(samples(2.7));
    int stroke = 0;
    for (double at = 0.0; at < rollEnd; at += strokeGap, ++stroke) {
        const double grow = 0.45 + 0.75 * (at / rollEnd);
        const double hand = stroke % 2 == 0 ? 1.0 : 0.8; // two hands are never quite even
        mix(s, snare(0.12, noise), at, grow * hand);
    }
    mix(s, tom(110.0, 0.22, 0.8, noise), rollEnd + 0.05, 1.0);
    mix(s, tom(165.0, 0.16, 0.7, noise), rollEnd + 0.05, 0.5);
    mix(s, shimmer(0.75, 0.25, noise), rollEnd + 0.05, 0.18);
    s.resize(samples(2.7));
    return finish(s, 0.55, 0.005, 0.05);
}

} // namespace soundgen
