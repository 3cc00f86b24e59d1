// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/solution_window.h"

#include "ui/controls.h"
#include "ui/on_screen.h"
#include "ui/practice_panel.h"
#include "ui/qt_translations.h"
#include "ui/report_error.h"

#include "forms/form1.h"
#include "forms/practice_form.h"
#include "forms/solution_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>

namespace window = forms::solution_window;
namespace practice_form = forms::practice_form;

namespace {

// Shows a solved equation's steps beside its graph and can swap the steps for a practice form.
// ShowSolution hands the lesson's lines and graph plan to the child widgets, togglePractice makes
// the form on first use and swaps the two views, and showGraphIfAllowed hides the graph while it
// would give the answers away. The children are placed by hand: layOut has to run again after a
// change of size, of m_practising or of the sound line. The steps view holds a shown and a spoken
// text with matching lines and carries offsets between them.
QRect toQt(const forms::Rect &rect)
{
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

TStepsView::TStepsView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read-only, yet the caret moves and the text selects, by keyboard too.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setAccessibleName(QString::fromUtf8(window::kStepsName));
}

void TStepsView::SetLines(const std::vector<lesson::Line> &lines)
{
    m_shown.clear();
    m_spoken.clear();
    m_shownStarts.clear();
    m_spokenStarts.clear();
    for (const lesson::Line &line : lines) {
        // The test is on the list of starts, not on the text: after an empty first line the text
        // is still empty, yet a separator is due. No line break follows the last line.
        if (!m_shownStarts.isEmpty()) {
            m_shown += u'\n';
            m_spoken += u'\n';
        }
        // Taken after the separator, so a line's end is the next line's start less one. Lines "ab"
        // and "c" start at 0 and 3, and the first ends at 2. Both lists get one entry a line,
        // which lets carried use one index for both.
        m_shownStarts.append(int(m_shown.size()));
        m_spokenStarts.append(int(m_spoken.size()));
        // Qt would break after a minus before a bracket («= −⏎(x − 2)»):
        // a word joiner holds them together.
        m_shown += QString::fromStdString(lesson::WrappedBetweenTerms(line.text))
                           .replace(QStringLiteral("−("), QStringLiteral("−\u2060("));
        m_spoken += QString::fromStdString(line.spoken);
    }
    m_plain = QString::fromStdString(lesson::PlainText(lines));
    // Each line break starts a new text block, so the loop below can walk blocks and lines
    // together. A line holding a break of its own would shift the headings after it.
    setPlainText(m_shown);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextBlock block = document()->firstBlock();
    for (const lesson::Line &line : lines) {
        if (line.title) {
            // The cursor starts at the block's beginning and selects to its end; merging changes
            // the weight alone and leaves the rest of the format as it was.
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(heading);
        }
        block = block.next();
    }
}

// Finds the line the offset is on, then scales the column by the two lines' lengths. With starts
// {0, 7} and {0, 21}, offset 3 is on the first line, which ends at 6 in one text and 20 in the
// other: 0 + 3 * 20 / 6 = 10.
int TStepsView::carried(int offset, const QList<int> &fromStarts, const QList<int> &toStarts,
                        int fromLength, int toLength)
{
    if (fromStarts.isEmpty())
        return 0;
    offset = std::clamp(offset, 0, fromLength);
    // The first start beyond the offset belongs to the following line, so one back is the line
    // wanted. The first start is 0 and the offset is not negative, so there is a line to step back
    // to. Offset 6 in the example is still on the first line, 7 on the second.
    const auto next = std::upper_bound(fromStarts.begin(), fromStarts.end(), offset);
    const auto line = std::distance(fromStarts.begin(), next) - 1;
    const int fromStart = fromStarts[line];
    const bool last = line + 1 == fromStarts.size();
    // One less leaves out the line break; the last line has none and ends with the text.
    const int fromEnd = last ? fromLength : fromStarts[line + 1] - 1;
    const int toStart = toStarts[line];
    const int toEnd = last ? toLength : toStarts[line + 1] - 1;
    // An empty line has no columns to scale, and the division below would be by zero.
    if (fromEnd == fromStart)
        return toStart;
    // The product is taken in 64 bits, as two int lengths could overflow. The division rounds
    // down, so going there and back may lose a column: between lengths 6 and 20, column 1 becomes
    // 3, and 3 becomes 0.
    return toStart
            + int(qint64(offset - fromStart) * (toEnd - toStart) / (fromEnd - fromStart));
}

int TStepsView::SpokenOffset(int shownOffset) const
{
    return carried(shownOffset, m_shownStarts, m_spokenStarts, int(m_shown.size()),
                   int(m_spoken.size()));
}

int TStepsView::ShownOffset(int spokenOffset) const
{
    return carried(spokenOffset, m_spokenStarts, m_shownStarts, int(m_spoken.size()),
                   int(m_shown.size()));
}

// Qt::Window makes this a window of its own although it has a parent. The owner must not be null:
// Open and typeIntoMainWindow use it through parentWidget().
TSolutionWindow::TSolutionWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName("SolutionWindow");
    setWindowTitle(QString::fromUtf8(window::kCaption));
    setFont(ProgramFont(forms::form1::kFontPixels));
    setMinimumSize(window::kSmallestClientSize.width, window::kSmallestClientSize.height);
    // A hidden widget gets its resize event only when it is about to show, so layOut does not run
    // here, before the children exist.
    resize(window::kClientSize.width, window::kClientSize.height);

