#pragma once

#include <QCursor>

// The program's pointing hand over the banner pictures and the running line.
QCursor handCursor();
