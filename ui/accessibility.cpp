// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include "ui/solution_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextCursor>

#include <algorithm>

namespace {

// A group box that speaks: named by its title, as Qt names a group box.
class AccessibleNotification : public QAccessibleWidget
{
public:
    explicit AccessibleNotification(QGroupBox *box)
        : QAccessibleWidget(box, QAccessible::Notification)
    { }

    QString text(QAccessible::Text kind) const override
    {
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty())
            result = static_cast<QGroupBox *>(widget())->title();
        return result;
    }
};

// A text assistive tools may read, but not write: no editable-text
// interface, so a screen reader or any other client on the accessibility
// bus cannot put a text of its own in it.
class AccessibleReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleReadOnlyText(QWidget *widget) : QAccessibleWidget(widget, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.readOnly = true;
        return result;
    }
};

// A field read as Qt offers a line edit to screen readers, but read-only.
class AccessibleReadOnlyField : public AccessibleReadOnlyText
{
public:
    explicit AccessibleReadOnlyField(QLineEdit *field) : AccessibleReadOnlyText(field) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(kind);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int) override { }
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
};

// The steps of «Решение и график» as screen readers read them: the spoken
// lines in the shown lines' places, the caret where the shown caret is
// (TStepsView carries offsets between the two). Read-only: nothing to write.
class AccessibleSteps : public AccessibleReadOnlyText
{
public:
    explicit AccessibleSteps(TStepsView *steps) : AccessibleReadOnlyText(steps) { }

    QAccessible::State state() const override
    {
        QAccessible::State result = AccessibleReadOnlyText::state();
        result.multiLine = true;
        result.selectableText = true;
        return result;
    }

    QString text(int startOffset, int endOffset) const override
    {
        return steps()->SpokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(steps()->SpokenText().size()); }

    // A line is a line of the lesson, up to and with its line feed (Qt's
    // own helper would take a line as the text between two places where
    // it may wrap); a paragraph is the same.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (!byLine(boundary))
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineAt(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (!byLine(boundary))
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        int start = 0, end = 0;
        lineAt(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return lineAt(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (!byLine(boundary))
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        int start = 0, end = 0;
        lineAt(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return lineAt(end, startOffset, endOffset);
    }

    int cursorPosition() const override { return steps()->SpokenOffset(steps()->textCursor().position()); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = steps()->textCursor();
        cursor.setPosition(steps()->ShownOffset(position));
        steps()->setTextCursor(cursor);
    }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = steps()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *startOffset = steps()->SpokenOffset(cursor.selectionStart());
            *endOffset = steps()->SpokenOffset(cursor.selectionEnd());
        }
    }
    int selectionCount() const override { return steps()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = steps()->textCursor();
        cursor.clearSelection();
        steps()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = steps()->textCursor();
        cursor.setPosition(steps()->ShownOffset(startOffset));
        cursor.setPosition(steps()->ShownOffset(endOffset), QTextCursor::KeepAnchor);
        steps()->setTextCursor(cursor);
    }
    // The shown character's place stands for the spoken one's: a
    // magnifier follows the line being read.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor = steps()->textCursor();
        cursor.setPosition(steps()->ShownOffset(offset));
        const QRect rect = steps()->cursorRect(cursor);
        return QRect(steps()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = steps()->viewport()->mapFromGlobal(point);
        return steps()->SpokenOffset(steps()->cursorForPosition(local).position());
    }
    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor = steps()->textCursor();
        cursor.setPosition(steps()->ShownOffset(startIndex));
        steps()->setTextCursor(cursor);
        steps()->ensureCursorVisible();
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        // One run without attributes over the whole text: Orca speaks a
        // line run by run, and empty runs would cost it the line's last character.
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    TStepsView *steps() const { return static_cast<TStepsView *>(widget()); }

    static bool byLine(QAccessible::TextBoundaryType boundary)
    {
        return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    }

    QString lineAt(int offset, int *startOffset, int *endOffset) const
    {
        const QString &text = steps()->SpokenText();
        offset = std::clamp(offset, 0, int(text.size()));
        const int start = offset == 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1;
        const qsizetype feed = text.indexOf(u'\n', offset);
        const int end = feed < 0 ? int(text.size()) : int(feed) + 1;
        *startOffset = start;
        *endOffset = end;
        return text.mid(start, end - start);
    }
};

QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"TForm1")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"TSolutionBox")
        return new AccessibleNotification(static_cast<QGroupBox *>(widget));
    if (className == u"TResultEdit")
        return new AccessibleReadOnlyField(static_cast<QLineEdit *>(widget));
    if (className == u"TStepsView")
        return new AccessibleSteps(static_cast<TStepsView *>(widget));
    if (className == u"TImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibilityFactory()
{
    static const bool installed = (QAccessible::installFactory(programInterface), true);
    (void)installed;
}

// Screen readers pass over a changed description of a control that does
// not have the focus; a notification shown anew is spoken, description
// included.
void Announce(QWidget *notification, const QString &text)
{
    notification->setAccessibleDescription(text);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
