// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/unit1.h"

#include "ui/accessibility.h"
#include "ui/modal_dialog.h"
#include "ui/on_screen.h"
#include "ui/report_error.h"
#include "ui/startup_marks.h"

#include "solver/decimal_separator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

namespace {

template<typename Box = TGroupBox>
Box *groupBox(const QString &title, QRect geometry, QWidget *parent)
{
    auto *box = new Box(title, parent);
    box->setFont(ProgramFont(16, true));
    box->setGeometry(geometry);
    return box;
}

TLabel *label(const QString &caption, QPoint position, QWidget *parent)
{
    auto *result = new TLabel(caption, parent);
    result->move(position);
    return result;
}

template<typename Field = TEdit> Field *edit(QRect geometry, QWidget *parent)
{
    auto *result = new Field(parent);
    result->setGeometry(geometry);
    return result;
}

TEdit *coefficientField(QRect geometry, QWidget *parent)
{
    TEdit *field = edit(geometry, parent);
    // A field that never had a cursor position reports a caret move before
    // its first focus, and screen readers take that for the focus change:
    // the field would be entered without its name being spoken.
    field->setCursorPosition(0);
    return field;
}

TBitBtn *bitBtn(TBitBtnKind kind, const QString &caption, QRect geometry, QWidget *parent)
{
    auto *button = new TBitBtn(kind, caption, parent);
    button->setGeometry(geometry);
    return button;
}

bool isPlainEnter(const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Keys that move the focus or produce no character never reach the filter;
// X11 gives Delete the character DEL, which a keyboard's Delete never types.
bool producesCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
        return false;
    default:
        return !event->text().isEmpty();
    }
}

