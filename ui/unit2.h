// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/controls.h"

#include <QDialog>

// The problem statement dialog: a title, a subtitle and the statement as a
// picture. Created hidden at start-up and shown again and again.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    // The modal results: OK, and the close box or Alt+F4.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    explicit TAboutBox(QWidget *parent = nullptr);

    // Shows the dialog modally over every other window of the program:
    // centred on the screen the first time, where it last stood afterwards.
    // Returns the modal result; 0 at once when the dialog is already open.
    int ShowModal();

    TPanel *Panel1;
    TLabel *ProductName;
    TLabel *Version;
    QPushButton *OKButton;
    TImage *Image1;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void centreOnScreen(QWidget *activeWindow);
    QRect clientAreaOnScreen() const;
    QRect clientAreaKeptOnScreen() const;
    // Where the client area stood when the dialog last closed; none before
    // its first showing.
    QRect m_lastClientArea;
};
