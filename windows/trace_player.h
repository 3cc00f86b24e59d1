// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <string>
#include <vector>

// Plays the graph's sounds (lesson::sound's samples: 16-bit stereo at its
// rate) through waveOut. One sound at a time: a new one cuts the last
// short. The device is opened for each sound and closed after it, so a
// window that is never heard holds none. Its end comes to the window
// `notify` as MM_WOM_DONE, which that window hands to Done.
class TTracePlayer
{
public:
    TTracePlayer() = default;
    ~TTracePlayer() { Stop(); }
    TTracePlayer(const TTracePlayer &) = delete;
    TTracePlayer &operator=(const TTracePlayer &) = delete;

    // Starts playing. Without a sound device, or when it will not open,
    // plays nothing and gives the reason, as forms::solution_window words it.
    bool Play(HWND notify, const std::vector<std::int16_t> &samples, std::string &reason);
    void Stop();
    bool IsPlaying() const { return m_out != nullptr; }
    // For MM_WOM_DONE: closes the device when it was this player's sound
    // that ended; true then.
    bool Done(HWAVEOUT out);

private:
    HWAVEOUT m_out = nullptr;
    WAVEHDR m_header {};
    std::vector<std::int16_t> m_samples; // the device reads them while it plays
};
