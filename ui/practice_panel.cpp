// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/practice_panel.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/report_error.h"

#include "forms/practice_form.h"

#include "solver/decimal_separator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace form = forms::practice_form;
namespace practice = lesson::practice;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QString spokenName(const char *label)
{
    return text(form::FieldName(label));
}

QLineEdit *answerField(const char *label, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setAccessibleName(spokenName(label));
    return field;
}

// Orca names a field by the name of the label that is its buddy, not by the
// field's own: the label is named in words too, "x₁ =" as "x первое".
QLabel *answerLabel(const char *label, QLineEdit *field)
{
    auto *shown = new QLabel(text(label), field->parentWidget());
    shown->setBuddy(field);
    shown->setAccessibleName(spokenName(label));
    return shown;
}

// Qt 6.4 gives AT-SPI a list's chosen item only as the list's name, which
// Orca takes for a repeat of its label's and passes over, and no selection
// to read it from: the item is the list's description as well, which Orca
// says after the list's name and role when the focus comes to it.
void describeByChosenItem(QComboBox *list)
{
    list->setAccessibleDescription(list->currentText());
}

// ✓, ✗ or ? beside an answer once it is checked; the check's own line says
// the rest, so screen readers need not stop at it.
QLabel *markLabel(QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setMinimumWidth(QFontMetrics(mark->font()).horizontalAdvance(u'✗') + 4);
    mark->setAccessibleName(QString());
    return mark;
}

bool isPlainEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TPracticePanel::TPracticePanel(const QFont &font, QWidget *parent) : QWidget(parent)
{
    setObjectName("Practice");
    setFont(font);
    setAccessibleName(text(form::kPracticeButton).remove(u'&'));
    createControls();
    layOutControls();
    connectHandlers();
}

void TPracticePanel::createControls()
{
    HeadKind = new QLabel(this);
    HeadEquation = new QLabel(this);
    HeadEquation->setObjectName("PracticeEquation");
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() + 2 : bold.pixelSize());
    HeadEquation->setFont(bold);
    // Not wrapped: a label that wraps has its height depend on its width,
    // and a scroll area then shows its bars where the form would fit.
    HeadEquation->setWordWrap(false);
    HeadEquation->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Level = new QComboBox(this);
    Level->setObjectName("PracticeLevel");
    for (int level = int(practice::Level::kIntegerRoots); level <= int(practice::Level::kMixed); ++level)
        Level->addItem(text(std::string(practice::LevelTitle(practice::Level(level)))), level);
    NewButton = new QPushButton(text(form::kNewButton), this);
    NewButton->setObjectName("NewEquationButton");

    DField = answerField(form::kDLabel, this);
    DField->setObjectName("DField");
    D1Field = answerField(form::kD1Label, this);
    D1Label = answerLabel(form::kD1Label, D1Field);
    D1Field->setObjectName("D1Field");
    D1Field->setAccessibleDescription(text(form::kD1Optional));
    D1Field->setPlaceholderText(text(form::kD1Optional));
    Count = new QComboBox(this);
    Count->setObjectName("CountChoice");
    Level->setAccessibleName(text(form::ListName(form::kLevelLabel)));
    Count->setAccessibleName(text(form::ListName(form::kCountLabel)));
    // The lists as narrow as a few letters: the form fits a narrow window.
    for (QComboBox *list : { Level, Count }) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(6);
    }
    X1Field = answerField(form::kX1Label, this);
    X1Field->setObjectName("X1Field");
    X2Field = answerField(form::kX2Label, this);
    X2Field->setObjectName("X2Field");
    // Qt tells screen readers where a field's caret is the first time the
    // field takes the focus by Tab, just before the focus itself, and Orca,
    // taking that for the focus, then says nothing of the field. The caret
    // is placed now, while no field has the focus, in every field but D:
    // D takes the focus as the form opens, and Orca would read this after.
    for (QLineEdit *field : { D1Field, X1Field, X2Field })
        field->setCursorPosition(0);
    DMark = markLabel(this);
    D1Mark = markLabel(this);
    CountMark = markLabel(this);
    X1Mark = markLabel(this);
    X2Mark = markLabel(this);

    CheckButton = new QPushButton(text(form::kCheckButton), this);
    CheckButton->setObjectName("CheckButton");
    MainWindowButton = new QPushButton(text(form::kSolveInMainWindow), this);
    MainWindowButton->setObjectName("SolveInMainWindowButton");
    Checks = new TStepsView(this);
    Checks->setObjectName("Checks");
    Checks->setAccessibleName(text(form::kChecksName));
    Checks->SetLines(form::InvitationLines());

    // Nothing to see: what screen readers are told of the equation, the
    // checks and a list's choice. In a status bar, as the graph's, so that
    // Orca says the text alone, not «уведомление» before it.
    auto *bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, 0, 0, 0);
    bar->setFocusPolicy(Qt::NoFocus);
    m_announcer = new TSolutionBox(QString(), bar);
    m_announcer->setGeometry(0, 0, 0, 0);
    m_announcer->setFocusPolicy(Qt::NoFocus);
}

