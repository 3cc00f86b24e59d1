// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TSoundOutput;

// Plays the graph's sounds (lesson::sound's samples: 16-bit stereo at its
// rate) through Qt Multimedia, so through PulseAudio or PipeWire. One sound
// at a time: a new one cuts the last short, faded out as when it is stopped. Qt Multimedia is loaded with the
// program's sound module on the first sound, and the device opened only
// while something plays: a window that is never heard costs nothing, and
// the program starts as quickly as without sound.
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
    // Stops it without a crack: it fades out over lesson::sound's
    // kStopFadeMilliseconds once what the device has is heard, and counts
    // as stopped at once.
    void Stop();
    bool IsPlaying() const;
    // How much of the sound the device has taken so far.
    qint64 PlayedMicroseconds() const;

Q_SIGNALS:
    // The sound played to its end or was stopped.
    void finished();
    // The sound broke off on its own, as when the sound server goes away.
    void failed(const QString &reason);

private:
    bool load(QString &reason);

    std::unique_ptr<TSoundOutput> m_output;
};