// A modal window blocks the keyboard and the mouse, but not a press that
// comes another way: a screen reader's action, a click queued before the
// window opened. Such a press does nothing either, so that no second box
// opens over the first, nothing changes under it, and the program does not
// close under it.
template<typename Handler> auto whenNotBlocked(const QWidget *window, Handler handler)
{
    return Guarded([window, handler] {
        if (!BlockedByModalWindow(window))
            handler();
    });
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Form1");
    setWindowTitle("Задача 4");
    setFont(ProgramFont(11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The designed outer size 740 × 230 is this client area inside a
    // classic frame; the window manager adds its own frame around it, which
    // is not known before the window shows. The frame's corner goes to the
    // designed 205, 125 where the window fits there.
    resize(732, 203);
    const QMargins classicFrame(4, 23, 4, 4);
    move(KeptOnItsScreen(QRect(QPoint(205, 125), size().grownBy(classicFrame))).topLeft());
    createControls();
    StartupMark("other controls");
    setTabOrder();
    connectHandlers();
    Edit1->setFocus();
}

void TForm1::createControls()
{
    GroupBox1 = groupBox("Дано:", QRect(8, 4, 200, 157), this);
    StartupMark("first group box"); // the first control with a font of its own
    GroupBox2 = groupBox("Дискриминант:", QRect(216, 4, 200, 157), this);
    GroupBox3 = groupBox<TSolutionBox>("Решение:", QRect(424, 4, 300, 157), this);
    BitBtn1 = bitBtn(TBitBtnKind::bkClose, "&Выход", QRect(620, 170, 105, 25), this);
    BitBtn2 = bitBtn(TBitBtnKind::bkOK, "&Вычислить", QRect(120, 170, 105, 25), this);
    BitBtn2->setDefault(true);
    BitBtn3 = bitBtn(TBitBtnKind::bkHelp, "&Условие", QRect(8, 170, 105, 25), this);
    Label1 = label("a = ", QPoint(8, 45), GroupBox1);
    Label2 = label("b =", QPoint(8, 75), GroupBox1);
    Label3 = label("c =", QPoint(8, 105), GroupBox1);
    Edit1 = coefficientField(QRect(48, 40, 140, 28), GroupBox1);
    Edit2 = coefficientField(QRect(48, 70, 140, 28), GroupBox1);
    Edit3 = coefficientField(QRect(48, 100, 140, 28), GroupBox1);
    Label4 = label("D = b^2-4ac", QPoint(8, 40), GroupBox2);
    Label5 = label("D =", QPoint(8, 75), GroupBox2);
    Edit4 = edit<TResultEdit>(QRect(40, 70, 150, 28), GroupBox2);
    Label6 = label(" ", QPoint(8, 40), GroupBox3);
    Label7 = label(" ", QPoint(8, 75), GroupBox3);
    Label8 = label(" ", QPoint(8, 105), GroupBox3);
    BitBtn4 = bitBtn(TBitBtnKind::bkRetry, "&Очистить", QRect(232, 170, 105, 25), this);

    const std::pair<QWidget *, const char *> names[] = {
        { GroupBox1, "GroupBox1" }, { GroupBox2, "GroupBox2" }, { GroupBox3, "GroupBox3" },
        { BitBtn1, "BitBtn1" },     { BitBtn2, "BitBtn2" },     { BitBtn3, "BitBtn3" },
        { Label1, "Label1" },       { Label2, "Label2" },       { Label3, "Label3" },
        { Edit1, "Edit1" },         { Edit2, "Edit2" },         { Edit3, "Edit3" },
        { Label4, "Label4" },       { Label5, "Label5" },       { Edit4, "Edit4" },
        { Label6, "Label6" },       { Label7, "Label7" },       { Label8, "Label8" },
        { BitBtn4, "BitBtn4" },
    };
    for (const auto &[control, name] : names)
        control->setObjectName(name);

    // Screen readers name each field by its label.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label5->setBuddy(Edit4);
    Label4->setAccessibleName("D равно b квадрат минус 4 a c");
}

void TForm1::setTabOrder()
{
    QWidget *const order[] = { Edit1, Edit2, Edit3, BitBtn1, BitBtn2, BitBtn3, BitBtn4 };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TForm1::connectHandlers()
{
    // The key filter, Edit1KeyPress, sees every key of the three fields first.
    for (TEdit *field : { Edit1, Edit2, Edit3 })
        field->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, whenNotBlocked(this, [this] { close(); }));
    connect(BitBtn2, &QPushButton::clicked, this, whenNotBlocked(this, [this] { BitBtn2Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, whenNotBlocked(this, [this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, whenNotBlocked(this, [this] { BitBtn4Click(); }));
}

std::string TForm1::Edit1Text() const
{
    return Edit1->text().toStdString();
}
std::string TForm1::Edit2Text() const
{
    return Edit2->text().toStdString();
}
std::string TForm1::Edit3Text() const
{
    return Edit3->text().toStdString();
}

void TForm1::SetEdit4Text(const std::string &text)
{
    Edit4->setText(QString::fromStdString(text));
}

void TForm1::SetLabel6Text(const std::string &text)
{
    Label6->SetCaption(QString::fromStdString(text));
}

void TForm1::SetLabel7Text(const std::string &text)
{
    Label7->SetCaption(QString::fromStdString(text));
}

void TForm1::SetLabel8Text(const std::string &text)
{
    Label8->SetCaption(QString::fromStdString(text));
}

void TForm1::BitBtn3Click()
{
    if (TAboutBox *aboutBox = m_aboutBox ? m_aboutBox() : nullptr)
        aboutBox->ShowModal();
}

void TForm1::Edit1KeyPress(QChar &key)
{
    const QString separator = QString::fromStdString(solver::DecimalSeparator());
    const bool passes = key == u'\b' || key == u',' || key == u'-' || (key >= u'0' && key <= u'9')
            || (separator.size() == 1 && key == separator[0]);
    if (!passes)
        key = QChar();
}

void TForm1::BitBtn2Click()
{
    solver::SolveQuadratic(*this);
    // Reached only without an error: the error box speaks for itself.
    Announce(GroupBox3, SpokenOutcome());
}

QString TForm1::SpokenOutcome() const
{
    QStringList missing;
    for (const auto &[field, name] : { std::pair { Edit1, "a" }, { Edit2, "b" }, { Edit3, "c" } }) {
        if (field->text().isEmpty())
            missing << name;
    }
    if (missing.size() == 1)
        return "Не задан коэффициент " + missing[0] + ".";
    if (!missing.isEmpty()) {
        const QString last = missing.takeLast();
        return "Не заданы коэффициенты " + missing.join(", ") + " и " + last + ".";
    }
    // The texts as shown, each ended so that it is spoken as a sentence.
    QString summary;
    const QString shown[] = { "D = " + Edit4->text(), Label6->text(), Label7->text(),
                              Label8->text() };
    for (const QString &text : shown) {
        const QString part = text.trimmed();
        if (part.isEmpty())
            continue;
        if (!summary.isEmpty())
            summary += u' ';
        summary += part;
        if (!part.endsWith(u'!') && !part.endsWith(u'.'))
            summary += u'.';
    }
    return summary;
}

void TForm1::BitBtn4Click()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    Label6->SetCaption("");
    Label7->SetCaption("");
    Label8->SetCaption("");
}

// Only the coefficient fields are watched.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (producesCharacter(keyEvent))
            return filterCharacter(keyEvent);
    }
    return QWidget::eventFilter(watched, event);
}

// Enter reaches the window from every control that leaves it alone: the
// fields, the group boxes and the buttons other than Compute, which presses
// itself.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (isPlainEnter(event)) {
        pressForEnter(QApplication::focusWidget());
        return;
    }
    QWidget::keyPressEvent(event);
}

// True when the character is dropped.
bool TForm1::filterCharacter(QKeyEvent *event)
{
    const QString text = event->text();
    QChar key = text.size() == 1 ? text[0] : QChar();
    Edit1KeyPress(key);
    return key.isNull();
}

void TForm1::pressForEnter(QWidget *focused)
{
    if (auto *button = qobject_cast<QPushButton *>(focused))
        button->click();
    else
        BitBtn2->click();
}
