// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The graph control's keys, through the key map both front ends share
// (lesson::graph_keys), and what it says and plays for them.
#include "windows/graph_view.h"

#include "windows/accessibility.h"

#include "forms/solution_window.h"

#include "solver/decimal_separator.h"

namespace keys = lesson::graph_keys;

namespace {

// A virtual key as the key map names it. Windows gives the Russian
// layout's letters the Latin keys' codes already.
keys::Key keyOf(WPARAM virtualKey)
{
    keys::Key key;
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.control = GetKeyState(VK_CONTROL) < 0;
    switch (virtualKey) {
    case VK_LEFT: key.named = keys::NamedKey::kLeft; break;
    case VK_RIGHT: key.named = keys::NamedKey::kRight; break;
    case VK_UP: key.named = keys::NamedKey::kUp; break;
    case VK_DOWN: key.named = keys::NamedKey::kDown; break;
    case VK_ESCAPE: key.named = keys::NamedKey::kEscape; break;
    case VK_ADD: key.character = U'+'; break;
    case VK_OEM_PLUS: key.character = U'='; break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: key.character = U'-'; break;
    case VK_NUMPAD0: key.character = U'0'; break;
    case VK_SPACE: key.character = U' '; break;
    case VK_OEM_4: key.character = U'['; break;
    case VK_OEM_6: key.character = U']'; break;
    default:
        if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
            key.character = static_cast<char32_t>(virtualKey);
        break;
    }
    return key;
}

} // namespace

bool TGraphView::keyDown(WPARAM key)
{
    const keys::Outcome outcome = m_control.Press(keyOf(key), IsListening(), solver::DecimalSeparator());
    carryOut(outcome);
    return outcome.handled;
}

void TGraphView::ToggleListening()
{
    if (m_window)
        carryOut(m_control.Listen(IsListening()));
}

void TGraphView::carryOut(const keys::Outcome &outcome)
{
    if (outcome.redraw)
        InvalidateRect(m_window, nullptr, FALSE);
    if (!outcome.said.empty())
        announce(outcome.said);
    if (outcome.sound == keys::Outcome::Sound::kStop)
        m_player.Stop();
    else if (outcome.sound == keys::Outcome::Sound::kPlay)
        play(outcome.samples, outcome.sayWhyNot);
}

void TGraphView::play(const std::vector<std::int16_t> &samples, bool sayWhyNot)
{
    std::string reason, message;
    if (!m_player.Play(m_window, samples, reason)) {
        message = forms::solution_window::SoundUnavailableText(reason);
        if (sayWhyNot)
            announce(message);
    }
    if (message == m_soundMessage)
        return;
    m_soundMessage = message;
    SendMessageW(GetParent(m_window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_window), kSoundChanged),
                 reinterpret_cast<LPARAM>(m_window));
}

void TGraphView::announce(const std::string &sentence)
{
    // Its text too: a static text is read by its text where annotations do
    // not reach (Wine's are a stub).
    win32::SetText(m_announcer, sentence);
    accessibility::Announce(m_announcer, sentence);
}
