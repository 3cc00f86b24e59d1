// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"

#include <optional>
#include <string>
#include <string_view>

// The graph's keys for a student who listens to it, beside the view's and
// the trace point's (lesson::graph): what each says, toolkit-free, so that
// both front ends only pass the key in and say what comes back.
//   Space  the trace point again, as it was said;
//   U      its y alone («y равно минус 0,25»): Y jumps to the y axis;
//   [ ]    the audio trace slower or faster: 6, 3 or 1,5 s across the view.
namespace lesson::graph_keys {

inline constexpr char kNoPoint[] = "Точка не выбрана: стрелки, R, V или Y ставят её на график";
inline constexpr char kViewEdge[] = "край графика";

// The key a letter is on, as the Latin layout names it, for a student who
// types with the Russian one: «р» is H, «г» U, «х» [ and «ъ» ] (upper case
// for letters, as keyboards report them; anything else is itself).
char32_t LatinKeyOf(char32_t key);

// The trace point again, or how to place one.
std::string Repeated(const std::optional<graph::Traced> &point);

// Its y alone, as spoken: «y равно минус 0,25»; without a point, kNoPoint.
std::string YAlone(const std::optional<graph::Traced> &point);

// What a move of the trace point says: the point, and «край графика» first
// when the key left it where it was.
std::string MoveSaid(const std::optional<graph::Point> &from, const graph::Traced &to);

// What a zoom or a pan says when it moved the view: where the view is now,
// to three digits, «x от −1 до 4; y от −0,5 до 6» (spoken: «x от минус 1
// до 4; …»).
std::string ViewSaid(const graph::View &view, std::string_view separator);

// A key as either front end names it: the character it types in the Latin
// layout (a letter upper case; '+', '=', '-', '0', ' ', '[', ']'), or one
// of the keys that type none, with the modifiers held.
enum class NamedKey { kNone, kLeft, kRight, kUp, kDown, kEscape };
struct Key
{
    char32_t character = 0; // a Russian layout's letter is its Latin key (LatinKeyOf)
    NamedKey named = NamedKey::kNone;
    bool shift = false, control = false;
};

// What a key of the graph's is for: the one key map of both front ends.
//   H          the audio trace, and H again stops it; Esc stops it too
//   Space, U   the trace point again, its y alone
//   [ ]        the audio trace slower, faster
//   + = − 0    zoom in, out, the first view (lesson::graph::ViewKey)
//   Shift+arrows  pan
//   Left Right (Ctrl: finer), R, V, Y  the trace point (lesson::graph::TraceKey)
struct Command
{
    enum class Kind { kNone, kListen, kStopListening, kRepeat, kYAlone, kSlower, kFaster, kView, kTrace };
    Kind kind = Kind::kNone;
    graph::ViewKey view = graph::ViewKey::kFirstView; // for kView
    graph::TraceKey trace = graph::TraceKey::kVertex; // for kTrace
};
Command CommandOf(const Key &key);

// The audio trace's length across the view, 3 s at first.
class TraceSpeed
{
public:
    double Seconds() const;
    // One step slower ([) or faster (]), and what it says:
    // «обход графика за 6 секунд»; at either end it stays, and says so:
    // «самый медленный обход: 6 секунд».
    std::string Slower();
    std::string Faster();

private:
    std::string said(bool moved) const;
    int m_index = 1; // into 1,5, 3 and 6 s
    bool m_slower = false;
};

} // namespace lesson::graph_keys
