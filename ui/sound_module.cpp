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

namespace window = forms::solution_window;

namespace {

// A short buffer, so that the first sound comes soon after the key; fed
// four times as often as it would run dry.
constexpr int kBufferMilliseconds = 50;
constexpr int kFeedMilliseconds = 12;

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
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            reason = window::kNoSoundDevice;
            return false;
        }
        const QAudioFormat format = traceFormat();
        if (!device.isFormatSupported(format)) {
            reason = window::kSoundDeviceFailed;
            return false;
        }
        m_bytes = QByteArray(reinterpret_cast<const char *>(samples.data()),
                             qsizetype(samples.size() * sizeof(std::int16_t)));
        // The sound counts as played when the device has taken its last
        // byte, with a buffer's worth still to be heard: silence is what
        // is cut.
        m_bytes.append(QByteArray(format.bytesForDuration(2 * kBufferMilliseconds * 1000), '\0'));
        m_written = 0;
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
    bool IsPlaying() const override { return m_sink != nullptr; }
    long long PlayedMicroseconds() const override { return m_sink ? m_sink->processedUSecs() : 0; }

private:
    void feed()
    {
        if (!m_sink)
            return;
        const QAudio::Error error = m_sink->error();
        if (error != QAudio::NoError && error != QAudio::UnderrunError) {
            end(true);
            return;
        }
        const qsizetype room = std::min<qsizetype>(m_sink->bytesFree(), m_bytes.size() - m_written);
        if (room > 0) {
            const qint64 taken = m_device->write(m_bytes.constData() + m_written, room);
            if (taken > 0)
                m_written += qsizetype(taken);
        }
        if (m_written == m_bytes.size() && m_sink->bytesFree() >= m_sink->bufferSize())
            end(false);
    }

    void end(bool broke)
    {
        release();
        if (ended)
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
        sink->stop();
        delete sink;
    }

    QAudioSink *m_sink = nullptr;
    QIODevice *m_device = nullptr; // the sink's, written as it has room
    QByteArray m_bytes;
    qsizetype m_written = 0;
    QTimer m_feeder;
};

} // namespace

extern "C" Q_DECL_EXPORT TSoundOutput *QuadraticNewSoundOutput()
{
    return new TPulseOutput();
}
