// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/control_accessible.h"
#include "windows/trace_player.h"
#include "windows/win32.h"

#include "lesson/graph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The graph of «Решение и график», a control of its own: it paints the
// scene lesson::graph draws for the plan with GDI, in the system's window
// colours, at the screen's scale. A tab stop, named «График» for screen
// readers, the graph in words its description (WM_GETOBJECT). It plays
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
    const lesson::graph::Plan &Plan() const { return m_plan; }
    const lesson::graph::View &View() const { return m_view; }
    // The trace point, once a trace key has placed it; what was said of it.
    const std::optional<lesson::graph::Traced> &TracePoint() const { return m_trace; }
    // The scene at the control's size, as painted.
    lesson::graph::Scene CurrentScene() const;
    lesson::graph::Palette ScreenPalette() const;

    // Writes the graph as on the screen, on a white page, into path: SVG
    // for a name ending in .svg (any case), PNG (by WIC) otherwise. On
    // failure the message names the file and the reason, and no file is
    // left behind: the picture goes to a file beside it first.
    bool SaveTo(const std::wstring &path, std::string &message) const;

    // The audio trace across the view, about 3 s; again, stopped.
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
    void show(const lesson::graph::View &view);
    // + and − zoom about the centre, Shift with an arrow pans, 0 goes back
    // to the first view; true when the key was one of them.
    bool keyDown(WPARAM key);
    // Left and Right (Ctrl: finer), R, V and Y move the trace point, which
    // is announced from a live region and its tone heard; true when the key
    // was one of them.
    bool trace(WPARAM key);
    // Without sound, the parent is told; a screen reader too when sayWhyNot.
    void play(const std::vector<std::int16_t> &samples, bool sayWhyNot);
    void announce(const std::string &sentence);

    std::string AccessibleName() const override;
    std::string AccessibleDescription() const override;

    HWND m_window = nullptr;
    lesson::graph::Plan m_plan;
    lesson::graph::View m_view;
    std::optional<lesson::graph::Traced> m_trace;
    HWND m_announcer = nullptr;
    POINT m_dragFrom {};
    lesson::graph::View m_dragView;
    bool m_dragging = false;
    TTracePlayer m_player;
    std::string m_soundMessage;
    TControlAccessible m_accessible;
};

// Paints a scene in a palette with GDI, as on the screen and into a PNG.
void PaintScene(HDC dc, const lesson::graph::Scene &scene, const lesson::graph::Palette &palette);
// The scene on a white page as a PNG file, by WIC; no file left on failure.
bool WritePng(const lesson::graph::Scene &scene, const std::wstring &path, std::string &reason);
// A file written whole beside path, then put in its place; on failure
// none is left and the reason is the system's.
bool WriteFileWhole(const std::wstring &path, const std::string &bytes, std::string &reason);
