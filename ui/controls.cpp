#include "ui/controls.h"

#include <QFocusEvent>
#include <QPalette>

QFont ProgramFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({ "MS Sans Serif", "Liberation Sans", "DejaVu Sans" });
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QIcon ProgramIcon()
{
    QIcon icon(":/icon/MAINICON");
    for (int size : { 16, 48, 64, 128, 256 })
        icon.addFile(QString(":/icon/quadratic-%1.png").arg(size));
    return icon;
}

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // Typed characters arrive as key events, so the key filter sees them all.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QPalette colours = palette();
    for (QPalette::ColorGroup group : { QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason: // the click places the cursor
    case Qt::ActiveWindowFocusReason: // the window came back: keep what was there
    case Qt::PopupFocusReason: // the context menu closed
        break;
    default:
        selectAll();
    }
}

TLabel::TLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    SetCaption(caption);
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}

TBitBtn::TBitBtn(TBitBtnKind kind, const QString &caption, QWidget *parent)
    : QPushButton(Glyph(kind), caption, parent)
{
    setIconSize(QSize(18, 18));
}

QIcon TBitBtn::Glyph(TBitBtnKind kind)
{
    const char *name = "";
    switch (kind) {
    case TBitBtnKind::bkClose:
        name = "exit";
        break;
    case TBitBtnKind::bkOK:
        name = "compute";
        break;
    case TBitBtnKind::bkHelp:
        name = "statement";
        break;
    case TBitBtnKind::bkRetry:
        name = "clear";
        break;
    }
    QIcon glyph;
    for (int size : { 18, 27, 36, 54 })
        glyph.addFile(QString(":/glyphs/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return glyph;
}
