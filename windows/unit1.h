// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "windows/solution_window.h"
#include "windows/unit2.h"
#include "windows/win32.h"

#include "lesson/lesson.h"

#include "forms/form1.h"
#include "solver/quadratic_solver.h"

#include <vector>

// The controls' identifiers, which a test's probe reads them by.
enum Form1ControlId : int {
    idEdit1 = 201, idEdit2, idEdit3, idEdit4,
    idLabel6 = 206, idLabel7, idLabel8, idGroupBox3,
    idBitBtn1 = 301, idBitBtn2, idBitBtn3, idBitBtn4,
    idOpenSolution = 310, // F2, the context menu's item and the system menu's
};

// The main window "Задача 4", as the Linux program's (forms/form1.h): the
// coefficient fields with their key filter, D, the verdict and the roots,
// and the four buttons.
class TForm1 : public solver::QuadraticControls
{
public:
    // Owned by the task bar's window (TApplication) in the program, by none
    // in a test.
    explicit TForm1(HWND owner = nullptr);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND Handle() const { return m_window; }
    void Show(int showCommand);

    // Handles a message for the whole window before it is dispatched: Tab,
    // Enter and the access keys. True when it was handled.
    bool PreTranslateMessage(MSG &message);

    // solver::QuadraticControls
    std::string Edit1Text() const override;
    std::string Edit2Text() const override;
    std::string Edit3Text() const override;
    void SetEdit4Text(const std::string &text) override;
    void SetLabel6Text(const std::string &text) override;
    void SetLabel7Text(const std::string &text) override;
    void SetLabel8Text(const std::string &text) override;

    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // «Решение и график», by F2, the context menu or the system menu: made
    // on the first opening, brought to the front on every other.
    void OpenSolutionWindow();
    TSolutionWindow &SolutionWindow() { return m_solutionWindow; }

    // For WindowProcedure (window_procedure.h).
    void Attach(HWND window) { m_window = window; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void createControls();
    HWND createControl(const wchar_t *windowClass, const forms::form1::Control &control,
                       forms::Point origin, DWORD style, int id, HFONT font, DWORD extendedStyle = 0);
    HWND createLabel(const forms::form1::Control &control, forms::Point origin, int id = -1);
    void setLabel(HWND label, const std::string &text);
    void onCommand(int id);
    bool pressAccessKey(wchar_t key);
    void showDefaultButton();
    void addSystemMenuItem();
    void showContextMenu(HWND clicked, LPARAM where);

    HWND m_window = nullptr;
    HWND GroupBox1 = nullptr, GroupBox2 = nullptr, GroupBox3 = nullptr;
    HWND Label1 = nullptr, Label2 = nullptr, Label3 = nullptr, Label4 = nullptr, Label5 = nullptr;
    HWND Label6 = nullptr, Label7 = nullptr, Label8 = nullptr;
    HWND Edit1 = nullptr, Edit2 = nullptr, Edit3 = nullptr, Edit4 = nullptr;
    HWND BitBtn1 = nullptr, BitBtn2 = nullptr, BitBtn3 = nullptr, BitBtn4 = nullptr;
    win32::KeptFocus m_focus;
    TAboutBox m_aboutBox;
    lesson::LastSolution m_lastSolution;
    TSolutionWindow m_solutionWindow;
    HACCEL m_accelerators = nullptr;
};
