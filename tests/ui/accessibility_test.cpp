// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// What a screen reader learns of the windows: every control's role, name and
// description as Qt's accessibility layer gives them to the screen reader's
// bridge, and the announcements each computation sends, captured as that
// bridge would receive them.
#include "expect_message_box.h"
#include "show_active.h"

#include "ui/application.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#include "solver/decimal_separator.h"
#include "solver/extended_arithmetic.h"

#include "forms/about_box.h"

#include <QAccessible>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Drives the main form and the about box with simulated keys and clicks, while an update handler
// installed once for the whole run copies notification events into a shared list. Each test gets
// new windows and an emptied list, so the counts it compares come from its own actions. Roles,
// names and descriptions are not taken from that list but read directly from the accessible
// interface of an object looked up by name.
struct Announcement
{
    // Used for comparing addresses only: the entry outlives the windows that cleanup destroys,
    // until the next init clears the list.
    QObject *object;
    QString description;
};

// A plain function pointer is installed as the handler and cannot capture the test object, so both
// sides reach the list through this function.
std::vector<Announcement> &announcements()
{
    static std::vector<Announcement> captured;
    return captured;
}

// Stands in for the platform bridge, which is sent every event: keeps what a
// screen reader speaks at once, a notification being shown.
void captureEvent(QAccessibleEvent *event)
{
    // The interface can be null, so it is tested before its role is asked for.
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (event->type() != QAccessible::ObjectShow || !accessible
        || accessible->role() != QAccessible::Notification)
        return;
    // The description is copied at the moment of the event, so a later computation cannot change
    // what was captured.
    announcements().push_back({ event->object(), accessible->text(QAccessible::Description) });
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Qt Test calls the private slots by name: initTestCase once, init and cleanup around each test
// function and around each row of its _data slot, so no row sees the windows of another.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void blankLabelsAreNotOffered();
    void eachComputationIsAnnounced_data();
    void eachComputationIsAnnounced();
    void repeatedComputationIsAnnouncedAgain();
    void errorIsLeftToTheErrorBox();
    void missingCoefficientChangesNothingVisible();

private:
    QObject *control(const QString &name) const;
    void computeWith(const QString &a, const QString &b, const QString &c);

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TAboutBox> aboutBox;
};

void AccessibilityTest::initTestCase()
{
    // As with a screen reader running: Qt then makes each control's
    // interface as the control is created, which is where a role can be lost.
    QAccessible::installUpdateHandler(captureEvent);
    // Activation may arrive only through the event loop, so this retries for a while. If it fails
    // here, Qt Test does not run the test functions.
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus with a screen reader");
}

void AccessibilityTest::init()
{
    // The comma is needed both for typed input such as 2,5 and for the expected texts such as
    // 1,0000.
    solver::SetDecimalSeparator(",");
    form = std::make_unique<TForm1>();
    aboutBox = std::make_unique<TAboutBox>();
    form->SetAboutBox(aboutBox.get());
    QVERIFY(ShowActive(form.get()));
    // Cleared last, so that notifications sent while the windows are built and shown are not
    // counted.
    announcements().clear();
}

void AccessibilityTest::cleanup()
{
    // The form was handed the about box's raw pointer, so it goes first.
    form.reset();
    aboutBox.reset();
}

QObject *AccessibilityTest::control(const QString &name) const
{
    // findChild looks only at descendants, so the two windows themselves have to be matched by
    // their own names.
    if (name == form->objectName())
        return form.get();
    if (name == aboutBox->objectName())
        return aboutBox.get();
    // The form is searched first and wins if both windows hold the name; the result is null when
    // neither does.
    if (QObject *found = form->findChild<QObject *>(name))
        return found;
    return aboutBox->findChild<QObject *>(name);
}

