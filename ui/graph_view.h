// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson/graph.h"
#include "lesson/graph_control.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class TSolutionBox;
class TTracePlayer;

// The graph of «Решение и график»: it paints the scene lesson::graph draws
// for the plan, in the colours of the desktop's palette. One focusable
// control for screen readers, named «График», the graph in words its
// description.
class TGraphView : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphView(QWidget *parent = nullptr);

    void SetPlan(const lesson::graph::Plan &plan);
    const lesson::graph::Plan &Plan() const { return m_control.Plan(); }
    const lesson::graph::View &View() const { return m_control.View(); }
    // The trace point, once a trace key has placed it; what was said of it.
    const std::optional<lesson::graph::Traced> &TracePoint() const { return m_control.TracePoint(); }
    // The scene at the widget's size, as painted.
    lesson::graph::Scene CurrentScene() const;
    // The palette's colours for the inks: the curve at 3 : 1 and the text
    // at 4.5 : 1 against the background, dark palettes included.
    lesson::graph::Palette ScreenPalette() const;

    // Writes the graph as on the screen, on a white page, into path: SVG
    // for a name ending in .svg (any case), PNG otherwise. On failure the
    // message names the file and the reason, and no file is left behind.
    bool SaveTo(const QString &path, QString &message) const;

    // The audio trace across the view, about 3 s; pressed again, stopped.
    void ToggleListening();
    bool IsListening() const;
    // The sound, if any, fades out now: before work that keeps the main
    // thread from feeding it (a new computation's steps).
    void StopListening();
    // How much of the sound playing the device has taken (for the benchmark
    // of the first sound's delay).
    qint64 PlayedMicroseconds() const;

Q_SIGNALS:
    // The sound could not be played: the window says so, with the reason.
    void soundUnavailable(const QString &message);
    void soundAvailable();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The keys through the key map both front ends share
    // (lesson::graph_keys::Control): + and − zoom, Shift with an arrow pans,
    // 0 goes back to the first view; Left and Right (Ctrl: finer), R, V and
    // Y move the trace point, which is announced as the main window's result
    // is, its tone heard. H plays the audio trace, and H again or Esc stops
    // it; [ and ] make it slower or faster. Space says the trace point again,
    // U its y alone. The wheel zooms about the pointer, a drag pans.
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // «Закрыть», Esc or the window's close: the sound fades out with it.
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void show(const lesson::graph::View &view);
    // What a key or the button asked for: repainted, said, heard.
    void carryOut(const lesson::graph_keys::Outcome &outcome);
    // Without sound, the window is told; a screen reader too when sayWhyNot.
    void play(const std::vector<std::int16_t> &samples, bool sayWhyNot);
    void soundFailed(const QString &reason, bool say);

    lesson::graph_keys::Control m_control;
    TSolutionBox *m_announcer;
    TTracePlayer *m_player;
    QPointF m_dragFrom;
    lesson::graph::View m_dragView;
};

// Paints a scene in a palette, as on the screen and into a saved PNG.
class QPainter;
void PaintScene(QPainter &painter, const lesson::graph::Scene &scene, const lesson::graph::Palette &palette);

// An image as the bytes of a PNG file, for the window's saving and the
// command line's alike.
std::string PngBytes(const QImage &image);

// The graph's PNG file, on a white page, for a worksheet: at least twice the
// scene's size (its screen's pixel ratio where that is more; the command
// line's is 1), its resolution recorded (pHYs, 192 dots an inch at twice),
// so that it prints at the screen's size and sharp. The window's saving and
// the command line's alike.
std::string GraphPng(const lesson::graph::Scene &scene, double screenRatio);
