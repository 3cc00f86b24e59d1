// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/application.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/report_error.h"
#include "ui/startup_marks.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "cli/message.h"
#include "cli/posix_locale.h"

#include "forms/form1.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QList>
#include <QLocale>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Qt ends the program with abort() when its platform plugin finds no
// display, after advice ("Reinstalling the application may fix this
// problem") that is wrong for the usual cause. While the application
// object connects, Qt's messages are held back: on success they go out as
// usual; on that fatal error the user gets one line that names the cause,
// and the exit status 1.
class NoDisplayGuard
{
public:
    NoDisplayGuard() { s_previous = qInstallMessageHandler(hold); }
    ~NoDisplayGuard()
    {
        qInstallMessageHandler(s_previous);
        for (const Held &message : std::as_const(s_held)) {
            const QMessageLogContext context(message.file, message.line, message.function,
                                             message.category);
            s_previous(message.type, context, message.text);
        }
        s_held.clear();
    }
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;

private:
    // The context's strings are Qt's and the program's literals.
    struct Held
    {
        QtMsgType type;
        const char *file;
        int line;
        const char *function;
        const char *category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            std::fputs(cli::NoDisplayMessage(cli::MessagesLanguage()).c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        s_held.append({ type, context.file, context.line, context.function, context.category, text });
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QList<Held> s_held;
};

// While the application object connects to the display, a second thread
// does what needs no display: fontconfig reads its configuration and caches
// (which the first control with a font would otherwise wait for), and the
// icon's drawings are decoded. It runs at the lowest priority, so that it
// takes only the time the connecting thread and the X server leave idle;
// and it is a head start, never a wait: if it has not finished when the
// icon is wanted (on a machine busy with other work), the main thread
// decodes the icon itself and fontconfig is started by whoever needs it
// first (it is safe to start from two threads at once).
class HeadStart
{
public:
    HeadStart() : m_thread([this] { run(); }) { }
    ~HeadStart() { m_thread.join(); }
    HeadStart(const HeadStart &) = delete;
    HeadStart &operator=(const HeadStart &) = delete;

    QList<QImage> IconImages() const
    {
        if (m_done.load(std::memory_order_acquire))
            return m_iconImages;
        return ProgramIconImages();
    }

private:
    void run()
    {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        FcInit();
        m_iconImages = ProgramIconImages();
        m_done.store(true, std::memory_order_release);
    }

    std::atomic<bool> m_done { false };
    QList<QImage> m_iconImages;
    std::thread m_thread; // last: it starts once the rest is made
};

// Qt reads every installed font into its font database before the first
// control with text is made, work that grows with the fonts the machine
// has (2 ms with a desktop's 400). The first control also starts the
// accessibility bridge, which waits for the session bus to answer: about as
// long. This thread reads the fonts while the main thread starts the bridge
// (FontDatabaseWhileBridgeStarts), at the normal priority, since the main
// thread needs the database next and waits for it if the thread has not
// finished. Both are what the first control would have made; they are
// only made a moment earlier, side by side.
class FontDatabaseReader
{
public:
    FontDatabaseReader() : m_thread([] { readFontDatabase(); }) { }
    ~FontDatabaseReader() { m_thread.join(); }
    FontDatabaseReader(const FontDatabaseReader &) = delete;
    FontDatabaseReader &operator=(const FontDatabaseReader &) = delete;

private:
    // Whatever goes wrong here, the main thread reads the fonts itself.
    static void readFontDatabase() noexcept
    {
        try {
            QFontDatabase::families();
        } catch (...) {
        }
    }