void AccessibilityTest::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    // Expected twice: as the dialog's description and as the name of the image in it.
    const QString statement = forms::about_box::kSpokenStatement;
    // clang-format off
    QTest::newRow("Form1")       << "Form1"       << int(QAccessible::Window)       << "Задача 4"      << "";
    QTest::newRow("GroupBox1")   << "GroupBox1"   << int(QAccessible::Grouping)     << "Дано:"         << "";
    QTest::newRow("GroupBox2")   << "GroupBox2"   << int(QAccessible::Grouping)     << "Дискриминант:" << "";
    // Unlike the other two group boxes this one must have the Notification role, since
    // captureEvent drops events from any other role.
    QTest::newRow("GroupBox3")   << "GroupBox3"   << int(QAccessible::Notification) << "Решение:"      << "";
    QTest::newRow("Edit1")       << "Edit1"       << int(QAccessible::EditableText) << "a ="           << "";
    QTest::newRow("Edit2")       << "Edit2"       << int(QAccessible::EditableText) << "b ="           << "";
    QTest::newRow("Edit3")       << "Edit3"       << int(QAccessible::EditableText) << "c ="           << "";
    QTest::newRow("Edit4")       << "Edit4"       << int(QAccessible::EditableText) << "D ="           << "";
    QTest::newRow("Label4")      << "Label4"      << int(QAccessible::StaticText)   << "D равно b квадрат минус 4 a c" << "";
    QTest::newRow("BitBtn1")     << "BitBtn1"     << int(QAccessible::Button)       << "Выход"         << "";
    QTest::newRow("BitBtn2")     << "BitBtn2"     << int(QAccessible::Button)       << "Вычислить"     << "";
    QTest::newRow("BitBtn3")     << "BitBtn3"     << int(QAccessible::Button)       << "Условие"       << "";
    QTest::newRow("BitBtn4")     << "BitBtn4"     << int(QAccessible::Button)       << "Очистить"      << "";
    QTest::newRow("AboutBox")    << "AboutBox"    << int(QAccessible::Dialog)       << "Условие задачи" << statement; // spoken on opening
    QTest::newRow("ProductName") << "ProductName" << int(QAccessible::StaticText)   << "Квадратное уравнение" << "";
    QTest::newRow("Version")     << "Version"     << int(QAccessible::StaticText)   << "[Учебная программа]" << "";
    QTest::newRow("Image1")      << "Image1"      << int(QAccessible::Graphic)      << statement       << "";
    QTest::newRow("OKButton")    << "OKButton"    << int(QAccessible::Button)       << "OK"            << "";
    // clang-format on
}

void AccessibilityTest::everyControlIsNamed()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QObject *object = control(name);
    QVERIFY2(object, qPrintable(name));
    QAccessibleInterface *accessible = accessibleOf(object);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    // Spaces around the name do not count, while the description must match exactly.
    QTEST(accessible->text(QAccessible::Name).trimmed(), "accessibleName");
    QTEST(accessible->text(QAccessible::Description), "description");
}

// An empty label would be read as its group box's title ("Решение:").
void AccessibilityTest::blankLabelsAreNotOffered()
{
    // "1" for each of Label6, Label7, Label8 that a screen reader is offered.
    auto offered = [this] {
        // Asks the interfaces anew on each call; the digits stand in the order of the labels in
        // the loop, so "100" means that only Label6 is offered.
        QString flags;
        for (TLabel *label : { form->Label6, form->Label7, form->Label8 })
            flags += accessibleOf(label)->state().invisible ? u'0' : u'1';
        return flags;
    };
    QCOMPARE(offered(), QString("000"));
    computeWith("1", "-3", "2");
    QCOMPARE(offered(), QString("111"));
    computeWith("1", "0", "1"); // no roots: the root labels are emptied
    QCOMPARE(offered(), QString("100"));
    // The button named "Очистить" must take all three labels away again.
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    QCOMPARE(offered(), QString("000"));
}

