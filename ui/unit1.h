// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls.h"
#include "ui/solution_window.h"
#include "ui/unit2.h"

#include "lesson/lesson.h"

#include "solver/quadratic_solver.h"

#include <QAction>
#include <QWidget>

#include <functional>

// The main window: three coefficient fields, the discriminant, the verdict
// and the roots, and the buttons Exit, Compute, Statement and Clear.
class TForm1 : public QWidget, public solver::QuadraticControls
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The statement dialog the Statement button opens; the application owns
    // it. Either the dialog itself, or what makes it on the first press.
    void SetAboutBox(TAboutBox *aboutBox)
    {
        m_aboutBox = [aboutBox] { return aboutBox; };
    }
    void SetAboutBox(std::function<TAboutBox *()> aboutBox) { m_aboutBox = std::move(aboutBox); }

    // The texts the compute action reads and writes.
    std::string Edit1Text() const override;
    std::string Edit2Text() const override;
    std::string Edit3Text() const override;
    void SetEdit4Text(const std::string &text) override;
    void SetLabel6Text(const std::string &text) override;
    void SetLabel7Text(const std::string &text) override;
    void SetLabel8Text(const std::string &text) override;

    TGroupBox *GroupBox1;
    TGroupBox *GroupBox2;
    TSolutionBox *GroupBox3;
    TBitBtn *BitBtn1;
    TBitBtn *BitBtn2;
    TBitBtn *BitBtn3;
    TLabel *Label1;
    TLabel *Label2;
    TLabel *Label3;
    TEdit *Edit1;
    TEdit *Edit2;
    TEdit *Edit3;
    TLabel *Label4;
    TLabel *Label5;
    TResultEdit *Edit4;
    TLabel *Label6;
    TLabel *Label7;
    TLabel *Label8;
    TBitBtn *BitBtn4;

    void BitBtn3Click();
    // Lets through Backspace, ",", "-", the digits and the locale's decimal
    // separator when that is one character; any other character becomes
    // the null character, which the field ignores.
    static void Edit1KeyPress(QChar &key);
    // The compute action; screen readers are then told the missing
    // coefficients, or the discriminant, the verdict and the roots.
    void BitBtn2Click();
    void BitBtn4Click();

    // «Решение и график», by F2 or the context menu: made on the first
    // opening, brought to the front on every other.
    void OpenSolutionWindow();
    // The window once it has been opened; none before.
    TSolutionWindow *SolutionWindow() const { return m_solutionWindow; }
    QAction *OpenSolutionAction() const { return m_openSolution; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // On the window's free area and its group boxes; the fields keep their
    // own edit menu.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createControls();
    void setTabOrder();
    void connectHandlers();
    bool filterCharacter(QKeyEvent *event);
    void pressForEnter(QWidget *focused);

    std::function<TAboutBox *()> m_aboutBox;
    lesson::LastSolution m_lastSolution;
    QAction *m_openSolution = nullptr;
    TSolutionWindow *m_solutionWindow = nullptr;
};
