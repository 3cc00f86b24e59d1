// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The modal windows on native Wayland, where Qt draws the title bars itself
// and gives every window a minimize button. Its click is the window-state
// request made here, as the title bar makes it; the compositor is weston.
// Minimizing must close the window as its close box would: else it is gone
// for good and the program stays blocked.
#include "ui/application.h"
#include "ui/report_error.h"
#include "ui/unit2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>

class WaylandModalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void minimizingClosesAsTheCloseBox_data();
    void minimizingClosesAsTheCloseBox();

private:
    // Opens the window the row names and returns once it is closed again;
    // the statement dialog's result goes to dialogResult.
    void open();
    // While open() runs: once the modal window is exposed, act on it. If it
    // is still open `patience` milliseconds later, it is closed with its OK
    // button and stayedOpen is set.
    void whileModal(const std::function<void(QWidget *)> &act, int patience);

    std::unique_ptr<TAboutBox> aboutBox;
    int dialogResult = -1;
    bool stayedOpen = false;
};

void WaylandModalTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith("wayland"),
             qPrintable(QGuiApplication::platformName()));
}

void WaylandModalTest::init()
{
    aboutBox = std::make_unique<TAboutBox>();
    dialogResult = -1;
    stayedOpen = false;
}

void WaylandModalTest::cleanup()
{
    aboutBox.reset();
}

void WaylandModalTest::open()
{
    QFETCH(QString, window);
    if (window == "error box")
        ReportError(std::runtime_error("Неверное число."));
    else
        dialogResult = aboutBox->ShowModal();
}

void WaylandModalTest::whileModal(const std::function<void(QWidget *)> &act, int patience)
{
    QWidget *acted = nullptr;
    QElapsedTimer sinceAct;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (!acted) {
            acted = modal;
            sinceAct.start();
            act(modal);
        } else if (modal == acted && sinceAct.elapsed() > patience) {
            stayedOpen = true;
            for (QPushButton *button : modal->findChildren<QPushButton *>())
                if (button->isDefault())
                    button->click();
        }
    });
    poll.start();
    open();
    poll.stop();
    QVERIFY2(acted, "no modal window was shown");
}

void WaylandModalTest::minimizingClosesAsTheCloseBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("error box") << "error box";
    QTest::newRow("statement dialog") << "statement dialog";
}

void WaylandModalTest::minimizingClosesAsTheCloseBox()
{
    QFETCH(QString, window);
    whileModal([](QWidget *modal) { modal->windowHandle()->setWindowState(Qt::WindowMinimized); },
               3000);
    QVERIFY2(!stayedOpen, "the minimized window stayed open, blocking the program");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (window == "statement dialog")
        QCOMPARE(dialogResult, TAboutBox::mrCancel); // as from the close box

    // Shown again, it is shown as a window, not minimized (the state the
    // title bar sets is the native window's; the widget never hears of it).
    Qt::WindowStates shownAs = Qt::WindowMinimized;
    whileModal([&](QWidget *modal) { shownAs = modal->windowHandle()->windowStates(); }, 300);
    QVERIFY(stayedOpen); // closed by its OK button
    QCOMPARE(shownAs, Qt::WindowNoState);
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    WaylandModalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_modal_test.moc"