// Enters the coefficients as a user would and starts one computation with Return. Fields are
// cleared first because a test may call this more than once; an empty argument types nothing and
// so leaves that coefficient missing.
void AccessibilityTest::computeWith(const QString &a, const QString &b, const QString &c)
{
    const std::pair<TEdit *, QString> fields[] = { { form->Edit1, a }, { form->Edit2, b },
                                                   { form->Edit3, c } };
    for (const auto &[field, text] : fields) {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
    QTest::keyClick(form->Edit3, Qt::Key_Return);
}

void AccessibilityTest::eachComputationIsAnnounced_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("spoken");
    // clang-format off
    QTest::newRow("two roots")   << "1" << "-3" << "2"   << "D = 1,0000. Существует 2 корня уравнения! x1 = 1,0000. x2 = 2,0000.";
    // D = 2² − 4·1·1 = 0, and the one root is −2 / 2 = −1.
    QTest::newRow("double root") << "1" << "2"  << "1"   << "D = 0,0000. Уравнение имеет 1 кратный корень! x  = -1,0000.";
    QTest::newRow("no roots")    << "1" << "0"  << "1"   << "D = -4,0000. Уравнение не имеет корней!";
    // D = 25 − 4·2·2,5 = 5, so the roots are (5 ∓ 2,2361) / 4, the smaller one spoken first.
    QTest::newRow("fractions")   << "2" << "-5" << "2,5" << "D = 5,0000. Существует 2 корня уравнения! x1 = 0,6910. x2 = 1,8090.";
    // With a coefficient missing, the announcement names it and gives no D; the rows below cover
    // the joining of two and three names.
    QTest::newRow("b missing")   << "1" << ""   << "2"   << "Не задан коэффициент b.";
    QTest::newRow("a, c missing") << "" << "1"  << ""    << "Не заданы коэффициенты a и c.";
    QTest::newRow("all missing") << ""  << ""   << ""    << "Не заданы коэффициенты a, b и c.";
    // clang-format on
}

void AccessibilityTest::eachComputationIsAnnounced()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    computeWith(a, b, c);
    // Exactly one event is expected per computation; the size is checked before the first element
    // is read.
    QCOMPARE(announcements().size(), std::size_t(1));
    QCOMPARE(announcements()[0].object, form->GroupBox3);
    QTEST(announcements()[0].description, "spoken");
}

void AccessibilityTest::repeatedComputationIsAnnouncedAgain()
{
    computeWith("1", "-3", "2");
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    // One from computeWith, one from the second Return and one from the click. The result is the
    // same each time, yet it must be spoken again, or the user would hear no answer.
    QCOMPARE(announcements().size(), std::size_t(3));
    for (const Announcement &announcement : announcements())
        QCOMPARE(announcement.description, announcements()[0].description);
}

void AccessibilityTest::errorIsLeftToTheErrorBox()
{
    // A valid result is put in place first, so the test also shows that the old result is not
    // spoken again when the next input fails.
    computeWith("1", "-3", "2");
    announcements().clear();
    // The leading coefficient 0 opens a modal box that holds up computeWith; the helper's timer
    // presses OK, which lets the call return.
    expectMessageBox([&] { computeWith("0", "1", "1"); }, [](QMessageBox *) { });
    QCOMPARE(announcements().size(), std::size_t(0));
}

void AccessibilityTest::missingCoefficientChangesNothingVisible()
{
    computeWith("1", "-3", "2");
    // Emptied before the picture is taken, so the blank field is in both images and only the
    // computation itself could make them differ.
    form->Edit2->clear();
    const QImage before = form->grab().toImage();
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    // The first computation was announced too, so the last entry is the one to read.
    QCOMPARE(announcements().back().description, QString("Не задан коэффициент b."));
    QCOMPARE(form->grab().toImage(), before);
}

int main(int argc, char *argv[])
{
    // Set before any computation; the application object must exist before init creates the first
    // widget.
    solver::SetArithmeticEnvironment();
    TApplication application(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
