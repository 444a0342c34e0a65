/*
 * Converts between Windows-1251 bytes and QString. Decoding uses a 128-entry table for the upper
 * half of the byte range, and encoding uses a reverse table over every UTF-16 code unit, built
 * once on first use. Bytes below 0x80 map to the same code point both ways.
 */
#include "Cp1251.h"

#include <array>
#include <vector>

namespace {

// Characters of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Reverse map over the Basic Multilingual Plane; 0 means "no byte" (except for U+0000 itself).
const std::array<unsigned char, 0x10000> &reverseTable()
{
    // Entries left at 0 mark units without a byte. U+0000's byte really is 0, which is why encode
    // and canEncode need their separate u == 0 test.
    static const auto table = [] {
        std::array<unsigned char, 0x10000> t{};
        for (std::size_t b = 1; b < 0x80; ++b)
            t[b] = static_cast<unsigned char>(b);
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
            t[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
        return t;
    }();
    return table;
}

} // namespace

namespace Cp1251 {

QString decode(const QByteArray &bytes)
{
    // One character per byte, so the output is exactly as long as the input and no byte is
    // rejected.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = QChar(b < 0x80 ? char16_t(b) : kUpperHalf[b - 0x80]);
    }
    return out;
}

QByteArray encode(const QString &text, QString *unencodable)
{
    const auto &table = reverseTable();
    // Each UTF-16 unit yields at most one byte, so text.size() bytes always suffice. A surrogate
    // pair yields one '?' from two units, and the unused tail is cut off at the end; for example,
    // "a" followed by one emoji is 3 units, writes 2 bytes and is truncated to 2.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    qsizetype written = 0;
    // The characters reported so far, one bit per code point, made at the first one: a
    // text of many distinct characters outside the code page takes linear time.
    std::vector<bool> reported;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const unsigned char b = table[u];
        if (b != 0 || u == 0) {
            dst[written++] = static_cast<char>(b);
            continue;
        }
        // One '?' per character; a surrogate pair is one character.
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t character = pair ? QChar::surrogateToUcs4(u, text.at(i + 1).unicode()) : char32_t(u);
        dst[written++] = '?';
        if (unencodable) {
            // Allocated only when the first unencodable character has to be reported, with one
            // flag for each code point up to U+10FFFF.
            if (reported.empty())
                reported.resize(0x110000);
            if (!reported[character]) {
                reported[character] = true;
                unencodable->append(text.constData() + i, pair ? 2 : 1);
            }
        }
        if (pair)
            ++i;
    }
    out.truncate(written);
    return out;
}

bool canEncode(const QString &text)
{
    const auto &table = reverseTable();
    // Walks UTF-16 units, so any surrogate, and with it every character beyond the Basic
    // Multilingual Plane, makes the result false.
    for (const QChar c : text) {
        if (table[c.unicode()] == 0 && c.unicode() != 0)
            return false;
    }
    return true;
}

} // namespace Cp1251
