// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/graph_control.h"

#include "lesson/sound.h"

#include <utility>

namespace lesson::graph_keys {

namespace {

// Turns one key press into an Outcome for the front end to carry out, updating the plan, view and
// trace point that all handlers share. Press asks CommandOf what the key means, then hands over to
// Listen, view or trace, or answers directly through said and tone. The view that a move yields is
// stored at once, so the next key and the next audio trace start from it.
Outcome said(std::string sentence)
{
    Outcome outcome;
    outcome.handled = true;
    outcome.said = std::move(sentence);
    return outcome;
}

} // namespace

void Control::SetPlan(const graph::Plan &plan)
{
    m_plan = plan;
    m_view = { plan.x, plan.y };
    // The old point is measured in the old plan's axis units, so it cannot outlive that plan. The
    // chosen speed is kept.
    m_trace.reset();
}

Outcome Control::Press(const Key &key, bool listening, std::string_view separator)
{
    using Kind = Command::Kind;
    const Command command = CommandOf(key);
    // Handled before the Empty check, so a sound still playing can be stopped even when there is
    // no graph. With nothing playing, handled stays false and the front end may pass the key on.
    if (command.kind == Kind::kStopListening) {
        Outcome outcome;
        outcome.handled = listening;
        outcome.sound = listening ? Outcome::Sound::kStop : Outcome::Sound::kNone;
        return outcome;
    }
    if (Empty())
        return {};
    switch (command.kind) {
    case Kind::kListen: return Listen(listening);
    // tone reads m_trace without checking it, so without a point the hint goes through said, which
    // plays nothing.
    case Kind::kRepeat: return m_trace ? tone(Repeated(m_trace)) : said(Repeated(m_trace));
    case Kind::kYAlone: return m_trace ? tone(YAlone(m_trace)) : said(YAlone(m_trace));
    case Kind::kSlower: return said(m_speed.Slower());
    case Kind::kFaster: return said(m_speed.Faster());
    case Kind::kView: return view(command.view, separator);
    case Kind::kTrace: return trace(command.trace, separator);
    case Kind::kNone:
    case Kind::kStopListening: break;
    }
    return {};
}

Outcome Control::Listen(bool listening) const
{
    Outcome outcome;
    if (Empty())
        return outcome;
    outcome.handled = true;
    if (listening) {
        outcome.sound = Outcome::Sound::kStop;
        return outcome;
    }
    outcome.sound = Outcome::Sound::kPlay;
    outcome.samples = sound::Trace(m_plan, m_view, m_speed.Seconds());
    outcome.sayWhyNot = true;
    return outcome;
}

Outcome Control::view(graph::ViewKey key, std::string_view separator)
{
    std::optional<graph::Point> about;
    if (m_trace)
        about = m_trace->at;
    const graph::ViewMove move = graph::Moved(m_view, { m_plan.x, m_plan.y }, key, about);
    m_view = move.view;
    // Every key is heard: where the view went, or why it did not.
    Outcome outcome = said(move.said.empty() ? ViewSaid(move.view, separator) : std::string(move.said));
    outcome.redraw = true;
    return outcome;
}

Outcome Control::trace(graph::TraceKey key, std::string_view separator)
{
    std::optional<graph::Point> from;
    if (m_trace)
        from = m_trace->at;
    // from was copied beforehand, because this assignment replaces the point that MoveSaid
    // compares with.
    m_trace = graph::Trace(m_plan, m_view, from, key, separator);
    m_view = m_trace->view;
    Outcome outcome = tone(MoveSaid(from, *m_trace));
    outcome.redraw = true;
    return outcome;
}

Outcome Control::tone(std::string sentence) const
{
    Outcome outcome = said(std::move(sentence));
    outcome.sound = Outcome::Sound::kPlay;
    // Its coordinates are what matters: a missing sound is only shown.
    outcome.samples = sound::PointTone(m_trace->at.y, m_view.y);
    return outcome;
}

} // namespace lesson::graph_keys
