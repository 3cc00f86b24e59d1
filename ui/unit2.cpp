// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/unit2.h"

#include "ui/jpeg_picture.h"
#include "ui/modal_dialog.h"
#include "ui/on_screen.h"
#include "ui/report_error.h"

#include "forms/about_box.h"
#include "forms/geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

QImage statementPicture(const char *resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeJpeg(file.readAll());
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint)
{
    namespace about_box = forms::about_box;
    setWindowTitle(QString::fromUtf8(about_box::kCaption));
    setFont(ProgramFont(forms::form1::kFontPixels));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(about_box::kClientWidth, about_box::kClientHeight);
    setSizeGripEnabled(false);

    Panel1 = new TPanel(this);
    Panel1->setGeometry(DesignedRect(about_box::Panel1));
    ProductName = new TLabel(QString::fromUtf8(about_box::ProductName.caption), Panel1);
    ProductName->setFont(ProgramFont(about_box::kProductNamePixels, true));
    ProductName->move(about_box::ProductName.rect.x, about_box::ProductName.rect.y);
    Version = new TLabel(QString::fromUtf8(about_box::Version.caption), Panel1);
    Version->move(about_box::Version.rect.x, about_box::Version.rect.y);
    OKButton = new QPushButton(QString::fromUtf8(about_box::OKButton.caption), this);
    OKButton->setGeometry(DesignedRect(about_box::OKButton));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    // The designed picture, and the same statement drawn twice as large for
    // scaled screens.
    Image1 = new TImage(statementPicture(":/statement/statement.jpg"), Panel1,
                        statementPicture(":/statement/statement@2x.jpg"));
    Image1->setGeometry(DesignedRect(about_box::Image1));
    // The statement is a picture: screen readers get its words, on opening
    // (the dialog's description) and in its place.
    Image1->setAccessibleName(about_box::kSpokenStatement);
    setAccessibleDescription(about_box::kSpokenStatement);

    setObjectName("AboutBox");
    Panel1->setObjectName("Panel1");
    ProductName->setObjectName("ProductName");
    Version->setObjectName("Version");
    OKButton->setObjectName("OKButton");
    Image1->setObjectName("Image1");
}

int TAboutBox::ShowModal()
{
    // Already open: a second modal loop on the same dialog would tangle both.
    if (isVisible())
        return 0;
    if (!m_lastClientArea.isValid()) {
        centreOnScreen(QApplication::activeWindow());
    } else {
        // Placed again by its client area, which X11 window managers all
        // read alike; given as the frame's place, icewm would take it for
        // the client's and show the dialog a title bar lower each time.
        // Kept on the screen, which may have changed since.
        setGeometry(clientAreaKeptOnScreen());
    }
    OKButton->setFocus();
    return ExecApplicationModal(*this);
}

// The outer size is the client area plus the frame the window manager draws,
// known from the window that opens the dialog; the screen is that window's
// (forms::CentredOnScreen).
void TAboutBox::centreOnScreen(QWidget *activeWindow)
{
    QMargins frame;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (activeWindow) {
        frame = FrameMargins(*activeWindow);
        screen = activeWindow->screen();
    }
    const QSize outer = size().grownBy(frame);
    const QRect area = screen ? screen->geometry() : QRect(0, 0, outer.width(), outer.height());
    const forms::Rect place = forms::CentredOnScreen({ outer.width(), outer.height() },
                                                     { area.x(), area.y(), area.width(), area.height() });
    move(place.x, place.y);
}

QRect TAboutBox::clientAreaKeptOnScreen() const
{
    const QMargins frame = FrameMargins(*this);
    return KeptOnItsScreen(m_lastClientArea.marginsAdded(frame)).marginsRemoved(frame);
}

void TAboutBox::done(int result)
{
    RunGuarded([&] {
        m_lastClientArea = clientAreaOnScreen();
        QDialog::done(result);
    });
}

// Where the client area stands, asked of the X server itself: under some
// window managers (icewm nests its frames) Qt's idea of a top-level
// window's place is off by part of the frame. Elsewhere Qt's own geometry.
QRect TAboutBox::clientAreaOnScreen() const
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !windowHandle())
        return geometry();
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_translate_coordinates(connection, xcb_window_t(winId()), root, 0, 0);
    xcb_translate_coordinates_reply_t *reply
            = xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (!reply)
        return geometry();
    const qreal ratio = windowHandle()->devicePixelRatio();
    const QPoint topLeft(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
    std::free(reply);
    return QRect(topLeft, size());
}

void TAboutBox::closeEvent(QCloseEvent *event)
{
    RunGuarded([&] {
        // The close box and Alt+F4 give Cancel; the dialog is only hidden.
        event->ignore();
        done(mrCancel);
    });
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    RunGuarded([&] {
        // No cancel button: Esc does nothing.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    });
}
