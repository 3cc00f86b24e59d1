// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The graph heard, as graphing calculators give it to a student who cannot
// see it: the samples are made here, toolkit-free, and the front ends only
// play them (Qt Multimedia, waveOut).
namespace lesson::sound {

inline constexpr int kRate = 44100; // samples a second, each a left and a right

// The trace's pitch for a height: 220 Hz at the view's bottom to 1760 Hz at
// its top (three octaves), even in octaves; held at the ends outside it.
//   y at the bottom -> 220     in the middle -> 622.25     at the top -> 1760
double PitchFor(double y, const graph::Axis &axis);

// The audio trace of the plan's curve across the view's x range in
// `seconds`, interleaved 16-bit stereo at kRate:
// - a tone whose pitch follows y (PitchFor), panned from the left to the
//   right as x goes;
// - a soft noise mixed in while y < 0;
// - a click where the curve crosses the x axis (a 4 ms burst at 1,5 kHz,
//   twice the tone's level), and a short high tone where x passes the vertex;
// - faded in and out over 10 ms, so that it starts and stops without a crack.
std::vector<std::int16_t> Trace(const graph::Plan &plan, const graph::View &view, double seconds = 3);

// The tone of one point, for the trace point's moves: `milliseconds` long,
// centred, its pitch y's, the noise when y < 0.
std::vector<std::int16_t> PointTone(double y, const graph::Axis &axis, double milliseconds = 120);

// How a sound stops without a crack, wherever it is stopped: its samples
// from sample pair `pair` on for `milliseconds`, faded out to silence (a
// raised cosine); what comes after them is not played. Past the end, none.
inline constexpr double kStopFadeMilliseconds = 8;
std::vector<std::int16_t> FadedFrom(const std::vector<std::int16_t> &samples, std::size_t pair,
                                    double milliseconds = kStopFadeMilliseconds);

} // namespace lesson::sound
