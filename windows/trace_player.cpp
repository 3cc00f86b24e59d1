// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/trace_player.h"

#include "forms/solution_window.h"

#include "lesson/sound.h"

namespace window = forms::solution_window;

namespace {

// Silence after every sound: what a device holds back at its end is this,
// not the sound's last milliseconds.
constexpr int kTailMilliseconds = 150;
constexpr UINT kPollMilliseconds = 20;
// A device whose position never reaches the end is given up this long
// after the sound should have ended.
constexpr DWORD kSlackMilliseconds = 2000;

DWORD millisecondsOf(std::size_t samples)
{
    return static_cast<DWORD>(samples / 2 * 1000 / lesson::sound::kRate);
}

} // namespace

bool TTracePlayer::Play(HWND notify, const std::vector<std::int16_t> &samples, std::string &reason)
{
    Stop();
    if (waveOutGetNumDevs() == 0) {
        reason = window::kNoSoundDevice;
        return false;
    }
    WAVEFORMATEX format {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = lesson::sound::kRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    HWAVEOUT out = nullptr;
    const MMRESULT opened = waveOutOpen(&out, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(notify), 0,
                                        CALLBACK_WINDOW);
    if (opened != MMSYSERR_NOERROR) {
        reason = opened == MMSYSERR_NODRIVER || opened == MMSYSERR_BADDEVICEID ? window::kNoSoundDevice
                                                                                : window::kSoundDeviceFailed;
        return false;
    }
    m_samples = samples;
    m_samples.resize(samples.size() + static_cast<std::size_t>(2 * lesson::sound::kRate * kTailMilliseconds / 1000));
    m_header = {};
    m_header.lpData = reinterpret_cast<LPSTR>(m_samples.data());
    m_header.dwBufferLength = static_cast<DWORD>(m_samples.size() * sizeof(std::int16_t));
    if (waveOutPrepareHeader(out, &m_header, sizeof m_header) != MMSYSERR_NOERROR) {
        waveOutClose(out);
        reason = window::kSoundDeviceFailed;
        return false;
    }
    m_out = out;
    m_notify = notify;
    m_startedAt = GetTickCount();
    if (waveOutWrite(out, &m_header, sizeof m_header) != MMSYSERR_NOERROR) {
        Stop();
        reason = window::kSoundDeviceFailed;
        return false;
    }
    return true;
}

void TTracePlayer::Stop()
{
    if (!m_out)
        return;
    HWAVEOUT out = m_out;
    m_out = nullptr;
    KillTimer(m_notify, kTimer);
    // Returns the buffer at once; the MM_WOM_DONE it posts finds no sound
    // of this player's any more (Done).
    waveOutReset(out);
    waveOutUnprepareHeader(out, &m_header, sizeof m_header);
    waveOutClose(out);
}

bool TTracePlayer::heard() const
{
    MMTIME position {};
    position.wType = TIME_BYTES;
    const bool known = waveOutGetPosition(m_out, &position, sizeof position) == MMSYSERR_NOERROR
            && position.wType == TIME_BYTES;
    if (known && position.u.cb >= m_header.dwBufferLength)
        return true;
    return GetTickCount() - m_startedAt > millisecondsOf(m_samples.size()) + kSlackMilliseconds;
}

bool TTracePlayer::Done(HWAVEOUT out)
{
    if (!m_out || out != m_out)
        return false;
    if (heard()) {
        Stop();
        return true;
    }
    SetTimer(m_notify, kTimer, kPollMilliseconds, nullptr);
    return false;
}

bool TTracePlayer::Poll()
{
    return m_out && Done(m_out);
}
