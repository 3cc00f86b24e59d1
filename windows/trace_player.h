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
// window that is never heard holds none. Wine's driver returns a buffer
// (MM_WOM_DONE, to the window `notify`, which hands it to Done) as soon as
// it has taken the data, before it is heard: the device is closed only
// once its position says all was played, looked at again on a timer of
// `notify`'s (WM_TIMER kTimer, for Poll) until then.
class TTracePlayer
{
public:
    static constexpr UINT_PTR kTimer = 0x7A0E;

    TTracePlayer() = default;
    ~TTracePlayer() { Stop(); }
    TTracePlayer(const TTracePlayer &) = delete;
    TTracePlayer &operator=(const TTracePlayer &) = delete;

    // Starts playing. Without a sound device, or when it will not open,
    // plays nothing and gives the reason, as forms::solution_window words it.
    bool Play(HWND notify, const std::vector<std::int16_t> &samples, std::string &reason);
    void Stop();
    bool IsPlaying() const { return m_out != nullptr; }
    // The open device, or none: what MM_WOM_DONE names.
    HWAVEOUT Device() const { return m_out; }
    // For MM_WOM_DONE: when it was this player's sound and it has been
    // heard to its end, closes the device; true then.
    bool Done(HWAVEOUT out);
    // For WM_TIMER kTimer: the same, for a sound whose buffer came back
    // before it was heard.
    bool Poll();

private:
    bool heard() const;

    HWAVEOUT m_out = nullptr;
    HWND m_notify = nullptr;
    WAVEHDR m_header {};
    DWORD m_startedAt = 0; // GetTickCount's, for a device whose position stands still
    std::vector<std::int16_t> m_samples; // the device reads them while it plays
};