    std::thread m_thread;
};

// Qt makes a line edit's text layout before the edit takes its parent's
// font, and lays out its empty text in the application's font: with a
// desktop's default font that is a font engine and a fontconfig sort of
// every installed font for its fallbacks, for a font the window never
// draws with. While the main window's controls are made, the application's
// font is the window's own; the desktop's is given back before anything
// else opens, so that message boxes and dialogs keep it.
class ApplicationFontWhileMade
{
public:
    explicit ApplicationFontWhileMade(const QFont &font) : m_desktopFont(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ApplicationFontWhileMade() { QApplication::setFont(m_desktopFont); }
    ApplicationFontWhileMade(const ApplicationFontWhileMade &) = delete;
    ApplicationFontWhileMade &operator=(const ApplicationFontWhileMade &) = delete;

private:
    QFont m_desktopFont;
};

void FontDatabaseWhileBridgeStarts()
{
    FontDatabaseReader reader;
    QAccessible::isActive();
    StartupMark("accessibility bridge");
}

// The program ends when its main window closes; another X client may
// destroy that window outright (xdotool windowclose, a session tool), and
// Qt does not take that for a close: the program would run on with no
// window. Told so by the X server, it ends as after Exit.
class EndsWithDestroyedWindow : public QAbstractNativeEventFilter
{
public:
    explicit EndsWithDestroyedWindow(WId window) : m_window(xcb_window_t(window)) { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == m_window)
            QCoreApplication::exit(0);
        return false;
    }

private:
    xcb_window_t m_window;
};

} // namespace

QString DecimalPointOf(const QString &localeName)
{
    // An unset or unknown name, "C" and "POSIX" among them, is the C locale.
    return QLocale(localeName).decimalPoint();
}

QString UserDecimalPoint()
{
    return DecimalPointOf(QString::fromLocal8Bit(cli::posix::NumericLocaleName()));
}

void ReadLocaleSettings()
{
    solver::SetDecimalSeparator(UserDecimalPoint().toStdString());
}

TApplication::TApplication(int &argc, char **argv,
                           const std::function<QList<QImage>()> &iconImages)
    : QApplication(argc, argv)
{
    StartupMark("QApplication");
    InstallAccessibilityFactory();
    // No display name: Qt would append it to every window caption. The
    // error box's title is read from the program file when a box first needs it.
    setWindowIcon(ProgramIcon(iconImages()));
    StartupMark("window icon");
    // Lets the desktop match the windows to the menu entry and its icon.
    setDesktopFileName("edu.quadratic.Quadratic");
}

bool TApplication::event(QEvent *event)
{
    return RunGuarded([&] {
        if (event->type() == QEvent::LocaleChange)
            ReadLocaleSettings();
        return QApplication::event(event);
    });
}

int RunProgram(const char *programPath)
{
    // The second threads allocate from the main thread's heap: an arena of
    // their own would keep, half used, pages the main heap then leaves free.
    mallopt(M_ARENA_MAX, 1);
    solver::SetArithmeticEnvironment();
    ReadLocaleSettings();
    // The program reads no command line: Qt sees the program's path alone.
    static int argc = 1;
    static char *argv[] = { const_cast<char *>(programPath), nullptr };
    // Under GNOME's and Xfce's settings Qt's platform theme starts GTK, whose
    // own accessibility bridge would put the program on the accessibility
    // bus a second time, as an application with no windows. Only GTK's
    // bridge reads this; Qt's, which serves every window, stays.
    qputenv("NO_AT_BRIDGE", "1");
    HeadStart headStart;
    auto iconImages = [&headStart] {
        QList<QImage> images = headStart.IconImages();
        StartupMark("icon decoded");
        return images;
    };
    auto noDisplayGuard = std::make_unique<NoDisplayGuard>();
    TApplication application(argc, argv, iconImages);
    noDisplayGuard.reset();
    FontDatabaseWhileBridgeStarts();
    auto windowFont = std::make_unique<ApplicationFontWhileMade>(ProgramFont(forms::form1::kFontPixels));
    TForm1 Form1;
    windowFont.reset();
    StartupMark("main window");
    // Made on the first press of Statement: its controls, its bold font and
    // its picture need not hold up the main window.
    std::unique_ptr<TAboutBox> AboutBox;
    Form1.SetAboutBox([&AboutBox] {
        if (!AboutBox)
            AboutBox = std::make_unique<TAboutBox>();
        return AboutBox.get();
    });
    Form1.show();
    StartupMark("show()");
    EndsWithDestroyedWindow endsWithDestroyedWindow(Form1.winId());
    application.installNativeEventFilter(&endsWithDestroyedWindow);
    return application.exec();
}
