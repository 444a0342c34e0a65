#include "CommandLine.h"
#include "Program.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char **argv)
{
    // Past a file-size limit (ulimit -f) the system would end the program with SIGXFSZ in
    // the middle of a write. Ignored, the write fails with EFBIG instead, and the program
    // reports it and removes what it had begun, as for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    // Where the package puts the program, fixed when it is built.
    const QString installedExecutable = QStringLiteral(LARITON_INSTALLED_EXECUTABLE);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (isCommandLineOption(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(LARITON_VERSION));
        return *runCommandLineOption(arguments, installedExecutable);
    }
    return runProgram(argc, argv, arguments, installedExecutable);
}
