// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The audio trace's samples, heard by measuring them: the pitch of each
// 50 ms frame, the balance of left and right over time, the noise below the
// axis, the clicks at the roots and the tone at the vertex.
#include "lesson_fixture.h"
#include "sound_frames.h"

#include "lesson/graph.h"
#include "lesson/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace lesson;
using namespace lesson::sound;

using namespace sound_frames;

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
    const std::vector<Frame> f = Frames(samples);
    ASSERT_EQ(f.size(), 60u);
    EXPECT_EQ(TraceFaults(plan, f), std::vector<std::string> {});
    EXPECT_GT(f[5].pitch, f[25].pitch);  // falling toward the vertex
    EXPECT_LT(f[35].pitch, f[55].pitch); // rising after it
    EXPECT_NEAR(f[30].left, f[30].right, f[30].left * 0.15);
    EXPECT_EQ(TraceShape(f), "fall rise");
    // The vertex's tone, far above any trace pitch: the frame's crossings jump.
    const std::size_t vertex = FrameAt(plan, *plan.symmetry);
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
    const std::vector<Frame> f = Frames(Trace(plan, view, 3));
    EXPECT_EQ(TraceFaults(plan, f), std::vector<std::string> {});
    EXPECT_LT(f[FrameAt(plan, 1.25)].peak, 0.45); // between the clicks, the tone and the noise only
    // And for a parabola that opens downwards, the noise outside its roots.
    EXPECT_EQ(TraceShape(f), "fall noise rise");
    const graph::Plan down = Planned("-1", "3", "-2");
    EXPECT_EQ(TraceShape(Frames(Trace(down, { down.x, down.y }, 3))), "noise rise fall noise");
    EXPECT_EQ(TraceFaults(down, Frames(Trace(down, { down.x, down.y }, 3))), std::vector<std::string> {});
}

TEST(Sound, PointToneIsShortAndItsPitch)
{
    const graph::Axis y { 0, -1, 3 };
    const std::vector<std::int16_t> tone = PointTone(1, y, 100);
    ASSERT_EQ(tone.size(), 2u * 4410);
    const std::vector<Frame> f = Frames(tone);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[1].pitch, 622.25, 40);
    EXPECT_NEAR(f[0].left, f[0].right, 1e-9); // centred
    EXPECT_GT(Frames(PointTone(-0.5, y, 100))[1].roughness, 0.2); // below the axis: the noise
}
