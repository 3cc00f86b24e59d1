// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/control_accessible.h"
#include "windows/win32.h"

#include "forms/practice_form.h"
#include "forms/practice_session.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The form's controls' identifiers, which a test's probe reads them by.
enum PracticeFormControlId : int {
    idPracticeForm = 420, idHeadKind, idHeadEquation, idLevel, idNewButton,
    idDField, idD1Field, idCountChoice, idX1Field, idX2Field,
    idDMark, idD1Mark, idCountMark, idX1Mark, idX2Mark,
    idCheckButton, idSolveInMainWindowButton, idChecks, idPracticeAnnouncer,
};

// A standard control named for screen readers by an IAccessible of its own
// (WM_GETOBJECT): Wine's proxy names a combo box and a rich edit control
// by their text, not by their label, and takes no description.
class TNamedControl : private TControlAccessible::Source
{
public:
    TNamedControl(std::string name, std::string description, long role)
        : m_name(std::move(name)), m_description(std::move(description)), m_accessible(*this, role) {}
    void Attach(HWND control);

private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self);
    std::string AccessibleName() const override { return m_name; }
    std::string AccessibleDescription() const override { return m_description; }

    std::string m_name, m_description;
    TControlAccessible m_accessible;
};

// «Проверить себя» in «Решение и график», as the Linux program's
// (ui/practice_panel.h): the form in the steps' place, a child window that
// holds its controls (the dialog manager's Tab goes through them in
// order) and scrolls them in a window made small. What it asks, checks and
// says is forms::practice_form::Session's. It tells its parent by
// WM_COMMAND, its identifier idPracticeForm and one of the codes below.
class TPracticeForm
{
public:
    static constexpr WORD kChecked = 1; // the answers were checked
    static constexpr WORD kEquationChanged = 2;
    static constexpr WORD kSolveInMainWindow = 3; // «Решить в главном окне» pressed

    TPracticeForm() = default;
    TPracticeForm(const TPracticeForm &) = delete;
    TPracticeForm &operator=(const TPracticeForm &) = delete;

    // Hidden until shown; in the steps' font (which has every character
    // of the formulas) and their control's class.
    void Create(HWND parent, HFONT font, const wchar_t *textClass);
    HWND Handle() const { return m_window; }
    bool Created() const { return m_window != nullptr; }
    HWND ChecksView() const { return Checks; }

    forms::practice_form::Session &Session() { return m_session; }
    const forms::practice_form::Session &Session() const { return m_session; }
    // The main window's last equation, taken when it is not the form's.
    void FollowMainWindow(const lesson::practice::Equation &equation);
    // An equation of the chosen level.
    void NewEquation();
    void Check();
    // Has screen readers say the equation to solve.
    void AnnounceEquation();
    void FocusFirstAnswer();

    // Enter in an answer checks them all, on a button presses it; Alt and
    // a letter of the form's. True when it was handled.
    bool PreTranslateMessage(const MSG &message);
    // Whether one of the form's lists is open (Enter and Esc close it).
    bool ListDropped() const;
    // The focused control scrolled into sight.
    void ScrollToFocus();

    // For WindowProcedure (window_procedure.h).
    void Attach(HWND window) { m_window = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void createControls();
    void layOut();
    void scrollTo(int position);
    void showHead();
    void showEquation();
    void fillCountChoices();
    void followCount();
    void clearAnswers();
    void showChecks(const std::vector<lesson::Line> &lines);
    void showMarks(const std::vector<lesson::practice::Checked> &checks);
    std::optional<lesson::practice::RootCount> chosenCount() const;
    lesson::practice::Answers answers() const;
    bool pressAccessKey(wchar_t key);
    void notifyParent(WORD code) const;

    HWND m_window = nullptr;
    HFONT m_font = nullptr, m_boldFont = nullptr, m_markFont = nullptr;
    const wchar_t *m_textClass = L"EDIT";
    HWND HeadKind = nullptr, HeadEquation = nullptr, LevelLabel = nullptr, Level = nullptr, NewButton = nullptr;
    HWND DLabel = nullptr, DField = nullptr, D1Label = nullptr, D1Field = nullptr, CountLabel = nullptr, Count = nullptr;
    HWND X1Label = nullptr, X1Field = nullptr, X2Label = nullptr, X2Field = nullptr;
    HWND DMark = nullptr, D1Mark = nullptr, CountMark = nullptr, X1Mark = nullptr, X2Mark = nullptr;
    HWND CheckButton = nullptr, MainWindowButton = nullptr, Checks = nullptr, Announcer = nullptr;
    std::vector<lesson::practice::RootCount> m_countChoices; // the list's items after «не указано»
    int m_scroll = 0; // designed pixels scrolled off the top
    TNamedControl m_levelName { forms::practice_form::ListName(forms::practice_form::kLevelLabel), "", ROLE_SYSTEM_COMBOBOX };
    TNamedControl m_countName { forms::practice_form::ListName(forms::practice_form::kCountLabel), "", ROLE_SYSTEM_COMBOBOX };
    TNamedControl m_d1Name { forms::practice_form::FieldName(forms::practice_form::kD1Label),
                             forms::practice_form::kD1Optional, ROLE_SYSTEM_TEXT };
    TNamedControl m_checksName { forms::practice_form::kChecksName, "", ROLE_SYSTEM_TEXT };
    forms::practice_form::Session m_session;
};
