// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "lesson/graph_keys.h"

#include "lesson/exact.h"
#include "lesson/spoken.h"

#include <array>
#include <cmath>
#include <string_view>

namespace lesson::graph_keys {

namespace {

// Maps keys to graph commands and words the replies a student hears. CommandOf sorts named keys
// from typed characters, which pass through LatinKeyOf first so that both keyboard layouts reach
// the same switch. The sentence functions work from a trace point or view handed to them and keep
// nothing, while TraceSpeed remembers its step and its last direction between calls.
constexpr std::array<double, 3> kSeconds { 1.5, 3, 6 };
// Indexed by the same m_index as kSeconds, so both arrays must keep the same order and length.
constexpr std::array<const char *, 3> kSecondsSaid { "1,5 секунды", "3 секунды", "6 секунд" };

// The Russian layout's letters, upper case, on the keys of the Latin
// layout's in the same order.
constexpr std::u32string_view kRussianKeys = U"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ";
// Paired with kRussianKeys by position, 32 characters each: Р and H both stand at index 17. A
// letter added to one string needs its partner at the same place in the other.
constexpr std::string_view kLatinKeys = "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.";

} // namespace

char32_t LatinKeyOf(char32_t key)
{
    const std::size_t at = kRussianKeys.find(key);
    // Lower-case letters are not in the table and come back unchanged, so CommandOf finds no
    // command for them.
    return at == std::u32string_view::npos ? key : static_cast<char32_t>(kLatinKeys[at]);
}

namespace {

Command viewCommand(graph::ViewKey key)
{
    Command command;
    command.kind = Command::Kind::kView;
    command.view = key;
    return command;
}

Command traceCommand(graph::TraceKey key)
{
    Command command;
    command.kind = Command::Kind::kTrace;
    command.trace = key;
    return command;
}

Command commandOf(Command::Kind kind)
{
    Command command;
    command.kind = kind;
    return command;
}

// An arrow: with Shift it pans, else it moves the trace point (Left and
// Right only; Ctrl by a tenth of a step).
Command arrowCommand(const Key &key)
{
    using graph::TraceKey;
    using graph::ViewKey;
    switch (key.named) {
    case NamedKey::kLeft:
        // Shift is tested first, so Ctrl has no effect while Shift is held.
        return key.shift ? viewCommand(ViewKey::kPanLeft) : traceCommand(key.control ? TraceKey::kFineLeft : TraceKey::kLeft);
    case NamedKey::kRight:
        return key.shift ? viewCommand(ViewKey::kPanRight)
                         : traceCommand(key.control ? TraceKey::kFineRight : TraceKey::kRight);
    case NamedKey::kUp: return key.shift ? viewCommand(ViewKey::kPanUp) : Command {};
    case NamedKey::kDown: return key.shift ? viewCommand(ViewKey::kPanDown) : Command {};
    case NamedKey::kEscape: return commandOf(Command::Kind::kStopListening);
    case NamedKey::kNone: break;
    }
    return {};
}

} // namespace

Command CommandOf(const Key &key)
{
    using Kind = Command::Kind;
    // A named key wins over any character in the same Key. Escape goes this way too, although it
    // is no arrow.
    if (key.named != NamedKey::kNone)
        return arrowCommand(key);
    switch (LatinKeyOf(key.character)) {
    case U'H': return commandOf(Kind::kListen);
    case U' ': return commandOf(Kind::kRepeat);
    case U'U': return commandOf(Kind::kYAlone);
    case U'[': return commandOf(Kind::kSlower);
    case U']': return commandOf(Kind::kFaster);
    case U'+':
    case U'=': return viewCommand(graph::ViewKey::kZoomIn);
    case U'-': return viewCommand(graph::ViewKey::kZoomOut);
    case U'0': return viewCommand(graph::ViewKey::kFirstView);
    case U'R': return traceCommand(graph::TraceKey::kNextRoot);
    case U'V': return traceCommand(graph::TraceKey::kVertex);
    case U'Y': return traceCommand(graph::TraceKey::kYAxis);
    default: return {};
    }
}

std::string Repeated(const std::optional<graph::Traced> &point)
{
    return point ? point->spoken : kNoPoint;
}

std::string YAlone(const std::optional<graph::Traced> &point)
{
    if (!point)
        return kNoPoint;
    // "вершина: x равно 1,5; y равно минус 0,25": what follows the last
    // "; "; a sentence without coordinates («корней нет») is said whole.
    const std::string &spoken = point->spoken;
    const std::size_t at = spoken.rfind("; ");
    // Skips the two characters of the separator itself, so the answer starts at the y.
    return at == std::string::npos ? spoken : spoken.substr(at + 2);
}

std::string MoveSaid(const std::optional<graph::Point> &from, const graph::Traced &to)
{
    // The comparison is exact, so even the smallest step counts as a move. A first placement has
    // no from and is never announced as the edge.
    if (from && from->x == to.at.x && from->y == to.at.y)
        return std::string(kViewEdge) + ". " + to.spoken;
    return to.spoken;
}

std::string ViewSaid(const graph::View &view, std::string_view separator)
{
    const auto number = [separator](double v) {
        // Infinity and NaN have no exact fraction, so they are read as a question mark and never
        // reach Rational.
        return std::isfinite(v) ? ApproximateText(Rational(v), 3, separator) : std::string("?");
    };
    return Spoken("x от " + number(view.x.from) + " до " + number(view.x.to) + "; y от " + number(view.y.from) + " до "
                  + number(view.y.to));
}

double TraceSpeed::Seconds() const
{
    return kSeconds[static_cast<std::size_t>(m_index)];
}

std::string TraceSpeed::Slower()
{
    // The index stops at 2, the longest time. From the initial 1, the first press moves to 2 and
    // announces 6 seconds; a second leaves it there and gives the slowest-speed sentence.
    const bool moved = m_index + 1 < static_cast<int>(kSeconds.size());
    if (moved)
        ++m_index;
    // Set even when the index did not move, and before said runs, because said uses it to choose
    // which end to name.
    m_slower = true;
    return said(moved);
}

std::string TraceSpeed::Faster()
{
    const bool moved = m_index > 0;
    if (moved)
        --m_index;
    m_slower = false;
    return said(moved);
}

std::string TraceSpeed::said(bool moved) const
{
    // Read after the step, so the sentence names the speed now in force.
    const std::string seconds = kSecondsSaid[static_cast<std::size_t>(m_index)];
    if (moved)
        return "обход графика за " + seconds;
    return (m_slower ? "самый медленный обход: " : "самый быстрый обход: ") + seconds;
}

} // namespace lesson::graph_keys