    Steps = new TStepsView(this);
    Steps->setObjectName("Steps");
    QFont stepsFont = ProgramFont(window::kFontPixels);
    QStringList families;
    for (const char *family : window::kStepsFontFamilies)
        families << QString::fromUtf8(family);
    // The order is the preference: the program's own families serve only where the steps' families
    // are missing or lack a character.
    stepsFont.setFamilies(families + ProgramFontFamilies());
    Steps->setFont(stepsFont);
    Graph = new TGraphView(this);
    SoundMessage = new QLabel(this);
    SoundMessage->setObjectName("SoundMessage");
    SoundMessage->hide();
    ListenButton = new QPushButton(QString::fromUtf8(window::kListenButton), this);
    ListenButton->setObjectName("ListenButton");
    SaveButton = new QPushButton(QString::fromUtf8(window::kSaveButton), this);
    SaveButton->setObjectName("SaveButton");
    CopyButton = new QPushButton(QString::fromUtf8(window::kCopyButton), this);
    CopyButton->setObjectName("CopyButton");
    CloseButton = new QPushButton(QString::fromUtf8(window::kCloseButton), this);
    CloseButton->setObjectName("CloseButton");
    PracticeButton = new QPushButton(QString::fromUtf8(practice_form::kPracticeButton), this);
    PracticeButton->setObjectName("PracticeButton");
    // Each call puts its second widget right after its first, so the pairs form one chain.
    // createPractice later puts the form's fields between Steps and Graph.
    setTabOrder(Steps, Graph);
    setTabOrder(Graph, PracticeButton);
    setTabOrder(PracticeButton, ListenButton);
    setTabOrder(ListenButton, SaveButton);
    setTabOrder(SaveButton, CopyButton);
    setTabOrder(CopyButton, CloseButton);

