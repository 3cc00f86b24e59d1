// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The program's sound module: the graph's sounds through Qt Multimedia,
// loaded by TTracePlayer on the first sound.
#include "ui/sound_output.h"

#include "forms/solution_window.h"

#include "lesson/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstddef>

namespace window = forms::solution_window;

namespace {

// A short buffer, so that the first sound comes soon after the key; fed
// four times as often as it would run dry.
constexpr int kBufferMilliseconds = 50;
constexpr int kFeedMilliseconds = 12;
// How long a stopped sink is kept for PulseAudio's last answers.
constexpr int kLetGoMilliseconds = 5000;

QAudioFormat traceFormat()
{
    QAudioFormat format;
    format.setSampleRate(lesson::sound::kRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Pushes the samples into a QAudioSink as it has room, from a timer.
class TPulseOutput final : public TSoundOutput
{
public:
    TPulseOutput()
    {
        m_feeder.setInterval(kFeedMilliseconds);
        m_feeder.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_feeder, &QTimer::timeout, [this] { feed(); });
    }
    ~TPulseOutput() override { release(); }

    bool Play(const std::vector<std::int16_t> &samples, std::string &reason) override
    {
        const QAudioFormat format = traceFormat();
        if (m_sink && (m_sink->error() == QAudio::NoError || m_sink->error() == QAudio::UnderrunError)) {
            // The device stays open: what it has is heard, the last sound
            // fades out, and the new one follows.
            fadeTheRest();
            m_samples.insert(m_samples.end(), samples.begin(), samples.end());
            appendSilence();
            m_fading = false;
            return true;
        }
        release();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            reason = window::kNoSoundDevice;
            return false;
        }
        if (!device.isFormatSupported(format)) {
            reason = window::kSoundDeviceFailed;
            return false;
        }
        m_samples = samples;
        appendSilence();
        m_written = 0;
        m_fading = false;
        m_sink = new QAudioSink(device, format);
        m_sink->setBufferSize(format.bytesForDuration(kBufferMilliseconds * 1000));
        m_device = m_sink->start();
        if (!m_device || m_sink->error() != QAudio::NoError) {
            release();
            reason = window::kSoundDeviceFailed;
            return false;
        }
        feed();
        m_feeder.start();
        return true;
    }

    void Stop() override { release(); }
    void FadeOut() override
    {
        if (!m_sink || m_fading)
            return;
        fadeTheRest();
        appendSilence();
        m_fading = true;
        feed(); // the fade's start into the device at once, while the thread is free
    }
    bool IsPlaying() const override { return m_sink != nullptr && !m_fading; }
    long long PlayedMicroseconds() const override { return m_sink ? m_sink->processedUSecs() : 0; }

private:
    // What the device has not taken yet becomes a fade to silence.
    // What the device has not taken yet becomes a fade to silence; what it
    // has is let go of.
    void fadeTheRest()
    {
        const std::size_t pair = (std::size_t(m_written) + 3) / 4;
        std::vector<std::int16_t> faded = lesson::sound::FadedFrom(m_samples, pair);
        m_samples.resize(std::min(m_samples.size(), 2 * pair));
        m_samples.insert(m_samples.end(), faded.begin(), faded.end());
        const std::size_t taken = std::size_t(m_written) / 4;
        m_samples.erase(m_samples.begin(), m_samples.begin() + std::ptrdiff_t(2 * taken));
        m_written -= qsizetype(4 * taken);
    }

    // The sound counts as played when the device has taken its last byte,
    // with a buffer's worth still to be heard: silence is what is cut.
    void appendSilence()
    {
        const auto bytes = traceFormat().bytesForDuration(2 * kBufferMilliseconds * 1000);
        m_samples.resize(m_samples.size() + std::size_t(bytes) / sizeof(std::int16_t), 0);
    }

    qsizetype size() const { return qsizetype(m_samples.size() * sizeof(std::int16_t)); }

    void feed()
    {
        if (!m_sink)
            return;
        const QAudio::Error error = m_sink->error();
        if (error != QAudio::NoError && error != QAudio::UnderrunError) {
            end(true);
            return;
        }
        const qsizetype room = std::min<qsizetype>(m_sink->bytesFree() / 4 * 4, size() - m_written);
        if (room > 0) {
            const qint64 taken = m_device->write(reinterpret_cast<const char *>(m_samples.data()) + m_written, room);
            if (taken > 0)
                m_written += qsizetype(taken);
        }
        if (m_written == size() && m_sink->bytesFree() >= m_sink->bufferSize())
            end(false);
    }

    void end(bool broke)
    {
        const bool stopped = m_fading;
        release();
        if (ended && !stopped)
            ended(broke);
    }

    void release()
    {
        m_feeder.stop();
        if (!m_sink)
            return;
        QAudioSink *sink = m_sink;
        m_sink = nullptr;
        m_device = nullptr;
        m_fading = false;
        sink->stop();
        // Not deleted yet: PulseAudio may still answer a drain that Qt's
        // sink asked for on an underrun, and that answer calls back into the
        // sink on PulseAudio's thread (a crash, once in a few dozen stops on
        // a loaded machine, when the sink was already gone). Stopped, it
        // plays nothing; it goes when the answer has surely come.
        QTimer::singleShot(kLetGoMilliseconds, sink, &QObject::deleteLater);
    }

    QAudioSink *m_sink = nullptr;
    QIODevice *m_device = nullptr; // the sink's, written as it has room
    std::vector<std::int16_t> m_samples; // what plays, then a buffer's silence
    qsizetype m_written = 0; // bytes of it
    bool m_fading = false; // stopped, and fading out
    QTimer m_feeder;
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput *QuadraticNewSoundOutput()
{
    return new TPulseOutput();
}
