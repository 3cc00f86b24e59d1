// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/graph_view.h"
#include "windows/practice_form.h"
#include "windows/win32.h"

#include <richedit.h>

#include "lesson/lesson.h"

#include <string>
#include <vector>

// The controls' identifiers, which a test's probe reads them by.
enum SolutionWindowControlId : int {
    idSteps = 401, idCopyButton, idCloseButton, idGraph, idSaveButton, idTraceAnnouncer, idListenButton,
    idSoundMessage, idPracticeButton, idGraphHidden,
};

// The window «Решение и график», as the Linux program's
// (forms/solution_window.h): owned by the main window, modeless, resizable;
// the steps in a read-only multi-line field whose caret moves, and the
// buttons «Копировать решение» and «Закрыть». Esc closes it too. Closed, it
// is only hidden: it opens again where it was. «Проверить себя» (Ctrl+P)
// under the steps turns them into the practice form, made then, and
// «Показать решение» (Ctrl+P again) back; the graph is hidden until the
// form's answers are checked.
class TSolutionWindow
{
public:
    TSolutionWindow() = default;
    ~TSolutionWindow();
    TSolutionWindow(const TSolutionWindow &) = delete;
    TSolutionWindow &operator=(const TSolutionWindow &) = delete;

    HWND Handle() const { return m_window; }
    bool Created() const { return m_window != nullptr; }

    // Made on the first call, owned by owner, and placed beside it; shown
    // and brought to the front on every call, the focus on the steps the
    // first time and where it was every other.
    void Open(HWND owner);
    // The last computation's steps and graph.
    void ShowSolution(lesson::LastSolution &solution);
    TGraphView &Graph() { return m_graph; }
    // The practice form, made the first time it is asked for.
    TPracticeForm &Practice() { return m_practice; }

    // Tab among the controls and Esc, for a message to this window. True
    // when it was handled.
    bool PreTranslateMessage(MSG &message);

    // The steps, as plain text, on the clipboard (CF_UNICODETEXT).
    void CopySolution();
    // The graph into a PNG or SVG file the common dialog names, which opens
    // in Documents, then in the folder last saved into; a failure in a
    // message box.
    void SaveGraph();
    // What is done with the dialog's name: the format its extension's, else
    // the chosen type's extension added (forms::solution_window::SavedFileName),
    // asked before a file of that name is replaced; true when saved.
    bool SaveGraphAs(const std::wstring &chosen, bool svgChosen);
    // Where the save dialog opens.
    std::wstring SaveFolder() const;

    // For WindowProcedure (window_procedure.h).
    void Attach(HWND window) { m_window = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void create(HWND owner);
    void createControls();
    void layOut();
    void showSoundMessage(const std::string &message);
    void showSteps();
    void placeBesideOwner();
    void togglePractice();
    void createPractice();
    bool graphHidden() const;
    void showGraphIfAllowed();
    void typeIntoMainWindow();

    HWND m_window = nullptr;
    HWND Steps = nullptr, ListenButton = nullptr, SaveButton = nullptr, CopyButton = nullptr, CloseButton = nullptr;
    HWND SoundMessage = nullptr; // «Звук недоступен: …», shown only then
    win32::KeptFocus m_focus;
    std::wstring m_text; // the steps as shown, wrapped between whole terms, lines ending in CR LF
    std::wstring m_plain; // the steps as lesson::PlainText writes them, for the clipboard
    std::vector<CHARRANGE> m_titles; // in the control's text
    std::wstring m_lastFolder; // saved into last, for as long as the program runs
    TGraphView m_graph;
    HWND PracticeButton = nullptr; // «Проверить себя» / «Показать решение»
    HWND GraphHidden = nullptr; // in the graph's place until the answers are checked
    TPracticeForm m_practice;
    bool m_practising = false;
    bool m_graphIsOwn = false; // the graph shows the form's own equation, not the main window's
    lesson::LastSolution *m_solution = nullptr; // the main window's, which it keeps
};
