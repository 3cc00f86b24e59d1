// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/controls.h"

#include "ui/report_error.h"

#include "forms/geometry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

QRect DesignedRect(const forms::form1::Control &control)
{
    return QRect(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
}

QStringList ProgramFontFamilies()
{
    return { "MS Sans Serif", "Liberation Sans", "DejaVu Sans" };
}

QStringList InstalledProgramFontFamilies()
{
    // For a first family that is not installed, Qt has fontconfig sort every
    // installed font by likeness (once per style and script) before it goes
    // on to the next family of the list, which it then takes anyway. Leaving
    // out the families this machine lacks gives the same font without those
    // sorts, about a millisecond of start-up.
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString &family : ProgramFontFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive))
            families << family;
    }
    return families.isEmpty() ? ProgramFontFamilies() : families;
}

QFont ProgramFont(int pixelSize, bool bold)
{
    static const QStringList families = InstalledProgramFontFamilies();
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QList<QImage> ProgramIconImages()
{
    // Window managers are sent every size at every showing: up to twice the
    // designed 32 pixels is enough for a screen scaled to 200 %. The format
    // is named: "MAINICON" has no suffix, and guessing it would load every
    // image plugin to ask each.
    QList<QImage> images;
    for (const char *file : { ":/icon/MAINICON", ":/icon/quadratic-16.png", ":/icon/quadratic-48.png",
                              ":/icon/quadratic-64.png" }) {
        QImageReader reader(file, "png");
        images.append(reader.read());
    }
    return images;
}

QIcon ProgramIcon(const QList<QImage> &images)
{
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

namespace {

double relativeLuminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
            + 0.0722 * linear(rgb.blueF());
}

QColor blend(const QColor &from, const QColor &to, int step, int steps)
{
    auto channel = [&](int a, int b) { return a + ((b - a) * step + steps / 2) / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableGrey(const QColor &grey, const QColor &text, const QColor &background)
{
    constexpr double readable = 4.5;
    const QColor from = grey.toRgb(), to = text.toRgb();
    // In whole steps of the colour channels, so that the colour drawn is
    // the one measured.
    constexpr int steps = 255;
    for (int step = 0; step <= steps; ++step) {
        const QColor candidate = blend(from, to, step, steps);
        if (ContrastRatio(candidate, background) >= readable)
            return candidate;
    }
    return to;
}

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // Typed characters arrive as key events, so the key filter sees them all.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    followPalette();
}

// From the palette the desktop gives fields, never from the field's own,
// which holds the colours set here before.
void TEdit::followPalette()
{
    QPalette colours = QApplication::palette(this);
    for (QPalette::ColorGroup group : { QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
    }
    colours.setColor(QPalette::Disabled, QPalette::Text,
                     ReadableGrey(colours.color(QPalette::Disabled, QPalette::Text),
                                  colours.color(QPalette::Active, QPalette::Text),
                                  colours.color(QPalette::Disabled, QPalette::Base)));
    m_followingPalette = true;
    setPalette(colours);
    m_followingPalette = false;
}

void TEdit::changeEvent(QEvent *event)
{
    RunGuarded([&] {
        QLineEdit::changeEvent(event);
        const bool paletteChanged = event->type() == QEvent::PaletteChange
                || event->type() == QEvent::ApplicationPaletteChange;
        if (paletteChanged && !m_followingPalette)
            followPalette();
    });
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    RunGuarded([&] {
        QLineEdit::focusInEvent(event);
        switch (event->reason()) {
        case Qt::MouseFocusReason: // the click places the cursor
        case Qt::ActiveWindowFocusReason: // the window came back: keep what was there
        case Qt::PopupFocusReason: // the context menu closed
            break;
        default:
            selectAll();
        }
    });
}

TResultEdit::TResultEdit(QWidget *parent) : TEdit(parent)
{
    setEnabled(false);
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
    setVisible(!caption.trimmed().isEmpty());
}

void TLabel::changeEvent(QEvent *event)
{
    RunGuarded([&] {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            adjustSize();
    });
}

bool TGroupBox::event(QEvent *event)
{
    return RunGuarded([&] {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (key && !isCheckable())
            return QWidget::event(event); // ignored, so it goes on to the parent
        return QGroupBox::event(event);
    });
}

// The title is set here, not through QGroupBox's constructor: with a screen
// reader running, setting it can make Qt create and keep the box's
// accessible interface, which must be made for this class and not for the
// plain group box the object still is inside its bases' constructors.
TSolutionBox::TSolutionBox(const QString &title, QWidget *parent) : TGroupBox(parent)
{
    setTitle(title);
}

TBitBtn::TBitBtn(TBitBtnKind kind, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent), m_kind(kind)
{
    setIconSize(QSize(18, 18));
}

void TBitBtn::paintEvent(QPaintEvent *event)
{
    RunGuarded([&] {
        if (!m_glyphSet) {
            m_glyphSet = true;
            setIcon(Glyph(m_kind));
        }
        QPushButton::paintEvent(event);
    });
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

TPanel::TPanel(QWidget *parent) : QWidget(parent) { }

void TPanel::paintEvent(QPaintEvent *)
{
    RunGuarded([&] {
        QPainter painter(this);
        const QPalette &colours = palette();
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        auto bevel = [&painter](QRect box, const QColor &topLeft, const QColor &bottomRight) {
            painter.setPen(topLeft);
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
        };
        bevel(outer, colours.color(QPalette::Dark), colours.color(QPalette::Light)); // lowered
        bevel(inner, colours.color(QPalette::Light), colours.color(QPalette::Dark)); // raised
    });
}

TImage::TImage(const QImage &picture, QWidget *parent, const QImage &largerPicture)
    : QWidget(parent), m_picture(picture), m_largerPicture(largerPicture)
{ }

const QImage &TImage::SourceAt(qreal devicePixelRatio) const
{
    return devicePixelRatio > 1 && !m_largerPicture.isNull() ? m_largerPicture : m_picture;
}

QSize TImage::ProportionalSize(QSize picture, QSize area)
{
    const forms::Size shown = forms::ProportionalSize({ picture.width(), picture.height() },
                                                      { area.width(), area.height() });
    return QSize(shown.width, shown.height);
}

QImage TImage::ShownPicture(QSize area, qreal devicePixelRatio) const
{
    if (m_picture.isNull())
        return QImage();
    const QSize shown = ProportionalSize(m_picture.size(), area);
    // Scaled in device pixels, so that it stays sharp on a scaled screen.
    QImage scaled = SourceAt(devicePixelRatio)
                            .scaled((QSizeF(shown) * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

void TImage::paintEvent(QPaintEvent *)
{
    RunGuarded([&] {
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), ShownPicture(size(), devicePixelRatioF()));
    });
}
