// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The sound device, as the program's sound module (ui/sound_module.cpp)
// gives it: Qt Multimedia and PulseAudio live there, loaded on the first
// sound, so that a start that plays nothing never loads them.
class TSoundOutput
{
public:
    virtual ~TSoundOutput() = default;

    // Starts playing 16-bit stereo samples at lesson::sound's rate, after
    // what played has faded out. Without a sound device, or when it will not open, plays
    // nothing and gives the reason, as forms::solution_window words it.
    virtual bool Play(const std::vector<std::int16_t> &samples, std::string &reason) = 0;
    // Stops at once: only for the module's end, as it cracks.
    virtual void Stop() = 0;
    // Stops without a crack: what the device has is heard, then the sound
    // fades out over lesson::sound's kStopFadeMilliseconds. From the call
    // on it counts as stopped, and ends in silence on its own; `ended` is
    // not called for it.
    virtual void FadeOut() = 0;
    virtual bool IsPlaying() const = 0;
    // How much of the sound the device has taken so far.
    virtual long long PlayedMicroseconds() const = 0;

    // Called, from the event loop, when a sound has played to its end
    // (broke false) or the device gave up in the middle (broke true).
    std::function<void(bool broke)> ended;
};

// The module's one entry point, looked up by this name.
extern "C" {
using TNewSoundOutput = TSoundOutput *(*)();
}
inline constexpr const char *kNewSoundOutputName = "QuadraticNewSoundOutput";