    connect(ListenButton, &QPushButton::clicked, this, Guarded([this] { Graph->ToggleListening(); }));
    connect(Graph, &TGraphView::soundUnavailable, this, [this](const QString &message) {
        SoundMessage->setText(message);
        m_soundUnavailable = true;
        layOut();
    });
    // Only a change from unavailable to available needs a new layout; otherwise the line is not
    // there to take away.
    connect(Graph, &TGraphView::soundAvailable, this, [this] {
        if (!m_soundUnavailable)
            return;
        m_soundUnavailable = false;
        layOut();
    });
    connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { saveGraph(); }));
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { copySolution(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    // The action has no menu or button: addAction on the window is what makes its shortcut work.
    auto *closeByEscape = new QAction(this);
    closeByEscape->setShortcut(Qt::Key_Escape);
    connect(closeByEscape, &QAction::triggered, this, [this] { close(); });
    addAction(closeByEscape);
    connect(PracticeButton, &QPushButton::clicked, this, Guarded([this] { togglePractice(); }));
    auto *practiceByKey = new QAction(this);
    practiceByKey->setShortcut(QKeySequence(QString::fromUtf8(practice_form::kToggleShortcut)));
    connect(practiceByKey, &QAction::triggered, this, Guarded([this] { togglePractice(); }));
    addAction(practiceByKey);
}

void TSolutionWindow::ShowSolution(lesson::LastSolution &solution)
{
    // First: the steps take a while to work out, and a tone left unfed
    // that long would break off instead of fading.
    Graph->StopListening();
    // Only the address is kept, and it is read again when the form is made or the graph switched:
    // the solution must stay alive until another replaces it.
    m_solution = &solution;
    Steps->SetLines(solution.Lines());
    Graph->SetPlan(lesson::graph::PlanOf(solution.GraphFacts()));
    m_graphIsOwn = false;
    const lesson::Facts &facts = solution.GraphFacts();
    // Without a form there is nothing to tell: createPractice reads the same facts when it is
    // made. Coefficients that are not known leave the form's equation as it is.
    if (m_practice && facts.known) {
        m_practice->FollowMainWindow({ facts.a, facts.b, facts.c });
        showGraphIfAllowed();
    }
}

void TSolutionWindow::togglePractice()
{
    if (!m_practice)
        createPractice();
    // Flipped before the calls below, as layOut and showGraphIfAllowed read it, and after
    // createPractice, so that m_practising is never true while m_practice is null.
    m_practising = !m_practising;
    Steps->setVisible(!m_practising);
    m_practiceArea->setVisible(m_practising);
    PracticeButton->setText(QString::fromUtf8(m_practising ? practice_form::kSolutionButton
                                                           : practice_form::kPracticeButton));
    layOut();
    // Posted rather than sent, so it is handled once control is back in the event loop. The queue
    // owns the event and deletes it.
    if (m_practising) // the bars decided again, now that the form is shown at its size
        QCoreApplication::postEvent(m_practiceArea, new QEvent(QEvent::LayoutRequest));
    showGraphIfAllowed();
    // Focus comes last, when the view that is to have it is no longer hidden.
    if (m_practising) {
        m_practice->FocusFirstAnswer();
        m_practice->AnnounceEquation();
    } else {
        Steps->setFocus();
    }
}

// Runs once, from the first togglePractice. The area, the form and the label standing in for the
// graph are null until then, so code that can run earlier tests them or m_practising first.
void TSolutionWindow::createPractice()
{
    // In a window made small the form scrolls, as the steps do.
    m_practiceArea = new QScrollArea(this);
    m_practiceArea->setObjectName("PracticeArea");
    m_practiceArea->setFrameShape(QFrame::NoFrame);
    // The scroll area itself is no stop for Tab; the fields inside it are.
    m_practiceArea->setFocusPolicy(Qt::NoFocus);
    // The form is stretched to fill the area, and scrolls only where the area is smaller than the
    // form can shrink to.
    m_practiceArea->setWidgetResizable(true);
    m_practiceArea->hide();
    m_practice = new TPracticePanel(Steps->font(), m_practiceArea);
    m_practiceArea->setWidget(m_practice);
    m_graphHidden = new QLabel(QString::fromUtf8(practice_form::kGraphAfterCheck), this);
    m_graphHidden->setObjectName("GraphHidden");
    m_graphHidden->setAlignment(Qt::AlignCenter);
    m_graphHidden->setWordWrap(true);
    m_graphHidden->setFrameShape(QFrame::StyledPanel);
    m_graphHidden->hide();
    // Gives Steps, the form's widgets, Graph, then the buttons as before. The chain must not be
    // empty, since its front and back are taken unchecked.
    const QList<QWidget *> chain = m_practice->TabChain();
    setTabOrder(Steps, chain.front());
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    setTabOrder(chain.back(), Graph);
    connect(m_practice, &TPracticePanel::answersChecked, this, [this] { showGraphIfAllowed(); });
    connect(m_practice, &TPracticePanel::equationChanged, this, [this] { showGraphIfAllowed(); });
    connect(m_practice, &TPracticePanel::solveInMainWindow, this, Guarded([this] { typeIntoMainWindow(); }));
    // Before the first ShowSolution there is no solution, and its facts may be unknown; in both
    // cases the form starts with an equation of its own.
    const lesson::Facts *facts = m_solution ? &m_solution->GraphFacts() : nullptr;
    if (facts && facts->known)
        m_practice->FollowMainWindow({ facts->a, facts->b, facts->c });
    else
        m_practice->newEquation();
}

// The graph would give the roots away, by its crossings, its trace and its
// sound: until the answers are checked it is hidden, and then it is the
// form's equation's.
void TSolutionWindow::showGraphIfAllowed()
{
    // The order of the test matters: m_practice may be null while m_practising is false.
    const bool hidden = m_practising && !m_practice->IsChecked();
    const bool own = m_practising && !m_practice->IsFromMainWindow();
    if (!hidden && m_solution && own != m_graphIsOwn) {
        Graph->SetPlan(lesson::graph::PlanOf(own ? m_practice->OwnSolution().GraphFacts() : m_solution->GraphFacts()));
        m_graphIsOwn = own;
    }
    if (m_graphHidden)
        m_graphHidden->setVisible(hidden);
    Graph->setVisible(!hidden);
    // Needed after a check too, not only after a toggle: whether the sound line shows depends on
    // IsChecked, and that line changes the room for the rest.
    layOut();
    ListenButton->setEnabled(!hidden);
    SaveButton->setEnabled(!hidden);
    CopyButton->setEnabled(!hidden); // the copied steps would give the answers away
}

// As a person would type them: each character a key press the main window
// filters as its own, each field's old text replaced.
void TSolutionWindow::typeIntoMainWindow()
{
    QWidget *owner = parentWidget();
    const QStringList texts = m_practice->CoefficientTexts();
    const forms::form1::Control *fields[] = { &forms::form1::Edit1, &forms::form1::Edit2, &forms::form1::Edit3 };
    QLineEdit *last = nullptr;
    for (int i = 0; i < 3 && i < texts.size(); ++i) {
        auto *field = owner->findChild<QLineEdit *>(QString::fromUtf8(fields[i]->name));
        if (!field)
            return;
        field->setFocus();
        field->selectAll();
        for (QChar ch : texts[i]) {
            // Qt's key codes for letters are those of the capitals, and for digits their own
            // character codes; the text of the event keeps the character as it is.
            const auto key = Qt::Key(ch.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            // sendEvent delivers at once and does not take ownership, so events on the stack will
            // do, and each character is handled before the next.
            QCoreApplication::sendEvent(field, &press);
            QCoreApplication::sendEvent(field, &release);
        }
        last = field;
    }
    owner->raise();
    owner->activateWindow();
    if (last)
        last->setFocus();
}

void TSolutionWindow::Open()
{
    // Only the first opening chooses a place; later ones leave the window where the user put it.
    if (!m_placed) {
        // The window manager's frame is not known before the window first
        // shows; the owner's, from the same manager, stands for it.
        const QSize frame = size().grownBy(FrameMargins(*parentWidget()));
        // For a window, move sets the corner of the frame, not of the contents, so the size passed
        // on has to include the frame.
        move(BesideWindowOnItsScreen(parentWidget()->frameGeometry(), frame).topLeft());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    if (m_practising)
        m_practice->FocusFirstAnswer();
    else
        Steps->setFocus();
}

// While practising, the solution of the equation being practised: the
// form's own where it drew one, not the main window's.
void TSolutionWindow::copySolution()
{
    // The text in Steps stays the main window's even while the form practises another equation, so
    // that one is written out from the form's own solution.
    const bool own = m_practising && !m_practice->IsFromMainWindow();
    QGuiApplication::clipboard()->setText(own ? QString::fromStdString(lesson::PlainText(m_practice->OwnSolution().Lines()))
                                              : Steps->PlainText());
}

void TSolutionWindow::saveGraph()
{
    LoadQtTranslations();
    // Goes in as the filter chosen at first and comes back as the one the user left chosen.
    QString filter = QString::fromUtf8(window::kPngFiles);
    const QString path = QFileDialog::getSaveFileName(
            this, QString::fromUtf8(window::kSaveTitle),
            QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                    .filePath(QString::fromUtf8(window::kDefaultFileName)),
            QString::fromUtf8(window::kPngFiles) + ";;" + QString::fromUtf8(window::kSvgFiles), &filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The type chosen in the dialog, where the name has no extension of its own.
    QString target = path;
    // "graph" with the SVG filter becomes "graph.svg"; "graph.png" keeps its name whichever filter
    // is chosen.
    if (QFileInfo(path).suffix().isEmpty())
        target += filter == QString::fromUtf8(window::kSvgFiles) ? ".svg" : ".png";
    QString message;
    if (!Graph->SaveTo(target, message))
        QMessageBox::warning(this, QString::fromUtf8(window::kCaption), message);
}

void TSolutionWindow::resizeEvent(QResizeEvent *event)
{
    layOut();
    QWidget::resizeEvent(event);
}

void TSolutionWindow::layOut()
{
    // While the graph is hidden for practice nothing can sound: the line
    // saying why it cannot gives its room to the form.
    const bool soundLine = m_soundUnavailable && !(m_practising && !m_practice->IsChecked());
    // Only the label is hidden during practice; m_soundUnavailable stays set, so the message
    // returns once the answers are checked.
    SoundMessage->setVisible(soundLine);
    const window::Layout layout = window::LaidOut({ width(), height() }, soundLine);
    // The toggle button takes its room out of the steps' rectangle, so it stays in place whichever
    // view is shown.
    const practice_form::StepsSide side = practice_form::SplitSteps(layout.steps);
    Steps->setGeometry(toQt(side.steps));
    PracticeButton->setGeometry(toQt(side.toggle));
    // The same rectangle as Steps: togglePractice shows one of the two at a time.
    if (m_practiceArea)
        m_practiceArea->setGeometry(toQt(side.steps));
    Graph->setGeometry(toQt(layout.graph));
    if (m_graphHidden)
        m_graphHidden->setGeometry(toQt(layout.graph));
    SoundMessage->setGeometry(toQt(layout.soundMessage));
    ListenButton->setGeometry(toQt(layout.listenButton));
    SaveButton->setGeometry(toQt(layout.saveButton));
    CopyButton->setGeometry(toQt(layout.copyButton));
    CloseButton->setGeometry(toQt(layout.closeButton));
}
