// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The audio trace measured, 50 ms at a time, without knowing how it was
// made: the pitch from the zero crossings, each side's energy, how rough
// the signal is (noise) and its peak (a click). The same measures serve the
// samples the program makes and what a sound server recorded of them.
#include "lesson/graph.h"
#include "lesson/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sound_frames {

constexpr long kFrame = lesson::sound::kRate / 20; // 50 ms

struct Frame
{
    double pitch; // from the zero crossings of left + right
    double left, right; // energies
    double roughness; // the second difference's energy over the signal's: a tone's is small, noise's large
    double peak;
    double heardPeak; // the peak of √(left² + right²) as a speaker and an ear pass it: 300 Hz to 4 kHz
};

// A second-order Butterworth section (the audio cookbook's biquad), run
// sample by sample.
class Biquad
{
public:
    static Biquad LowPass(double hertz) { return make(hertz, false); }
    static Biquad HighPass(double hertz) { return make(hertz, true); }
    double operator()(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    static Biquad make(double hertz, bool high)
    {
        const double w = 2 * 3.14159265358979323846 * hertz / lesson::sound::kRate, alpha = std::sin(w) / std::sqrt(2.0),
                     c = std::cos(w), a0 = 1 + alpha;
        Biquad f;
        f.m_b0 = (high ? (1 + c) : (1 - c)) / 2 / a0;
        f.m_b1 = (high ? -(1 + c) : (1 - c)) / a0;
        f.m_b2 = f.m_b0;
        f.m_a1 = -2 * c / a0;
        f.m_a2 = (1 - alpha) / a0;
        return f;
    }
    double m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// One channel through 300 Hz – 4 kHz, each edge of the fourth order.
class SpeechBand
{
public:
    double operator()(double x) { return m_low2(m_low1(m_high2(m_high1(x)))); }

private:
    Biquad m_high1 = Biquad::HighPass(300), m_high2 = Biquad::HighPass(300);
    Biquad m_low1 = Biquad::LowPass(4000), m_low2 = Biquad::LowPass(4000);
};

// Each sample pair's level within the speech band: √(left² + right²), so
// that the pan does not change it.
inline std::vector<double> HeardLevels(const std::vector<std::int16_t> &samples, long from = 0)
{
    SpeechBand left, right;
    std::vector<double> levels;
    for (std::size_t n = static_cast<std::size_t>(from); 2 * n + 1 < samples.size(); ++n) {
        const double l = left(samples[2 * n] / 32768.0), r = right(samples[2 * n + 1] / 32768.0);
        levels.push_back(std::sqrt(l * l + r * r));
    }
    return levels;
}

// Frames of interleaved 16-bit stereo, from sample pair `from` on.
inline std::vector<Frame> Frames(const std::vector<std::int16_t> &samples, long from = 0)
{
    std::vector<Frame> result;
    const long count = static_cast<long>(samples.size() / 2);
    const std::vector<double> heard = HeardLevels(samples, from);
    for (long start = from; start + kFrame <= count; start += kFrame) {
        Frame f {};
        for (long n = start; n < start + kFrame; ++n)
            f.heardPeak = std::max(f.heardPeak, heard[static_cast<std::size_t>(n - from)]);
        int crossings = 0;
        double previous = 0, beforePrevious = 0, rough = 0, energy = 0;
        for (long n = start; n < start + kFrame; ++n) {
            const double l = samples[2 * n] / 32768.0, r = samples[2 * n + 1] / 32768.0, m = l + r;
            f.left += l * l;
            f.right += r * r;
            energy += m * m;
            f.peak = std::max(f.peak, std::max(std::abs(l), std::abs(r)));
            if (n > start && (previous < 0) != (m < 0))
                ++crossings;
            if (n > start + 1)
                rough += std::pow(m - 2 * previous + beforePrevious, 2);
            beforePrevious = previous;
            previous = m;
        }
        f.pitch = crossings / 2.0 / 0.05;
        f.roughness = energy > 0 ? rough / energy : 0;
        result.push_back(f);
    }
    return result;
}

// Where a recording's sound begins, from sample pair `from` on: the first
// pair clearly above silence, less the trace's 10 ms fade-in (half of it
// is below the mark); −1 when all is silence.
inline long Onset(const std::vector<std::int16_t> &samples, long from = 0)
{
    for (std::size_t i = static_cast<std::size_t>(2 * from); i < samples.size(); ++i)
        if (std::abs(samples[i]) > 1000)
            return std::max(from, static_cast<long>(i / 2) - lesson::sound::kRate / 200);
    return -1;
}

// 16-bit stereo as parec --raw writes it (little-endian).
inline std::vector<std::int16_t> ReadRaw(const std::string &path)
{
    std::vector<std::int16_t> samples;
    if (std::FILE *f = std::fopen(path.c_str(), "rb")) {
        unsigned char pair[2];
        while (std::fread(pair, 1, 2, f) == 2)
            samples.push_back(static_cast<std::int16_t>(pair[0] | (pair[1] << 8)));
        std::fclose(f);
    }
    return samples;
}

// The frame in which the trace passes x, in the plan's first view.
inline std::size_t FrameAt(const lesson::graph::Plan &plan, double x)
{
    return static_cast<std::size_t>((x - plan.x.from) / (plan.x.to - plan.x.from) * 60);
}

// What is wrong with a trace of the plan's first view, heard frame by
// frame, one line a fault; none when it is right: the pitch of y where no
// click or vertex tone sounds, the noise exactly where the curve is below
// the axis, a click at each root, the sound moving from the left to the
// right. `frames` begin with the trace.
inline std::vector<std::string> TraceFaults(const lesson::graph::Plan &plan, const std::vector<Frame> &frames)
{
    std::vector<std::string> faults;
    const auto fault = [&faults](const std::string &what, double x) {
        faults.push_back(what + " at x = " + std::to_string(x));
    };
    if (frames.size() < 60)
        return { "the trace is " + std::to_string(frames.size()) + " frames long, not 60 (3 s)" };
    const lesson::graph::View view { plan.x, plan.y };
    const double span = view.x.to - view.x.from;
    const auto xOf = [&](std::size_t i) { return view.x.from + span * (static_cast<double>(i) + 0.5) / 60; };
    const auto isRoot = [](const lesson::graph::Mark &m) { return m.kind == lesson::graph::Mark::Kind::kRoot; };
    const auto nearEvent = [&](double x) {
        if (plan.symmetry && std::abs(x - *plan.symmetry) < span * 0.04)
            return true;
        return std::any_of(plan.marks.begin(), plan.marks.end(),
                           [&](const auto &m) { return isRoot(m) && std::abs(x - m.at.x) < span * 0.03; });
    };
    for (std::size_t i = 2; i + 2 < 60; ++i) {
        const double x = xOf(i), y = plan.curve.At(x);
        if (nearEvent(x))
            continue;
        const double expected = lesson::sound::PitchFor(y, view.y);
        if (y < 0) {
            if (frames[i].roughness <= 0.2)
                fault("no noise below the axis", x);
        } else {
            if (std::abs(frames[i].pitch - expected) > expected * 0.08 + 25)
                fault("pitch " + std::to_string(frames[i].pitch) + " Hz for " + std::to_string(expected), x);
            if (frames[i].roughness >= 0.1)
                fault("noise above the axis", x);
        }
    }
    // The tone's own level in the speech band, where no click or vertex
    // tone sounds.
    std::vector<double> toneLevels;
    for (std::size_t i = 2; i + 2 < 60; ++i)
        if (!nearEvent(xOf(i)))
            toneLevels.push_back(frames[i].heardPeak);
    std::nth_element(toneLevels.begin(), toneLevels.begin() + static_cast<long>(toneLevels.size() / 2), toneLevels.end());
    const double toneLevel = toneLevels.empty() ? 0 : toneLevels[toneLevels.size() / 2];
    for (const lesson::graph::Mark &root : plan.marks) {
        if (!isRoot(root))
            continue;
        // Between two frames, or one off in a recording whose start is
        // found from its sound.
        const std::size_t i = FrameAt(plan, root.at.x);
        double peak = 0, heard = 0;
        for (std::size_t j = i > 0 ? i - 1 : 0; j <= std::min<std::size_t>(i + 1, 59); ++j) {
            peak = std::max(peak, frames[j].peak);
            heard = std::max(heard, frames[j].heardPeak);
        }
        if (peak <= 0.45)
            fault("no click", root.at.x);
        // The click on the tone: at least the tone's level again, where a
        // speaker and an ear hear it.
        if (heard < 1.8 * toneLevel)
            fault("a click of " + std::to_string(heard) + " within 300 Hz – 4 kHz, the tone " + std::to_string(toneLevel),
                  root.at.x);
    }
    if (frames[3].left <= 4 * frames[3].right)
        fault("not heard on the left first", xOf(3));
    if (frames[56].right <= 4 * frames[56].left)
        fault("not heard on the right at the end", xOf(56));
    return faults;
}

// How a sound that was stopped died away, from sample pair `from` on (the
// stop's moment or before it): the tone's level just before it began to
// fall, how long it took from 90 % of that to 10 %, and the largest fall of
// the level within one millisecond, as a share of the tone's level. The
// level is the mean square over one period of the tone, which does not
// depend on its phase. A cut falls within one period of the tone; the
// program's fade takes about 5 ms and falls by a fifth a millisecond.
struct Ending
{
    double level = 0;
    double milliseconds = 0; // from 90 % to 10 % of the level
    double steepest = 0; // a share of the level, in 1 ms
    bool heard = false;
    long end = -1; // the last sample pair above silence
};

inline Ending EndingOf(const std::vector<std::int16_t> &samples, long from)
{
    Ending ending;
    const long count = static_cast<long>(samples.size() / 2);
    const auto mixed = [&samples](long n) { return (samples[2 * n] + samples[2 * n + 1]) / 32768.0; };
    long last = -1; // the last sample pair above silence
    for (long n = count - 1; n >= from && last < 0; --n)
        if (std::abs(mixed(n)) > 0.01)
            last = n;
    const long ms = lesson::sound::kRate / 1000;
    if (last < from + 40 * ms)
        return ending;
    // The tone's period from its zero crossings in the 20 ms before the
    // last 20.
    int crossings = 0;
    for (long n = last - 40 * ms + 1; n < last - 20 * ms; ++n)
        if ((mixed(n - 1) < 0) != (mixed(n) < 0))
            ++crossings;
    const long period = std::max(1L, crossings > 0 ? 2 * 20 * ms / crossings : ms);
    std::vector<double> level; // level[i] over pairs [i + last − 40 ms − period, i + last − 40 ms)
    const long start = last - 40 * ms;
    for (long n = start; n <= last + period; ++n) {
        double sum = 0;
        for (long k = n - period; k < n; ++k)
            sum += k < count ? mixed(k) * mixed(k) : 0;
        level.push_back(std::sqrt(2 * sum / static_cast<double>(period)));
    }
    ending.heard = true;
    ending.end = last;
    ending.level = *std::max_element(level.begin(), level.begin() + 20 * ms);
    long at90 = -1, at10 = -1;
    for (long i = 20 * ms; i < static_cast<long>(level.size()); ++i) {
        const double l = level[static_cast<std::size_t>(i)];
        if (at90 < 0 && l < 0.9 * ending.level)
            at90 = i;
        if (at10 < 0 && l < 0.1 * ending.level)
            at10 = i;
        if (i >= ms)
            ending.steepest = std::max(ending.steepest, (level[static_cast<std::size_t>(i - ms)] - l) / ending.level);
    }
    if (at90 >= 0 && at10 >= 0)
        ending.milliseconds = static_cast<double>(at10 - at90) / ms;
    return ending;
}

// The trace's shape as a listener tells it, wherever in the frames it
// starts and whatever was lost of it: "fall noise rise" for 1, −3, 2 (the
// pitch falls to the first root, noise while below the axis, then it
// rises), "noise rise fall noise" for −1, 3, −2. Each stretch of tone
// between noises is told by the medians of its thirds, so that a moment a
// sound server dropped changes no word; clicks, the vertex's tone and
// frames a dropout took part of (less energy than the tone has) are passed
// over, as are frames louder than the tone alone (the vertex's tone on
// it). A change of pitch counts from 3 % on.
inline std::string TraceShape(const std::vector<Frame> &frames)
{
    std::size_t end = 0;
    while (end < frames.size() && (frames[end].peak >= 0.01 || end == 0))
        ++end; // the trace's end: the first silence after it began
    std::vector<double> energies;
    for (std::size_t i = 0; i < end; ++i)
        energies.push_back(frames[i].left + frames[i].right);
    if (energies.empty())
        return {};
    std::nth_element(energies.begin(), energies.begin() + static_cast<long>(energies.size() / 2), energies.end());
    const double typical = energies[energies.size() / 2];
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    std::string shape;
    const auto say = [&shape](const char *words) {
        if (*words)
            shape += (shape.empty() ? "" : " ") + std::string(words);
    };
    std::vector<double> tone; // the pitches of the stretch of tone going on
    const auto tell = [&] {
        if (tone.size() >= 3) {
            const std::size_t third = tone.size() / 3;
            const double first = median({ tone.begin(), tone.begin() + static_cast<long>(third) });
            const double middle = median({ tone.begin() + static_cast<long>(third), tone.end() - static_cast<long>(third) });
            const double last = median({ tone.end() - static_cast<long>(third), tone.end() });
            const auto above = [](double a, double b) { return a > b * 1.03; };
            say(above(middle, first) && above(middle, last)   ? "rise fall"
                : above(first, middle) && above(last, middle) ? "fall rise"
                : above(last, first)                          ? "rise"
                : above(first, last)                          ? "fall"
                                                              : "");
        }
        tone.clear();
    };
    bool noise = false;
    for (std::size_t i = 0; i < end; ++i) {
        const Frame &f = frames[i];
        const double energy = f.left + f.right;
        const bool whole = energy > 0.8 * typical && energy < 1.25 * typical && i + 1 < end;
        if (!whole || f.peak > 0.45 || f.pitch > 2000)
            continue; // a dropout, the fading end, a click or the vertex's tone
        if (f.roughness > 0.2) {
            tell();
            if (!noise)
                say("noise");
            noise = true;
            continue;
        }
        noise = false;
        tone.push_back(f.pitch);
    }
    tell();
    return shape;
}

} // namespace sound_frames
