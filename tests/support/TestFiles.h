#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The whole file, or nothing when it cannot be read (a missing file reads as empty).
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a fixture; a test cannot go on without it.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// Stands for a program image: an executable's first bytes ("\x7FELF"), no block marker,
// `size` bytes in all, varied by `seed` so two images differ.
inline QByteArray fakeProgramImage(qsizetype size, char seed)
{
    QByteArray bytes(
        "\x7F"
        "ELF",
        4);
    for (qsizetype i = 4; i < size; ++i)
        bytes.append(static_cast<char>(seed + i % 61));
    return bytes;
}
