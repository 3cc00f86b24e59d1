// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// Plays the graph's sounds (lesson::sound's samples: 16-bit stereo at its
// rate) through waveOut. One sound at a time: a new one, or a stop, fades
// the last out (lesson::sound::FadedFrom), so that nothing cracks.
//
// The samples are given to the device in short blocks, a few beyond what
// its driver has taken, as the Linux player feeds its sink: what the device
// has not been given yet is what a stop can still fade.
// Wine's driver returns a block (MM_WOM_DONE, to the window `notify`, which
// hands it to Done) as soon as it has taken the data, before it is heard,
// so the device's position decides, looked at on a timer of `notify`'s
// (WM_TIMER kTimer, for Poll). The device is opened for each sound and
// closed once its position says all was played, so a window that is never
// heard holds none.
class TTracePlayer
{
public:
    static constexpr UINT_PTR kTimer = 0x7A0E;

    TTracePlayer() = default;
    ~TTracePlayer() { Finish(); }
    TTracePlayer(const TTracePlayer &) = delete;
    TTracePlayer &operator=(const TTracePlayer &) = delete;

    // Starts playing, after a fade of what played. Without a sound device,
    // or when it will not open, plays nothing and gives the reason, as
    // forms::solution_window words it.
    bool Play(HWND notify, const std::vector<std::int16_t> &samples, std::string &reason);
    // The sound fades out over lesson::sound::kStopFadeMilliseconds from the
    // last sample the device was given; the device closes after it.
    void Stop();
    // Stop, and the fade waited for (a window that goes away takes its timer
    // with it).
    void Finish();
    // A sound is playing, and not fading out.
    bool IsPlaying() const { return m_out != nullptr && !m_fading; }
    // The open device, or none: what MM_WOM_DONE names.
    HWAVEOUT Device() const { return m_out; }
    // For MM_WOM_DONE: the device given more; when it was this player's and
    // all has been heard, closed, and true then.
    bool Done(HWAVEOUT out);
    // For WM_TIMER kTimer: the same.
    bool Poll();

private:
    struct Block
    {
        WAVEHDR header {};
        std::vector<std::int16_t> samples; // the device reads them while it plays
    };

    // What is left to give the device: the samples, then silence, so that
    // what a device holds back at its end is that.
    void queue(std::vector<std::int16_t> samples);
    void feed();
    bool write(std::size_t count);
    DWORD playedBytes() const;
    void close();

    HWAVEOUT m_out = nullptr;
    HWND m_notify = nullptr;
    std::list<Block> m_blocks; // given to the device, not yet returned
    std::vector<std::int16_t> m_queue; // what plays next, from m_next on
    std::size_t m_next = 0;
    DWORD m_writtenBytes = 0; // given to the device since it was opened
    DWORD m_openedAt = 0; // GetTickCount's, for a device whose position stands still
    bool m_fading = false;
};
