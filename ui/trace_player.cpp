// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/trace_player.h"

#include "ui/sound_output.h"

#include "forms/solution_window.h"

#include <QCoreApplication>
#include <QLibrary>

namespace window = forms::solution_window;

// Plays sounds through an output object from a separately loaded module, which the first Play
// fetches and later calls reuse; until then there is nothing to stop and the queries answer false
// or 0.
TTracePlayer::TTracePlayer(QObject *parent) : QObject(parent) {}

// Defined here, where TSoundOutput is complete, as the unique_ptr needs to delete it.
TTracePlayer::~TTracePlayer() = default;

bool TTracePlayer::load(QString &reason)
{
    if (m_output)
        return true;
    // Beside the program: lib/quadratic/ next to bin/ once installed, and
    // the build tree is laid out the same way (build/lib/quadratic/).
    QLibrary module(QCoreApplication::applicationDirPath() + "/../lib/quadratic/quadratic-sound");
    // The function stays valid after `module` goes: QLibrary's destructor does not unload.
    const auto make = reinterpret_cast<TNewSoundOutput>(module.resolve(kNewSoundOutputName));
    if (!make) {
        reason = QString::fromUtf8(window::kSoundModuleMissing);
        return false;
    }
    m_output.reset(make());
    // A broken sound emits failed first, then finished.
    m_output->ended = [this](bool broke) {
        if (broke)
            Q_EMIT failed(QString::fromUtf8(window::kSoundDeviceFailed));
        Q_EMIT finished();
    };
    return true;
}

bool TTracePlayer::Play(const std::vector<std::int16_t> &samples, QString &reason)
{
    if (!load(reason))
        return false;
    std::string why;
    if (m_output->Play(samples, why))
        return true;
    reason = QString::fromStdString(why);
    return false;
}

void TTracePlayer::Stop()
{
    if (m_output && m_output->IsPlaying()) {
        m_output->FadeOut();
        // A faded sound does not call `ended`, so the signal is sent here.
        Q_EMIT finished();
    }
}

bool TTracePlayer::IsPlaying() const
{
    return m_output && m_output->IsPlaying();
}

qint64 TTracePlayer::PlayedMicroseconds() const
{
    return m_output ? m_output->PlayedMicroseconds() : 0;
}
