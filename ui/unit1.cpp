// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/unit1.h"

#include "ui/accessibility.h"
#include "ui/modal_dialog.h"
#include "ui/on_screen.h"
#include "ui/report_error.h"
#include "ui/startup_marks.h"

#include "forms/coefficient_keys.h"
#include "forms/form1.h"
#include "forms/solution_window.h"
#include "forms/spoken_outcome.h"

#include "solver/decimal_separator.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

using forms::form1::Control;

QString captionOf(const Control &control)
{
    return QString::fromUtf8(control.caption);
}

template<typename Box = TGroupBox> Box *groupBox(const Control &control, QWidget *parent)
{
    auto *box = new Box(captionOf(control), parent);
    box->setFont(ProgramFont(forms::form1::kGroupFontPixels, true));
    box->setGeometry(DesignedRect(control));
    box->setObjectName(control.name);
    return box;
}

TLabel *label(const Control &control, QWidget *parent)
{
    auto *result = new TLabel(captionOf(control), parent);
    result->move(control.rect.x, control.rect.y);
    result->setObjectName(control.name);
    return result;
}

template<typename Field = TEdit> Field *edit(const Control &control, QWidget *parent)
{
    auto *result = new Field(parent);
    result->setGeometry(DesignedRect(control));
    result->setObjectName(control.name);
    return result;
}

TEdit *coefficientField(const Control &control, QWidget *parent)
{
    TEdit *field = edit(control, parent);
    // A field that never had a cursor position reports a caret move before
    // its first focus, and screen readers take that for the focus change:
    // the field would be entered without its name being spoken.
    field->setCursorPosition(0);
    return field;
}

TBitBtn *bitBtn(TBitBtnKind kind, const Control &control, QWidget *parent)
{
    auto *button = new TBitBtn(kind, captionOf(control), parent);
    button->setGeometry(DesignedRect(control));
    button->setObjectName(control.name);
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
    setWindowTitle(QString::fromUtf8(forms::form1::kCaption));
    setFont(ProgramFont(forms::form1::kFontPixels));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The designed outer size 740 × 230 is this client area inside a
    // classic frame; the window manager adds its own frame around it, which
    // is not known before the window shows. The frame's corner goes to the
    // designed 205, 125 where the window fits there.
    using namespace forms::form1;
    resize(kClientWidth, kClientHeight);
    const QMargins classicFrame(kClassicFrame.left, kClassicFrame.top, kClassicFrame.right,
                                kClassicFrame.bottom);
    const QPoint corner(kDesignedCorner.x, kDesignedCorner.y);
    move(KeptOnItsScreen(QRect(corner, size().grownBy(classicFrame))).topLeft());
    createControls();
    StartupMark("other controls");
    setTabOrder();
    connectHandlers();
    Edit1->setFocus();
}

void TForm1::createControls()
{
    namespace form1 = forms::form1;
    GroupBox1 = groupBox(form1::GroupBox1, this);
    StartupMark("first group box"); // the first control with a font of its own
    GroupBox2 = groupBox(form1::GroupBox2, this);
    GroupBox3 = groupBox<TSolutionBox>(form1::GroupBox3, this);
    BitBtn1 = bitBtn(TBitBtnKind::bkClose, form1::BitBtn1, this);
    BitBtn2 = bitBtn(TBitBtnKind::bkOK, form1::BitBtn2, this);
    BitBtn2->setDefault(true);
    BitBtn3 = bitBtn(TBitBtnKind::bkHelp, form1::BitBtn3, this);
    Label1 = label(form1::Label1, GroupBox1);
    Label2 = label(form1::Label2, GroupBox1);
    Label3 = label(form1::Label3, GroupBox1);
    Edit1 = coefficientField(form1::Edit1, GroupBox1);
    Edit2 = coefficientField(form1::Edit2, GroupBox1);
    Edit3 = coefficientField(form1::Edit3, GroupBox1);
    Label4 = label(form1::Label4, GroupBox2);
    Label5 = label(form1::Label5, GroupBox2);
    Edit4 = edit<TResultEdit>(form1::Edit4, GroupBox2);
    Label6 = label(form1::Label6, GroupBox3);
    Label7 = label(form1::Label7, GroupBox3);
    Label8 = label(form1::Label8, GroupBox3);
    BitBtn4 = bitBtn(TBitBtnKind::bkRetry, form1::BitBtn4, this);

    // Screen readers name each field by its label.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label5->setBuddy(Edit4);
    Label4->setAccessibleName(QString::fromUtf8(form1::kFormulaSpoken));
}

void TForm1::setTabOrder()
{
    QWidget *previous = nullptr;
    for (const forms::form1::Control *control : forms::form1::kTabOrder) {
        auto *widget = findChild<QWidget *>(control->name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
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
    m_openSolution = new QAction(QString::fromUtf8(forms::solution_window::kMenuItem), this);
    m_openSolution->setShortcut(Qt::Key_F2);
    connect(m_openSolution, &QAction::triggered, this, whenNotBlocked(this, [this] { OpenSolutionWindow(); }));
    addAction(m_openSolution);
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
    if (!forms::PassesCoefficientFilter(key.unicode(), solver::DecimalSeparator()))
        key = QChar();
}

void TForm1::BitBtn2Click()
{
    lesson::Recorder run;
    const solver::Solution solution = solver::SolveAndShow(*this, run);
    // The steps are up to date before an error box opens over them.
    if (m_lastSolution.Follow(solution, run, solver::DecimalSeparator()) && m_solutionWindow)
        m_solutionWindow->ShowSolution(m_lastSolution);
    solution.RaiseFault();
    // Reached only without an error: the error box speaks for itself.
    Announce(GroupBox3, QString::fromStdString(forms::SpokenOutcome(solution)));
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

void TForm1::OpenSolutionWindow()
{
    if (!m_solutionWindow) {
        m_solutionWindow = new TSolutionWindow(this);
        m_solutionWindow->ShowSolution(m_lastSolution);
    }
    m_solutionWindow->Open();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    RunGuarded([&] {
        if (BlockedByModalWindow(this))
            return;
        QMenu menu(this);
        menu.addAction(m_openSolution);
        menu.exec(event->globalPos());
    });
}

// Only the coefficient fields are watched.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    return RunGuarded([&] {
        if (event->type() == QEvent::KeyPress) {
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            if (producesCharacter(keyEvent))
                return filterCharacter(keyEvent);
        }
        return QWidget::eventFilter(watched, event);
    });
}

// Enter reaches the window from every control that leaves it alone: the
// fields, the group boxes and the buttons other than Compute, which presses
// itself.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    RunGuarded([&] {
        if (isPlainEnter(event)) {
            pressForEnter(QApplication::focusWidget());
            return;
        }
        QWidget::keyPressEvent(event);
    });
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
