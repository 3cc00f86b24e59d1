// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form1.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

// A designed control's place (forms/form1.h, forms/about_box.h) in its
// parent, at 100 %.
QRect DesignedRect(const forms::form1::Control &control);

// The program's font: "MS Sans Serif" where it exists, else a sans with the
// same metrics and Cyrillic.
QFont ProgramFont(int pixelSize, bool bold = false);

// The families the program's font is looked for in, in order of preference.
QStringList ProgramFontFamilies();

// Those of them this machine has (all of them when it has none, so that Qt
// still finds its own substitute); read once, by the first ProgramFont.
QStringList InstalledProgramFontFamilies();

// The drawings of "MAINICON" and its larger sizes, decoded. Safe on any
// thread, also before the application object exists.
QList<QImage> ProgramIconImages();

// "MAINICON" with its larger drawings, for sharp title bars and task bars.
QIcon ProgramIcon(const QList<QImage> &images);

// The contrast of two colours as WCAG reckons it, from 1 (the same
// luminance) to 21 (black on white):
//   #6D6D6D on #F0F0F0 -> 4.54   (Windows' grey text on its button face)
double ContrastRatio(const QColor &a, const QColor &b);

// The theme's grey for disabled text, darkened (or, on a dark background,
// lightened) toward the normal text colour just enough to read at 4.5 : 1
// on the background, as Windows' own grey text does; unchanged when it
// already does. The normal text colour itself when even it does not.
QColor ReadableGrey(const QColor &grey, const QColor &text, const QColor &background);

// A single-line field. Focused other than by a mouse click it selects its
// whole text, so that typing replaces it; without the focus it shows no
// selection. Disabled, it shows its text greyed yet readable (ReadableGrey),
// under whatever palette the desktop gives.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followPalette();
    bool m_followingPalette = false;
};

// A field only the program writes (the discriminant): disabled, so not in
// the Tab order and not editable, and offered to assistive tools as text
// they may read but not write (see accessibility.cpp).
class TResultEdit : public TEdit
{
    Q_OBJECT

public:
    explicit TResultEdit(QWidget *parent);
};

// A label that sizes itself to its text. A blank caption shows nothing, so
// the label is hidden then: screen readers would otherwise read it as its
// group box's title.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(const QString &caption, QWidget *parent);
    void SetCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
};

// A group box that is a frame with a title and nothing more: keys its
// controls leave alone go on to the window. Qt's own group box keeps every
// key the platform theme lists as pressing buttons, even when it has no
// check box to press; GNOME's and GTK's themes list Return and Enter, so
// under them Enter typed in a field would never reach the window.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TGroupBox(QWidget *parent) : QGroupBox(parent) { }
    TGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent) { }

protected:
    bool event(QEvent *event) override;
};

// The group box of the results, which screen readers hear as a
// notification after each computation (see Announce).
class TSolutionBox : public TGroupBox
{
    Q_OBJECT

public:
    TSolutionBox(const QString &title, QWidget *parent);
};

enum class TBitBtnKind { bkClose, bkOK, bkHelp, bkRetry };

// A push button with the glyph of its kind left of the caption; "&" marks the
// access key. The glyph's pictures are decoded when the button is first
// drawn, not before the window can show.
class TBitBtn : public QPushButton
{
    Q_OBJECT

public:
    TBitBtn(TBitBtnKind kind, const QString &caption, QWidget *parent);
    static QIcon Glyph(TBitBtnKind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBitBtnKind m_kind;
    bool m_glyphSet = false;
};

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class TPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A picture drawn at the top-left corner of its area, scaled down keeping its
// proportions when it does not fit, with a smooth filter; the rest of the
// area shows the parent's colour. A null picture leaves the area empty.
// On a scaled screen a larger drawing of the same picture, when there is
// one, is scaled down instead of the picture being blown up.
class TImage : public QWidget
{
    Q_OBJECT

public:
    TImage(const QImage &picture, QWidget *parent, const QImage &largerPicture = QImage());
    const QImage &Picture() const { return m_picture; }

    // What is drawn from at a device pixel ratio: the picture at 1, the
    // larger drawing above 1 when there is one.
    const QImage &SourceAt(qreal devicePixelRatio) const;

    // The size the picture is drawn at in an area:
    //   266 × 128 in 217 × 105 -> 217 × 104   (width first, then the height
    //   by the aspect, cut to a whole number; the other way round for a
    //   picture higher than wide, or when the first try does not fit)
    static QSize ProportionalSize(QSize picture, QSize area);

    // The picture as drawn in an area (in logical pixels) at a device pixel
    // ratio: from SourceAt(ratio), scaled smoothly to the proportional size
    // in device pixels. The Windows program's tests hold theirs against it.
    QImage ShownPicture(QSize area, qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QImage m_largerPicture;
};
