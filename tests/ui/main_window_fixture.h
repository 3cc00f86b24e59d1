// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "show_active.h"

#include "ui/controls.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "solver/decimal_separator.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <memory>

// For the tests of what opens from the main window: the main window made as
// the program makes it, with its statement dialog, and a computation typed
// into it key by key as a person types it.

// The field's old text replaced by the keys of the new one (an empty text
// by Delete).
inline void typeInto(TEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    for (QChar ch : text)
        QTest::keyClick(field, Qt::Key(ch.toUpper().unicode()), Qt::NoModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
}

// a, b and c typed, and Enter in field c:
//   compute(form.get(), "1", "-3", "2")
inline void compute(TForm1 *form, const QString &a, const QString &b, const QString &c)
{
    typeInto(form->Edit1, a);
    typeInto(form->Edit2, b);
    typeInto(form->Edit3, c);
    QTest::keyClick(form->Edit3, Qt::Key_Return);
}

// A test class's base: its init() calls openMainWindow() within QVERIFY,
// its cleanup() closeMainWindow(). The separator is the comma, whatever the
// test machine's locale.
class MainWindowFixture : public QObject
{
protected:
    // False when the window manager never made the window active.
    bool openMainWindow()
    {
        solver::SetDecimalSeparator(",");
        aboutBox = std::make_unique<TAboutBox>();
        form = std::make_unique<TForm1>();
        form->SetAboutBox(aboutBox.get());
        return ShowActive(form.get());
    }

    void closeMainWindow()
    {
        form.reset();
        aboutBox.reset();
    }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAboutBox> aboutBox;
};