void TPracticePanel::layOutControls()
{
    auto *levelLabel = new QLabel(text(form::kLevelLabel), this);
    levelLabel->setBuddy(Level);
    auto *countLabel = new QLabel(text(form::kCountLabel), this);
    countLabel->setBuddy(Count);

    auto *head = new QHBoxLayout;
    head->addWidget(levelLabel);
    head->addWidget(Level, 1);
    head->addWidget(NewButton);

    auto *answers = new QGridLayout;
    answers->setColumnStretch(1, 1);
    const auto row = [answers](int at, QWidget *label, QWidget *field, QLabel *mark) {
        answers->addWidget(label, at, 0);
        answers->addWidget(field, at, 1);
        answers->addWidget(mark, at, 2);
    };
    QLabel *dLabel = answerLabel(form::kDLabel, DField);
    QLabel *x1Label = answerLabel(form::kX1Label, X1Field);
    QLabel *x2Label = answerLabel(form::kX2Label, X2Field);
    row(0, dLabel, DField, DMark);
    row(1, D1Label, D1Field, D1Mark);
    row(2, countLabel, Count, CountMark);
    row(3, x1Label, X1Field, X1Mark);
    row(4, x2Label, X2Field, X2Mark);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CheckButton);
    buttons->addStretch(1);
    buttons->addWidget(MainWindowButton);

    auto *all = new QVBoxLayout(this);
    // Never squeezed below what its rows need: the window scrolls it.
    all->setSizeConstraint(QLayout::SetMinimumSize);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(4);
    all->addWidget(HeadKind);
    all->addWidget(HeadEquation);
    all->addLayout(head);
    all->addLayout(answers);
    all->addLayout(buttons);
    Checks->setMinimumHeight(4 * QFontMetrics(Checks->font()).lineSpacing());
    all->addWidget(Checks, 1);
}

QWidget *TPracticePanel::Announcer() const
{
    return m_announcer;
}

QList<QWidget *> TPracticePanel::TabChain() const
{
    return { Level, NewButton, DField, D1Field, Count, X1Field, X2Field, CheckButton, Checks, MainWindowButton };
}

void TPracticePanel::connectHandlers()
{
    connect(CheckButton, &QPushButton::clicked, this, Guarded([this] { check(); }));
    // D has the focus before its old answer is cleared (see clearAnswers).
    connect(NewButton, &QPushButton::clicked, this, Guarded([this] {
        FocusFirstAnswer();
        newEquation();
        AnnounceEquation();
    }));
    connect(MainWindowButton, &QPushButton::clicked, this, [this] { Q_EMIT solveInMainWindow(); });
    connect(Count, &QComboBox::currentIndexChanged, this, Guarded([this] { followCount(); }));
    connect(Level, &QComboBox::currentIndexChanged, this, [this] { describeByChosenItem(Level); });
    describeByChosenItem(Level);
    // Orca says nothing of a choice made by the arrow keys: the change of
    // the description comes from Qt 6.4 with the list, not the text, and Orca
    // fails on it. The choice is told.
    for (QComboBox *list : { Level, Count })
        connect(list, &QComboBox::activated, this, [this, list] { Announce(m_announcer, list->currentText()); });
    for (QWidget *control : TabChain())
        control->installEventFilter(this);
}

