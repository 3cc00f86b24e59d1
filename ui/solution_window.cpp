// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/solution_window.h"

#include "ui/controls.h"
#include "ui/on_screen.h"
#include "ui/report_error.h"

#include "forms/form1.h"
#include "forms/solution_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>

namespace window = forms::solution_window;

namespace {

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
        if (!m_shownStarts.isEmpty()) {
            m_shown += u'\n';
            m_spoken += u'\n';
        }
        m_shownStarts.append(int(m_shown.size()));
        m_spokenStarts.append(int(m_spoken.size()));
        m_shown += QString::fromStdString(lesson::WrappedBetweenTerms(line.text));
        m_spoken += QString::fromStdString(line.spoken);
    }
    m_plain = QString::fromStdString(lesson::PlainText(lines));
    setPlainText(m_shown);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextBlock block = document()->firstBlock();
    for (const lesson::Line &line : lines) {
        if (line.title) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(heading);
        }
        block = block.next();
    }
}

int TStepsView::carried(int offset, const QList<int> &fromStarts, const QList<int> &toStarts,
                        int fromLength, int toLength)
{
    if (fromStarts.isEmpty())
        return 0;
    offset = std::clamp(offset, 0, fromLength);
    const auto next = std::upper_bound(fromStarts.begin(), fromStarts.end(), offset);
    const auto line = std::distance(fromStarts.begin(), next) - 1;
    const int fromStart = fromStarts[line];
    const bool last = line + 1 == fromStarts.size();
    const int fromEnd = last ? fromLength : fromStarts[line + 1] - 1;
    const int toStart = toStarts[line];
    const int toEnd = last ? toLength : toStarts[line + 1] - 1;
    if (fromEnd == fromStart)
        return toStart;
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

TSolutionWindow::TSolutionWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName("SolutionWindow");
    setWindowTitle(QString::fromUtf8(window::kCaption));
    setFont(ProgramFont(forms::form1::kFontPixels));
    setMinimumSize(window::kSmallestClientSize.width, window::kSmallestClientSize.height);
    resize(window::kClientSize.width, window::kClientSize.height);

    Steps = new TStepsView(this);
    Steps->setObjectName("Steps");
    QFont stepsFont = ProgramFont(window::kFontPixels);
    QStringList families;
    for (const char *family : window::kStepsFontFamilies)
        families << QString::fromUtf8(family);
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
    setTabOrder(Steps, Graph);
    setTabOrder(Graph, ListenButton);
    setTabOrder(ListenButton, SaveButton);
    setTabOrder(SaveButton, CopyButton);
    setTabOrder(CopyButton, CloseButton);

    connect(ListenButton, &QPushButton::clicked, this, Guarded([this] { Graph->ToggleListening(); }));
    connect(Graph, &TGraphView::soundUnavailable, this, [this](const QString &message) {
        SoundMessage->setText(message);
        SoundMessage->show();
        layOut();
    });
    connect(Graph, &TGraphView::soundAvailable, this, [this] {
        if (SoundMessage->isHidden())
            return;
        SoundMessage->hide();
        layOut();
    });
    connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { saveGraph(); }));
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { copySolution(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    auto *closeByEscape = new QAction(this);
    closeByEscape->setShortcut(Qt::Key_Escape);
    connect(closeByEscape, &QAction::triggered, this, [this] { close(); });
    addAction(closeByEscape);
}

void TSolutionWindow::ShowSolution(lesson::LastSolution &solution)
{
    Steps->SetLines(solution.Lines());
    Graph->SetPlan(lesson::graph::PlanOf(solution.GraphFacts()));
}

void TSolutionWindow::Open()
{
    if (!m_placed) {
        // The window manager's frame is not known before the window first
        // shows; the owner's, from the same manager, stands for it.
        const QSize frame = size().grownBy(FrameMargins(*parentWidget()));
        move(BesideWindowOnItsScreen(parentWidget()->frameGeometry(), frame).topLeft());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    Steps->setFocus();
}

void TSolutionWindow::copySolution()
{
    QGuiApplication::clipboard()->setText(Steps->PlainText());
}

void TSolutionWindow::saveGraph()
{
    QString filter = QString::fromUtf8(window::kPngFiles);
    const QString path = QFileDialog::getSaveFileName(
            this, QString::fromUtf8(window::kSaveTitle),
            QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                    .filePath(QString::fromUtf8(window::kDefaultFileName)),
            QString::fromUtf8(window::kPngFiles) + ";;" + QString::fromUtf8(window::kSvgFiles), &filter);
    if (path.isEmpty())
        return;
    // The type chosen in the dialog, where the name has no extension of its own.
    QString target = path;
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
    const window::Layout layout = window::LaidOut({ width(), height() }, !SoundMessage->isHidden());
    Steps->setGeometry(toQt(layout.steps));
    Graph->setGeometry(toQt(layout.graph));
    SoundMessage->setGeometry(toQt(layout.soundMessage));
    ListenButton->setGeometry(toQt(layout.listenButton));
    SaveButton->setGeometry(toQt(layout.saveButton));
    CopyButton->setGeometry(toQt(layout.copyButton));
    CloseButton->setGeometry(toQt(layout.closeButton));
}
