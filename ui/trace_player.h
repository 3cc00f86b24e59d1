// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

class QAudioSink;
class QIODevice;

// Plays the graph's sounds (lesson::sound's samples: 16-bit stereo at its
// rate) through Qt Multimedia, so through PulseAudio or PipeWire. One sound
// at a time: a new one cuts the last short. The device is opened only when
// something is played, so a window that is never heard costs nothing.
class TTracePlayer : public QObject
{
    Q_OBJECT

public:
    explicit TTracePlayer(QObject *parent = nullptr);
    ~TTracePlayer() override;

    // Starts playing the samples. Without a sound device, or when it will
    // not open, plays nothing and gives the reason, as
    // forms::solution_window words it.
    bool Play(const std::vector<std::int16_t> &samples, QString &reason);
    void Stop();
    bool IsPlaying() const { return m_sink != nullptr; }
    // How much of the sound the device has taken so far.
    qint64 PlayedMicroseconds() const;

Q_SIGNALS:
    // The sound played to its end or was stopped.
    void finished();
    // The sound broke off on its own, as when the sound server goes away.
    void failed(const QString &reason);

private:
    void feed();
    void release();

    QAudioSink *m_sink = nullptr;
    QIODevice *m_device = nullptr; // the sink's, written as it has room
    QByteArray m_bytes;
    qsizetype m_written = 0;
    QTimer m_feeder;
};
