// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/solution_window.h"

#include "forms/practice_session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TSolutionBox;

// «Проверить себя»: the form that takes the steps' place in «Решение и
// график». The student's answers to one equation, checked by
// lesson::practice; the checks' lines, read by screen readers in words as
// the steps are. Made the first time the student asks for it.
class TPracticePanel : public QWidget
{
    Q_OBJECT

public:
    // In the steps' font, which has every character of the formulas.
    TPracticePanel(const QFont &font, QWidget *parent);

    // The main window's last equation: the form takes it when it is not the
    // one the form already has, its answers and checks cleared.
    void FollowMainWindow(const lesson::practice::Equation &equation);
    bool HasEquation() const { return m_session.HasEquation(); }
    // True once the answers to this equation were checked: the graph may
    // show it.
    bool IsChecked() const { return m_session.IsChecked(); }
    bool IsFromMainWindow() const { return m_session.IsFromMainWindow(); }
    // The equation's own run of the compute action, for its graph: made for
    // an equation the main window has not computed.
    lesson::LastSolution &OwnSolution() { return m_session.OwnSolution(); }
    // a, b and c as they are typed in the main window's fields.
    QStringList CoefficientTexts() const;

    // Has screen readers say the equation to solve.
    void AnnounceEquation();
    void FocusFirstAnswer() { DField->setFocus(); }

    QLabel *HeadKind;
    QLabel *HeadEquation;
    QComboBox *Level;
    QPushButton *NewButton;
    QLineEdit *DField;
    QLabel *D1Label;
    QLineEdit *D1Field; // "необязательно" until typed in
    QComboBox *Count;
    QLineEdit *X1Field;
    QLineEdit *X2Field;
    QLabel *DMark, *D1Mark, *CountMark, *X1Mark, *X2Mark;
    QPushButton *CheckButton;
    QPushButton *MainWindowButton;
    TStepsView *Checks;

    // What tells screen readers the equation and the checks.
    QWidget *Announcer() const;

    // The form's controls in their tab order.
    QList<QWidget *> TabChain() const;

public Q_SLOTS:
    void check();
    void newEquation();

Q_SIGNALS:
    // The answers were checked: the graph may show the equation.
    void answersChecked();
    // Another equation is in the form: its graph is hidden until checked.
    void equationChanged();
    void solveInMainWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void layOutControls();
    void connectHandlers();
    void showEquation();
    void showHead();
    std::optional<lesson::practice::RootCount> chosenCount() const;
    void fillCountChoices();
    void followCount();
    void clearAnswers();
    void showMarks(const std::vector<lesson::practice::Checked> &checks);
    QLabel *markOf(lesson::practice::Field field) const;
    lesson::practice::Answers answers() const;

    forms::practice_form::Session m_session;
    TSolutionBox *m_announcer;
};
