// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/control_accessible.h"
#include "windows/trace_player.h"
#include "windows/win32.h"

#include "lesson/graph.h"
#include "lesson/graph_control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The graph of «Решение и график», a control of its own: it paints the
// scene lesson::graph draws for the plan (graph_painter), in the system's
// window colours, at the screen's scale. A tab stop, named «График» for
// screen readers, the graph in words its description (WM_GETOBJECT). Its
// keys do what lesson::graph_keys::Control says, as on Linux: it moves the
// view and the trace point, announces them from a live region and plays
// the audio trace and the trace point's tones.
class TGraphView : private TControlAccessible::Source
{
public:
    // The notification (WM_COMMAND's high word) the parent gets when the
    // sound became unavailable, or available again: see SoundMessage.
    static constexpr WORD kSoundChanged = 1;

    TGraphView() : m_accessible(*this, ROLE_SYSTEM_CHART) {}
    TGraphView(const TGraphView &) = delete;
    TGraphView &operator=(const TGraphView &) = delete;

    // Made as a child of parent, at no size until laid out, with the live
    // region the trace point is announced from (announcerId).
    void Create(HWND parent, int id, int announcerId);
    HWND Handle() const { return m_window; }

    void SetPlan(const lesson::graph::Plan &plan);
    const lesson::graph::Plan &Plan() const { return m_control.Plan(); }
    const lesson::graph::View &View() const { return m_control.View(); }
    // The trace point, once a trace key has placed it; what was said of it.
    const std::optional<lesson::graph::Traced> &TracePoint() const { return m_control.TracePoint(); }
    const lesson::graph_keys::TraceSpeed &Speed() const { return m_control.Speed(); }
    // The scene at the control's size, as painted.
    lesson::graph::Scene CurrentScene() const;
    lesson::graph::Palette ScreenPalette() const;

    // Writes the graph as on the screen, on a white page, into path: SVG
    // for a name ending in .svg (any case), PNG otherwise, at twice the
    // screen's logical size at least, as on Linux (graph_files). On failure
    // the message names the file and the reason, and no file is left
    // behind: the picture goes to a file beside it first.
    bool SaveTo(const std::wstring &path, std::string &message) const;

    // The audio trace across the view, 3 s at first ([ and ] choose); again,
    // stopped. Every stop fades out.
    void ToggleListening();
    void StopListening() { m_player.Stop(); }
    bool IsListening() const { return m_player.IsPlaying(); }
    const TTracePlayer &Player() const { return m_player; }
    // «Звук недоступен: …» after a sound could not be played; empty when
    // the last one could.
    const std::string &SoundMessage() const { return m_soundMessage; }

    // For WindowProcedure (window_procedure.h).
    void Attach(HWND window) { m_window = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The graph at the control's size, with the trace point and the focus,
    // in a new bitmap compatible with like: painted off the screen whole.
    HBITMAP drawn(HDC like, const lesson::graph::Palette &palette) const;
    void paint(HDC dc, const RECT &client, const lesson::graph::Palette &palette) const;
    void paintPlaceholder(HDC dc, const RECT &client, const lesson::graph::Palette &palette) const;
    void show(const lesson::graph::View &view);
    // The screen's scale: 1 at 96 dots an inch.
    double screenRatio() const;
    // A key through the graph's key map; true when it was one of its keys.
    bool keyDown(WPARAM key);
    // What a key or the button asked for: repainted, said, heard.
    void carryOut(const lesson::graph_keys::Outcome &outcome);
    // Without sound, the parent is told; a screen reader too when sayWhyNot.
    void play(const std::vector<std::int16_t> &samples, bool sayWhyNot);
    void announce(const std::string &sentence);
    bool wheel(WPARAM wParam, LPARAM lParam);
    void drag(LPARAM lParam);

    std::string AccessibleName() const override;
    std::string AccessibleDescription() const override;

    HWND m_window = nullptr;
    lesson::graph_keys::Control m_control;
    HWND m_announcer = nullptr;
    POINT m_dragFrom {};
    lesson::graph::View m_dragView;
    bool m_dragging = false;
    TTracePlayer m_player;
    std::string m_soundMessage;
    TControlAccessible m_accessible;
};
