// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/sound.h"

#include <algorithm>
#include <cmath>

namespace lesson::sound {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kToneLevel = 0.3, kNoiseLevel = 0.08, kClickLevel = 0.6, kVertexLevel = 0.25;
constexpr double kVertexSeconds = 0.08, kVertexPitch = 2637; // E7: above any trace tone
// The click is a burst a few milliseconds long of a tone where speakers and
// ears are at their best: windowed, its energy stays within about ±2/length
// of its pitch (1–2 kHz), so a laptop's speaker gives it as loud as the
// trace's tone, not the faint tick of a sample-to-sample flip.
constexpr double kClickSeconds = 0.004, kClickPitch = 1500;
constexpr double kFadeSeconds = 0.01;

// A noise the same on every machine: a 32-bit linear congruential generator.
class Noise
{
public:
    double Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The top 24 bits are scaled to -1 up to just below 1; the low bits of such a generator
        // repeat with short periods.
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }

private:
    std::uint32_t m_state = 12345;
};

std::int16_t sample(double v)
{
    // The levels can add up to 1.23, so without the clamp a loud moment would overflow 16 bits.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
}

// The click `since` seconds after it began: a Hann-windowed burst.
double click(double since)
{
    if (since < 0 || since >= kClickSeconds)
        return 0;
    const double window = std::sin(kPi * since / kClickSeconds);
    return window * window * std::sin(2 * kPi * kClickPitch * since);
}

double fade(double t, double total)
{
    // For a 0.12 s tone, t = 0.005 gives 0.5, t = 0.06 gives 1 and t = 0.115 gives 0.5 again.
    return std::clamp(std::min(t, total - t) / kFadeSeconds, 0.0, 1.0);
}

} // namespace

double PitchFor(double y, const graph::Axis &axis)
{
    const double span = axis.to - axis.from;
    // An axis of no height gets the middle pitch instead of a division by zero.
    const double share = span > 0 ? std::clamp((y - axis.from) / span, 0.0, 1.0) : 0.5;
    return 220 * std::exp2(3 * share);
}

std::vector<std::int16_t> Trace(const graph::Plan &plan, const graph::View &view, double seconds)
{
    const long count = std::max(1L, std::lround(seconds * kRate));
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(2 * count));
    const double span = view.x.to - view.x.from;
    const auto xAt = [&](long n) { return view.x.from + span * static_cast<double>(n) / static_cast<double>(count); };
    // The moments of the clicks and of the vertex tone.
    std::vector<double> crossings;
    double previous = plan.curve.At(xAt(0));
    for (long n = 1; n < count; ++n) {
        const double y = plan.curve.At(xAt(n));
        if ((previous < 0) != (y < 0) || (y == 0 && previous != 0))
            crossings.push_back(static_cast<double>(n) / kRate);
        previous = y;
    }
    double vertexAt = -1;
    if (plan.symmetry && *plan.symmetry > view.x.from && *plan.symmetry < view.x.to)
        vertexAt = (*plan.symmetry - view.x.from) / span * seconds;

    Noise noise;
    double phase = 0, vertexPhase = 0;
    std::size_t nextClick = 0;
    for (long n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double y = plan.curve.At(xAt(n));
        phase += 2 * kPi * PitchFor(y, view.y) / kRate;
        double v = kToneLevel * std::sin(phase);
        if (y < 0)
            v += kNoiseLevel * noise.Next();
        while (nextClick < crossings.size() && crossings[nextClick] + kClickSeconds < t)
            ++nextClick;
        if (nextClick < crossings.size())
            v += kClickLevel * click(t - crossings[nextClick]);
        if (vertexAt >= 0 && t >= vertexAt && t < vertexAt + kVertexSeconds) {
            vertexPhase += 2 * kPi * kVertexPitch / kRate;
            v += kVertexLevel * std::sin(vertexPhase) * std::sin(kPi * (t - vertexAt) / kVertexSeconds);
        }
        v *= fade(t, seconds);
        // Equal power from the left to the right.
        const double pan = static_cast<double>(n) / static_cast<double>(count) * kPi / 2;
        samples.push_back(sample(v * std::cos(pan)));
        samples.push_back(sample(v * std::sin(pan)));
    }
    return samples;
}

std::vector<std::int16_t> PointTone(double y, const graph::Axis &axis, double milliseconds)
{
    const double seconds = milliseconds / 1000;
    const long count = std::max(1L, std::lround(seconds * kRate));
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(2 * count));
    Noise noise;
    // The pitch is constant here, so the phase is simply step times n.
    const double step = 2 * kPi * PitchFor(y, axis) / kRate;
    for (long n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        double v = kToneLevel * std::sin(step * static_cast<double>(n));
        if (y < 0)
            v += kNoiseLevel * noise.Next();
        // The square root of 0.5 is the gain each side has in the middle of Trace's pan.
        v *= fade(t, seconds) * std::sqrt(0.5);
        samples.push_back(sample(v));
        samples.push_back(sample(v));
    }
    return samples;
}

std::vector<std::int16_t> FadedFrom(const std::vector<std::int16_t> &samples, std::size_t pair, double milliseconds)
{
    const std::size_t pairs = samples.size() / 2;
    const std::size_t length = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(milliseconds / 1000 * kRate)));
    std::vector<std::int16_t> faded;
    for (std::size_t n = 0; n < length && pair + n < pairs; ++n) {
        // A raised cosine from 1 to 0: no corner where it begins or ends.
        const double gain = 0.5 + 0.5 * std::cos(kPi * static_cast<double>(n + 1) / static_cast<double>(length));
        for (std::size_t side = 0; side < 2; ++side)
            faded.push_back(static_cast<std::int16_t>(std::lround(samples[2 * (pair + n) + side] * gain)));
    }
    return faded;
}

} // namespace lesson::sound
