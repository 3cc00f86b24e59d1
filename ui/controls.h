#pragma once

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The program's font: "MS Sans Serif" where it exists, else a sans with the
// same metrics and Cyrillic.
QFont ProgramFont(int pixelSize, bool bold = false);

// "MAINICON" with its larger drawings, for sharp title bars and task bars.
QIcon ProgramIcon();

// A single-line field. Focused other than by a mouse click it selects its
// whole text, so that typing replaces it; without the focus it shows no
// selection.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A label that sizes itself to its text.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(const QString &caption, QWidget *parent);
    void SetCaption(const QString &caption);
};

enum class TBitBtnKind { bkClose, bkOK, bkHelp, bkRetry };

// A push button with the glyph of its kind left of the caption; "&" marks the
// access key.
class TBitBtn : public QPushButton
{
    Q_OBJECT

public:
    TBitBtn(TBitBtnKind kind, const QString &caption, QWidget *parent);
    static QIcon Glyph(TBitBtnKind kind);
};
