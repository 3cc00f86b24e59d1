// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The windows' layout with the fonts the program really gets, at whatever
// scale QT_SCALE_FACTOR sets: every caption and label text fits inside its
// control, every control inside its parent, and no two siblings overlap.
#include "ui/application.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// Shows each window, waits until it is exposed and then walks its visible controls from parent to
// child. For each control textProblem measures the text by the rules of its type and returns a
// reason, which checkTree turns into a failure naming the control's place and size. The main
// window is walked after a computation for each data row, because the result texts differ in
// length.
QString withoutAccessMarker(QString text)
{
    return text.remove(u'&');
}

// Position is relative to the parent, as in the geometry that checkTree compares.
QString describe(const QWidget *widget)
{
    return QString("%1 (%2) at %3,%4 %5×%6")
            .arg(widget->objectName(), widget->metaObject()->className())
            .arg(widget->x())
            .arg(widget->y())
            .arg(widget->width())
            .arg(widget->height());
}

// Why the text of this control does not fit, or an empty string.
QString textProblem(const QWidget *widget)
{
    // The first matching type decides which measurement applies; a control of another type yields
    // no problem.
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        if (metrics.horizontalAdvance(label->text()) > label->width()
            || metrics.height() > label->height())
            return "label text cut off";
    } else if (auto *button = qobject_cast<const QPushButton *>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int frame
                = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // The 4 pixels are the gap between icon and caption, so a button without an icon adds
        // nothing.
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // The access marker is not drawn and must not count. An icon 18 wide, a caption of 60 and
        // a margin of 6 need 18 + 4 + 60 + 6 = 88 pixels.
        const int needed = iconWidth
                + metrics.horizontalAdvance(withoutAccessMarker(button->text())) + margin;
        if (needed > button->width())
            return QString("caption needs %1 pixels").arg(needed);
        // Icon and caption stand side by side, so the higher one counts, plus the frame above and
        // below.
        if (std::max(button->iconSize().height(), metrics.height()) + 2 * frame > button->height())
            return "caption too high";
    } else if (auto *box = qobject_cast<const QGroupBox *>(widget)) {
        // The style decides where the title goes, so it is asked with an option that describes
        // this box.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        if (metrics.horizontalAdvance(box->title()) > title.width() || !box->rect().contains(title))
            return "title cut off";
        // The title is no widget of its own, so the sibling comparison in checkTree cannot notice
        // a child lying over it.
        for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->geometry().intersects(title))
                return describe(child) + " covers the title";
    } else if (auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        if (metrics.height() + 4 > edit->height())
            return "field lower than its font";
    }
    return {};
}

// Checks one level of children and calls itself for the next.
void checkTree(QWidget *parent)
{
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<QWidget *> shown;
    // Hidden controls take no space on screen, and a child that is a window has its geometry in
    // screen coordinates, not the parent's.
    for (QWidget *child : children)
        if (child->isVisible() && !child->isWindow())
            shown << child;
    for (QWidget *child : shown) {
        // Child geometry counts from the parent's top left corner, hence a rectangle at 0,0.
        QVERIFY2(QRect(QPoint(), parent->size()).contains(child->geometry()),
                 qPrintable(describe(child) + " leaves " + describe(parent)));
        const QString problem = textProblem(child);
        QVERIFY2(problem.isEmpty(), qPrintable(describe(child) + ": " + problem));
        checkTree(child);
    }
    // Starting at i + 1 compares each pair once. Controls that merely touch pass: one at x = 0
    // with width 10 does not intersect one at x = 10.
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                     qPrintable(describe(shown[i]) + " overlaps " + describe(shown[j])));
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindow_data();
    void mainWindow();
    void statementDialog();
};

void LayoutTest::mainWindow_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    // clang-format off
    QTest::newRow("as started")               << ""  << ""   << "";
    // D = 4 − 4 = 0, which brings up the text for a double root.
    QTest::newRow("the longest verdict")      << "1" << "2"  << "1";
    QTest::newRow("two roots")                << "1" << "1"  << "-1";
    QTest::newRow("no roots")                 << "1" << "0"  << "1";
    // The roots are about 123456797 and −8, so one label has to hold nine digits before the
    // separator.
    QTest::newRow("long roots")               << "1" << "-123456789" << "-987654321";
    // clang-format on
}

void LayoutTest::mainWindow()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    TForm1 form;
    form.show();
    // Measuring waits for exposure, since visibility and final geometry are what checkTree relies
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Edit1->setText(a);
    form.Edit2->setText(b);
    form.Edit3->setText(c);
    // Called directly, so the result does not depend on keyboard focus.
    form.BitBtn2Click();
    checkTree(&form);
}

void LayoutTest::statementDialog()
{
    TAboutBox dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    checkTree(&dialog);
    // The picture's own size is compared here, as checkTree sees only the control around it.
    QCOMPARE(dialog.Image1->Picture().size(), QSize(266, 128));
}

int main(int argc, char *argv[])
{
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    // Set once for the run, since no test here changes it.
    solver::SetDecimalSeparator(",");
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "layout_test.moc"
