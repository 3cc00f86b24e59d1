// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The audio trace's samples, heard by measuring them: the pitch of each
// 50 ms frame, the balance of left and right over time, the noise below the
// axis, the clicks at the roots and the tone at the vertex.
#include "lesson_fixture.h"

#include "lesson/graph.h"
#include "lesson/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace lesson;
using namespace lesson::sound;

namespace {

constexpr long kFrame = kRate / 20; // 50 ms

struct Frame
{
    double pitch; // from the zero crossings of left + right
    double left, right; // energies
    double roughness; // the second difference's energy over the signal's: a tone's is small, noise's large
    double peak;
};

std::vector<Frame> frames(const std::vector<std::int16_t> &samples)
{
    std::vector<Frame> result;
    const long count = static_cast<long>(samples.size() / 2);
    for (long start = 0; start + kFrame <= count; start += kFrame) {
        Frame f {};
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

} // namespace

TEST(Sound, PitchOnALogarithmicScaleOfTheView)
{
    const graph::Axis y { 0, -1, 3 };
    EXPECT_DOUBLE_EQ(PitchFor(-1, y), 220);
    EXPECT_DOUBLE_EQ(PitchFor(3, y), 1760);
    EXPECT_NEAR(PitchFor(1, y), 622.25, 0.01);
    EXPECT_DOUBLE_EQ(PitchFor(-50, y), 220); // held below the view
    EXPECT_DOUBLE_EQ(PitchFor(50, y), 1760);
}

// x² + 1 stays above the axis: a clean tone that falls to the vertex and
// rises again, panned from the left to the right, with no noise.
TEST(Sound, TraceFollowsTheCurveAndPans)
{
    const graph::Plan plan = Planned("1", "0", "1");
    const graph::View view { plan.x, plan.y };
    const std::vector<std::int16_t> samples = Trace(plan, view, 3);
    ASSERT_EQ(samples.size(), 2u * 3 * kRate);
    const std::vector<Frame> f = frames(samples);
    ASSERT_EQ(f.size(), 60u);
    for (std::size_t i = 2; i < f.size() - 2; ++i) {
        const double x = view.x.from + (view.x.to - view.x.from) * (static_cast<double>(i) + 0.5) / 60;
        const double expected = PitchFor(plan.curve.At(x), view.y);
        if (std::abs(x - *plan.symmetry) > 0.2) { // the vertex's tone aside
            EXPECT_NEAR(f[i].pitch, expected, expected * 0.08 + 25) << "frame " << i;
            EXPECT_LT(f[i].roughness, 0.1) << "frame " << i;
        }
    }
    EXPECT_GT(f[5].pitch, f[25].pitch);  // falling toward the vertex
    EXPECT_LT(f[35].pitch, f[55].pitch); // rising after it
    EXPECT_GT(f[3].left, 4 * f[3].right);   // heard on the left first
    EXPECT_GT(f[56].right, 4 * f[56].left); // on the right at the end
    EXPECT_NEAR(f[30].left, f[30].right, f[30].left * 0.15);
    // The vertex's tone, far above any trace pitch: the frame's crossings jump.
    const std::size_t vertex = static_cast<std::size_t>((*plan.symmetry - view.x.from) / (view.x.to - view.x.from) * 60);
    EXPECT_GT(f[vertex].pitch, 1.5 * f[vertex - 3].pitch);
    // Faded in: the first samples are near silence.
    EXPECT_LT(std::abs(samples[0]) + std::abs(samples[1]), 100);
}

// x² − 3x + 2 dips below the axis between its roots: noise there only, a
// click at each root, the vertex's tone at 1,5.
TEST(Sound, NoiseBelowTheAxisAndClicksAtTheRoots)
{
    const graph::Plan plan = Planned("1", "-3", "2");
    const graph::View view { plan.x, plan.y };
    const std::vector<Frame> f = frames(Trace(plan, view, 3));
    const auto frameOf = [&](double x) {
        return static_cast<std::size_t>((x - view.x.from) / (view.x.to - view.x.from) * 60);
    };
    for (std::size_t i = 1; i + 1 < f.size(); ++i) {
        const double x = view.x.from + (view.x.to - view.x.from) * (static_cast<double>(i) + 0.5) / 60;
        if (std::abs(x - 1) < 0.05 || std::abs(x - 2) < 0.05 || std::abs(x - 1.5) < 0.1)
            continue; // a click or the vertex's tone
        const bool below = plan.curve.At(x) < 0;
        if (below)
            EXPECT_GT(f[i].roughness, 0.2) << "no noise below the axis at x = " << x;
        else
            EXPECT_LT(f[i].roughness, 0.1) << "noise above the axis at x = " << x;
    }
    for (double root : { 1.0, 2.0 }) {
        const Frame &click = f[frameOf(root)];
        EXPECT_GT(click.peak, 0.45) << "no click at " << root;
    }
    const Frame &plain = f[frameOf(1.25)];
    EXPECT_LT(plain.peak, 0.45);
}

TEST(Sound, PointToneIsShortAndItsPitch)
{
    const graph::Axis y { 0, -1, 3 };
    const std::vector<std::int16_t> tone = PointTone(1, y, 100);
    ASSERT_EQ(tone.size(), 2u * 4410);
    const std::vector<Frame> f = frames(tone);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[1].pitch, 622.25, 40);
    EXPECT_NEAR(f[0].left, f[0].right, 1e-9); // centred
    EXPECT_GT(frames(PointTone(-0.5, y, 100))[1].roughness, 0.2); // below the axis: the noise
}
