// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"
#include "lesson/graph_keys.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The graph's behaviour, toolkit-free: the plan, the view, the trace point
// and the trace's speed, and what each key does to them. A front end passes
// a key in (lesson::graph_keys::Key) and carries out the Outcome: it
// repaints, tells a screen reader what to say and plays or stops a sound.
namespace lesson::graph_keys {

struct Outcome
{
    enum class Sound { kNone, kPlay, kStop };
    bool handled = false; // the key was the graph's, not to be passed on
    bool redraw = false;
    std::string said; // for a screen reader; empty: nothing to say
    Sound sound = Sound::kNone;
    std::vector<std::int16_t> samples; // kPlay's
    bool sayWhyNot = false; // a sound that cannot play is said too (the trace's; a tone's is only shown)
};

class Control
{
public:
    // A new graph: its first view, no trace point. The front end stops what
    // plays.
    void SetPlan(const graph::Plan &plan);
    const graph::Plan &Plan() const { return m_plan; }
    bool Empty() const { return m_plan.description.empty(); }
    const graph::View &View() const { return m_view; }
    // The view the wheel or a drag chose.
    void Show(const graph::View &view) { m_view = view; }
    const std::optional<graph::Traced> &TracePoint() const { return m_trace; }
    const TraceSpeed &Speed() const { return m_speed; }

    // What a key does, with the trace playing or not; ticks' and spoken
    // numbers with the separator.
    Outcome Press(const Key &key, bool listening, std::string_view separator);
    // H and «Прослушать»: the audio trace across the view, or, while it
    // plays, its stop.
    Outcome Listen(bool listening) const;

private:
    Outcome view(graph::ViewKey key, std::string_view separator);
    Outcome trace(graph::TraceKey key, std::string_view separator);
    // The trace point's tone, with what is said of it.
    Outcome tone(std::string said) const;

    graph::Plan m_plan;
    graph::View m_view;
    std::optional<graph::Traced> m_trace;
    TraceSpeed m_speed;
};

} // namespace lesson::graph_keys
