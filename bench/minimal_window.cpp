// SPDX-License-Identifier: MIT
//
// The floor of the window measures: a Qt Widgets program that shows one empty main window.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
