#include "shell/Program.h"

#include <QApplication>
#include <QMainWindow>

int runProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Проект Ларитон. Версия 5.0.1."));
    window.show();
    return app.exec();
}
