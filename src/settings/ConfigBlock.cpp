#include "ConfigBlock.h"

#include "Cp1251.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace ConfigBlock {

QByteArray marker()
{
    // Each byte XOR 0x5A, undone through a volatile so that no compiler folds the
    // plain bytes back into the binary.
    static const unsigned char disguised[kMarkerSize] = {0x13, 0x14, 0x1C, 0x1B, 0x64};
    volatile unsigned char mask = 0x5A;
    QByteArray m(kMarkerSize, Qt::Uninitialized);
    for (int i = 0; i < kMarkerSize; ++i)
        m[i] = static_cast<char>(disguised[i] ^ mask);
    return m;
}

SearchResult findMarker(QIODevice &device, const ProgressReport &progress, qint64 chunkSize,
                        MarkerSearch::Method method)
{
    const qint64 chunk = std::max<qint64>(chunkSize, kMarkerSize);
    constexpr qint64 kProgressStep = 6000;
    constexpr qint64 kCarried = kMarkerSize - 1; // bytes that may begin a marker ending in the next block
    const QByteArray needle = marker();
    const qint64 size = device.size();
    const qint64 lastStart = size - kMarkerSize - 1; // offset of the sixth-last byte

    SearchResult result;
    if (lastStart < 0)
        return result;
    if (!device.seek(0)) {
        result.error = device.errorString();
        return result;
    }

    qint64 reported = 0;
    // Reports every step up to the 1-based position `p`.
    auto reportUpTo = [&](qint64 p) {
        if (!progress)
            return;
        for (const qint64 mark = p / kProgressStep; reported < mark;)
            progress(static_cast<int>(++reported + 10));
    };

    // One buffer for the whole search: a fresh block for every round would cost as much
    // in page faults as the search itself.
    const std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(kCarried + chunk)]);
    qint64 kept = 0;        // carried-over bytes at the buffer's start
    qint64 bufferStart = 0; // file offset of buffer[0]
    while (bufferStart <= lastStart) {
        const qint64 got = device.read(buffer.get() + kept, chunk);
        if (got < 0) {
            result.error = device.errorString();
            return result;
        }
        const qint64 filled = kept + got;

        // Starts tested in this round: those whose five bytes are all in the buffer.
        const qint64 starts = std::min<qint64>(filled - kMarkerSize + 1, lastStart - bufferStart + 1);
        if (starts > 0) {
            const char *hit = MarkerSearch::find(buffer.get(), buffer.get() + starts + kMarkerSize - 1, needle, method);
            if (hit) {
                const qint64 offset = bufferStart + (hit - buffer.get());
                reportUpTo(offset); // positions 1..offset were tested before the hit at position offset+1
                result.offset = offset;
                return result;
            }
            reportUpTo(bufferStart + starts);
        }
        if (got == 0)
            break; // the device ended earlier than its size said
        kept = std::min(filled, kCarried);
        std::memmove(buffer.get(), buffer.get() + filled - kept, static_cast<std::size_t>(kept));
        bufferStart += filled - kept;
    }
    return result;
}

bool readRecord(QIODevice &device, qint64 offset, ProjectSettings &table)
{
    if (!device.seek(offset))
        return false;
    ProjectSettings read;
    auto readField = [&device](QString &out) {
        unsigned char len[2];
        if (device.read(reinterpret_cast<char *>(len), 2) != 2)
            return false;
        const qint64 n = len[0] | (len[1] << 8);
        const QByteArray bytes = device.read(n);
        if (bytes.size() != n)
            return false;
        out = Cp1251::decode(bytes);
        return true;
    };
    for (int i = 0; i < ProjectSettings::kSize; ++i) {
        if (!readField(read[i].key) || !readField(read[i].value))
            return false;
    }
    table = read;
    return true;
}

QByteArray encodeRecord(const ProjectSettings &table)
{
    QByteArray out;
    auto appendField = [&out](const QString &text) {
        const QByteArray bytes = Cp1251::encode(text);
        Q_ASSERT(bytes.size() <= kMaxFieldBytes);
        out.append(static_cast<char>(bytes.size() & 0xFF));
        out.append(static_cast<char>((bytes.size() >> 8) & 0xFF));
        out.append(bytes);
    };
    for (const SettingEntry &e : table.entries) {
        appendField(e.key);
        appendField(e.value);
    }
    return out;
}

} // namespace ConfigBlock
