// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The floor of start-up: the least a Qt Widgets program can show, one empty
// window of the main window's size, built with the same Qt.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(732, 203);
    window.show();
    return application.exec();
}
