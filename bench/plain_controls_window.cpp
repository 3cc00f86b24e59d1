// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The floor for a window with text: the main window's 19 controls, with
// their captions and places, in plain Qt widgets with Qt's default font, no
// icons, no accessibility of its own and no handlers. What the program
// takes beyond this is its own doing; up to this, any Qt window with the
// same controls pays it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

void label(const char *caption, QPoint position, QWidget *parent)
{
    (new QLabel(QString::fromUtf8(caption), parent))->move(position);
}

void edit(QRect geometry, QWidget *parent)
{
    (new QLineEdit(parent))->setGeometry(geometry);
}

void button(const char *caption, QRect geometry, QWidget *parent)
{
    (new QPushButton(QString::fromUtf8(caption), parent))->setGeometry(geometry);
}

QGroupBox *groupBox(const char *title, QRect geometry, QWidget *parent)
{
    auto *box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setGeometry(geometry);
    return box;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Задача 4"));
    window.resize(732, 203);
    QGroupBox *given = groupBox("Дано:", QRect(8, 4, 200, 157), &window);
    QGroupBox *discriminant = groupBox("Дискриминант:", QRect(216, 4, 200, 157), &window);
    QGroupBox *solution = groupBox("Решение:", QRect(424, 4, 300, 157), &window);
    button("&Выход", QRect(620, 170, 105, 25), &window);
    button("&Вычислить", QRect(120, 170, 105, 25), &window);
    button("&Условие", QRect(8, 170, 105, 25), &window);
    label("a = ", QPoint(8, 45), given);
    label("b =", QPoint(8, 75), given);
    label("c =", QPoint(8, 105), given);
    edit(QRect(48, 40, 140, 28), given);
    edit(QRect(48, 70, 140, 28), given);
    edit(QRect(48, 100, 140, 28), given);
    label("D = b^2-4ac", QPoint(8, 40), discriminant);
    label("D =", QPoint(8, 75), discriminant);
    edit(QRect(40, 70, 150, 28), discriminant);
    label(" ", QPoint(8, 40), solution);
    label(" ", QPoint(8, 75), solution);
    label(" ", QPoint(8, 105), solution);
    button("&Очистить", QRect(232, 170, 105, 25), &window);
    window.show();
    return application.exec();
}
