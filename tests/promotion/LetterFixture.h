#pragma once

#include <QString>

// A small letter template with the five placeholders on lines of their own, in the
// order of the program's letter; "@LinkExe@" twice.
inline QString letterFixture()
{
    return QStringLiteral(
        "@Obrach@\r\n"
        "Скачайте программу: @LinkExe@\r\n"
        "Подробности: @Link@\r\n"
        "Ещё раз ссылка: @LinkExe@\r\n"
        "Пишите: @Email@\r\n"
        "@myName@");
}
