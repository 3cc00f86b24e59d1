// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

// What screen readers are told of the program's own controls, where Qt's
// defaults would mislead them:
//   TForm1        a window (a plain top-level widget is a "filler", whose
//                 title a screen reader neither announces nor reads back)
//   TSolutionBox  a notification: its description is what Announce says
//   TResultEdit   text to read, never to write
//   TImage        a graphic, named by what its picture shows
// Qt makes and keeps a control's interface as soon as the control is
// created, so this is installed before the first window is made.
void InstallAccessibilityFactory();

// Has screen readers speak text at once, from a notification control whose
// description it becomes. Every call speaks, the same text twice included;
// nothing visible changes.
void Announce(QWidget *notification, const QString &text);
