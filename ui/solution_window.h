// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/graph_view.h"

#include "lesson/lesson.h"

#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <vector>

class QScrollArea;
class TPracticePanel;

// The steps of «Решение и график»: a read-only text whose caret moves, one
// line a line of the lesson. Screen readers get the same lines in words
// (lesson::Line::spoken): its accessible text is the spoken one, line for
// line, and offsets are carried between the two by the line they are on.
class TStepsView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TStepsView(QWidget *parent = nullptr);

    void SetLines(const std::vector<lesson::Line> &lines);

    const QString &SpokenText() const { return m_spoken; }
    // The lines as lesson::PlainText writes them, for the clipboard: the
    // shown text's no-break spaces are plain blanks there.
    const QString &PlainText() const { return m_plain; }
    // Shown offset -> spoken offset, and back: the same line, the column
    // carried in proportion to the two lines' lengths.
    //   "x² = 1" shown, "x в квадрате равно 1" spoken: 0 -> 0, 6 (its end) -> 20
    int SpokenOffset(int shownOffset) const;
    int ShownOffset(int spokenOffset) const;

private:
    static int carried(int offset, const QList<int> &fromStarts, const QList<int> &toStarts,
                       int fromLength, int toLength);

    QString m_shown, m_spoken, m_plain;
    QList<int> m_shownStarts, m_spokenStarts; // each line's first offset
};

// The window «Решение и график»: owned by the main window, modeless,
// resizable; the steps and the graph, and the buttons «Прослушать»,
// «Сохранить график…», «Копировать решение» and «Закрыть».
// Esc closes it too. Closed, it is only hidden: it opens again where it was.
// «Проверить себя» (Ctrl+P) under the steps turns them into the practice
// form, made then, and «Показать решение» (Ctrl+P again) back; the graph
// is hidden while the form's answers are not checked.
class TSolutionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TSolutionWindow(QWidget *owner);

    // The last computation's steps and graph.
    void ShowSolution(lesson::LastSolution &solution);
    // Shows the window, beside its owner on the first opening, brings it to
    // the front and gives it the focus.
    void Open();

    TStepsView *Steps;
    TGraphView *Graph;
    QLabel *SoundMessage; // «Звук недоступен: …», shown only then
    QPushButton *ListenButton;
    QPushButton *SaveButton;
    QPushButton *CopyButton;
    QPushButton *CloseButton;
    QPushButton *PracticeButton; // «Проверить себя» / «Показать решение»
    // The practice form once asked for; none before.
    TPracticePanel *Practice() const { return m_practice; }
    bool IsPractising() const { return m_practising; }

public Q_SLOTS:
    // The steps into the practice form, or the form back into the steps.
    void togglePractice();
    // The steps, as plain text, on the clipboard.
    void copySolution();
    // The graph into a PNG or SVG file the desktop's dialog names.
    void saveGraph();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    void createPractice();
    void showGraphIfAllowed();
    void typeIntoMainWindow();

    bool m_placed = false;
    lesson::LastSolution *m_solution = nullptr;
    QScrollArea *m_practiceArea = nullptr;
    TPracticePanel *m_practice = nullptr;
    QLabel *m_graphHidden = nullptr; // in the graph's place until the answers are checked
    bool m_practising = false;
    bool m_soundUnavailable = false; // said on a line of its own above the buttons
    bool m_graphIsOwn = false; // the graph is of the form's own equation
};
