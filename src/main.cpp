/*
 * Gathers the arguments in the local encoding, then either answers a command-line option under a
 * bare core application or runs the whole program.
 */
#include "CommandLine.h"
#include "Program.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    // Where the package puts the program, fixed when it is built.
    const QString installedExecutable = QStringLiteral(LARITON_INSTALLED_EXECUTABLE);
    QStringList arguments;
    // argv[0] is left out of the arguments.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (isCommandLineOption(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(LARITON_VERSION));
        return *runCommandLineOption(arguments, installedExecutable);
    }
    return runProgram(argc, argv, arguments, installedExecutable);
}
