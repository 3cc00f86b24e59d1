// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "windows/trace_player.h"

#include "forms/solution_window.h"

#include "lesson/sound.h"

#include <algorithm>

namespace window = forms::solution_window;

namespace {

// Silence after every sound: what a device holds back at its end is this,
// not the sound's last milliseconds.
constexpr int kTailMilliseconds = 150;
// The device is given blocks of this length, kBlocksAhead of them beyond
// what its driver has taken: a stop is heard that much later than what the
// driver holds, and a busy message loop has that long before the sound
// would break. Counted by the blocks the driver has not returned, not by
// its position: a loaded sound server's position lags what it was given,
// and Wine's PulseAudio driver, run dry, drops the next tenths of a second
// to catch up (it lost the start of the trace).
constexpr int kBlockMilliseconds = 20;
constexpr std::size_t kBlocksAhead = 4;
constexpr int kFirstMilliseconds = 80; // the first block, before any came back
constexpr UINT kPollMilliseconds = 10;
// A device whose position never reaches the end is given up this long
// after the sound should have ended.
constexpr DWORD kSlackMilliseconds = 2000;
constexpr DWORD kBytesPerSecond = 4 * lesson::sound::kRate;

constexpr std::size_t samplesOf(int milliseconds)
{
    return static_cast<std::size_t>(2 * lesson::sound::kRate * milliseconds / 1000);
}

} // namespace

bool TTracePlayer::Play(HWND notify, const std::vector<std::int16_t> &samples, std::string &reason)
{
    if (m_out && notify == m_notify) {
        // The last sound fades into the new one on the open device.
        std::vector<std::int16_t> next = lesson::sound::FadedFrom(m_queue, m_next / 2);
        next.insert(next.end(), samples.begin(), samples.end());
        m_fading = false;
        queue(std::move(next));
        feed();
        return true;
    }
    close();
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
    m_out = out;
    m_notify = notify;
    m_writtenBytes = 0;
    m_openedAt = GetTickCount();
    m_fading = false;
    queue(samples);
    if (!write(std::min(samplesOf(kFirstMilliseconds), m_queue.size()))) {
        close();
        reason = window::kSoundDeviceFailed;
        return false;
    }
    SetTimer(m_notify, kTimer, kPollMilliseconds, nullptr);
    return true;
}

void TTracePlayer::queue(std::vector<std::int16_t> samples)
{
    m_queue = std::move(samples);
    m_queue.resize(m_queue.size() + samplesOf(kTailMilliseconds));
    m_next = 0;
}

void TTracePlayer::Stop()
{
    if (!m_out || m_fading)
        return;
    m_fading = true;
    queue(lesson::sound::FadedFrom(m_queue, m_next / 2));
    feed();
}

void TTracePlayer::Finish()
{
    Stop();
    const DWORD start = GetTickCount();
    while (m_out && GetTickCount() - start < 1000) {
        Sleep(kPollMilliseconds);
        feed();
    }
    close();
}

DWORD TTracePlayer::playedBytes() const
{
    MMTIME position {};
    position.wType = TIME_BYTES;
    if (waveOutGetPosition(m_out, &position, sizeof position) == MMSYSERR_NOERROR && position.wType == TIME_BYTES)
        return position.u.cb;
    // A driver that counts no bytes: the time since the device was opened.
    return static_cast<DWORD>((GetTickCount() - m_openedAt) * (kBytesPerSecond / 1000));
}

bool TTracePlayer::write(std::size_t count)
{
    if (count == 0)
        return true;
    Block &block = m_blocks.emplace_back();
    const auto from = m_queue.begin() + static_cast<std::ptrdiff_t>(m_next);
    block.samples.assign(from, from + static_cast<std::ptrdiff_t>(count));
    block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
    block.header.dwBufferLength = static_cast<DWORD>(count * sizeof(std::int16_t));
    if (waveOutPrepareHeader(m_out, &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
        m_blocks.pop_back();
        return false;
    }
    if (waveOutWrite(m_out, &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(m_out, &block.header, sizeof block.header);
        m_blocks.pop_back();
        return false;
    }
    m_next += count;
    m_writtenBytes += block.header.dwBufferLength;
    return true;
}

void TTracePlayer::feed()
{
    if (!m_out)
        return;
    for (auto block = m_blocks.begin(); block != m_blocks.end();) {
        if (!(block->header.dwFlags & WHDR_DONE)) {
            ++block;
            continue;
        }
        waveOutUnprepareHeader(m_out, &block->header, sizeof block->header);
        block = m_blocks.erase(block);
    }
    bool broke = false;
    while (!broke && m_next < m_queue.size() && m_blocks.size() < kBlocksAhead)
        broke = !write(std::min(samplesOf(kBlockMilliseconds), m_queue.size() - m_next));
    const DWORD played = playedBytes();
    const DWORD writtenMilliseconds = m_writtenBytes / (kBytesPerSecond / 1000);
    const bool heard = m_next == m_queue.size() && played >= m_writtenBytes;
    if (broke || heard || GetTickCount() - m_openedAt > writtenMilliseconds + kSlackMilliseconds)
        close();
}

bool TTracePlayer::Done(HWAVEOUT out)
{
    if (!m_out || out != m_out)
        return false;
    feed();
    return !m_out;
}

bool TTracePlayer::Poll()
{
    if (!m_out)
        return false;
    feed();
    return !m_out;
}

void TTracePlayer::close()
{
    if (!m_out)
        return;
    HWAVEOUT out = m_out;
    m_out = nullptr;
    m_fading = false;
    KillTimer(m_notify, kTimer);
    // Returns every block at once; the MM_WOM_DONE it posts finds no sound
    // of this player's any more (Done).
    waveOutReset(out);
    for (Block &block : m_blocks)
        waveOutUnprepareHeader(out, &block.header, sizeof block.header);
    m_blocks.clear();
    waveOutClose(out);
    m_queue.clear();
    m_next = 0;
}