// Enter in an answer checks them all, as a dialog's default button would;
// on a button it presses that one.
bool TPracticePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isPlainEnter(static_cast<QKeyEvent *>(event))) {
        if (auto *button = qobject_cast<QPushButton *>(watched))
            button->click();
        else if (watched != Checks)
            RunGuarded([this] { check(); });
        else
            return false;
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TPracticePanel::FollowMainWindow(const practice::Equation &equation)
{
    if (m_session.FollowMainWindow(equation))
        showEquation();
    else
        showHead();
}

void TPracticePanel::newEquation()
{
    m_session.NewEquation(practice::Level(Level->currentData().toInt()), solver::DecimalSeparator());
    showEquation();
}

void TPracticePanel::showHead()
{
    HeadKind->setText(text(m_session.HeadKind()));
    MainWindowButton->setEnabled(!m_session.IsFromMainWindow());
}

// A new equation: its head, the answers it asks, none given yet.
void TPracticePanel::showEquation()
{
    showHead();
    HeadEquation->setText(text(m_session.EquationText(solver::DecimalSeparator())));
    const bool evenB = form::AsksD1(m_session.Equation());
    D1Label->setVisible(evenB);
    D1Field->setVisible(evenB);
    D1Mark->setVisible(evenB);
    fillCountChoices();
    clearAnswers();
    Q_EMIT equationChanged();
}

QStringList TPracticePanel::CoefficientTexts() const
{
    if (!m_session.HasEquation())
        return {};
    QStringList texts;
    for (const std::string &coefficient : m_session.CoefficientTexts())
        texts << text(coefficient);
    return texts;
}

void TPracticePanel::fillCountChoices()
{
    const QSignalBlocker quiet(Count);
    Count->clear();
    for (const form::CountChoice &choice : form::CountChoices(m_session.Equation()))
        Count->addItem(text(choice.text), choice.count ? int(*choice.count) : -1);
}

std::optional<practice::RootCount> TPracticePanel::chosenCount() const
{
    if (const int chosen = Count->currentData().toInt(); chosen >= 0)
        return practice::RootCount(chosen);
    return std::nullopt;
}

void TPracticePanel::followCount()
{
    describeByChosenItem(Count);
    const form::OpenRoots open = form::RootsOpenFor(chosenCount());
    X1Field->setEnabled(open.x1);
    X2Field->setEnabled(open.x2);
    if (!X1Field->isEnabled())
        X1Field->clear();
    if (!X2Field->isEnabled())
        X2Field->clear();
}

void TPracticePanel::clearAnswers()
{
    // An empty field cleared still tells screen readers its caret moved:
    // with the form's first equation, Orca would read D's after D took the
    // focus, and take D for the focus without a word.
    for (QLineEdit *field : { DField, D1Field, X1Field, X2Field })
        if (!field->text().isEmpty())
            field->clear();
    Count->setCurrentIndex(0);
    followCount();
    for (QLabel *mark : { DMark, D1Mark, CountMark, X1Mark, X2Mark })
        mark->clear();
    Checks->SetLines(form::InvitationLines());
}

practice::Answers TPracticePanel::answers() const
{
    practice::Answers result;
    result.d = DField->text().toStdString();
    result.count = chosenCount();
    result.x1 = X1Field->isEnabled() ? X1Field->text().toStdString() : std::string();
    result.x2 = X2Field->isEnabled() ? X2Field->text().toStdString() : std::string();
    result.d1 = D1Field->isHidden() ? std::string() : D1Field->text().toStdString();
    return result;
}

void TPracticePanel::check()
{
    if (!m_session.HasEquation())
        return;
    const form::CheckedForm checked = m_session.Check(answers(), solver::DecimalSeparator());
    Checks->SetLines(checked.lines);
    showMarks(checked.checks);
    Announce(m_announcer, text(checked.spoken));
    Q_EMIT answersChecked();
}

QLabel *TPracticePanel::markOf(practice::Field field) const
{
    switch (field) {
    case practice::Field::kD: return DMark;
    case practice::Field::kCount: return CountMark;
    case practice::Field::kX1: return X1Mark;
    case practice::Field::kX2: return X2Mark;
    case practice::Field::kD1: return D1Mark;
    }
    return DMark;
}

void TPracticePanel::showMarks(const std::vector<practice::Checked> &checks)
{
    for (QLabel *mark : { DMark, D1Mark, CountMark, X1Mark, X2Mark })
        mark->clear();
    for (const practice::Checked &checked : checks)
        markOf(checked.field)->setText(text(std::string(form::MarkText(checked.mark))));
}

void TPracticePanel::AnnounceEquation()
{
    if (m_session.HasEquation())
        Announce(m_announcer, text(m_session.EquationAnnouncement(solver::DecimalSeparator())));
}
