#include "ConfigBlock.h"

#include "Cp1251.h"
#include "ScrambleKeys.h"
#include "Scrambler.h"
#include "SettingsGrowth.h"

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
        result.unreadable = true;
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
            result.unreadable = true;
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

namespace {

// Entries 1..26 are stored scrambled, each field with its own key; entries 0 and 27..30
// are stored as they are, also once a setting is added there (SettingsGrowth).
bool isScrambled(int entry)
{
    return entry >= ProjectSettings::kFirst && entry <= SettingsGrowth::kLastScrambledEntry;
}

const QByteArray &keyFieldKey()
{
    static const QByteArray key(kKeyFieldScrambleKey);
    return key;
}

const QByteArray &valueFieldKey()
{
    static const QByteArray key(kValueFieldScrambleKey);
    return key;
}

} // namespace

std::optional<ProjectSettings> readRecord(QIODevice &device, qint64 offset)
{
    if (!device.seek(offset))
        return std::nullopt;
    auto readField = [&device](QByteArray &out) {
        unsigned char len[2];
        if (device.read(reinterpret_cast<char *>(len), 2) != 2)
            return false;
        const qint64 n = len[0] | (len[1] << 8);
        out = device.read(n);
        return out.size() == n;
    };
    ProjectSettings settings;
    for (int i = 0; i < ProjectSettings::kSize; ++i) {
        QByteArray key;
        QByteArray value;
        if (!readField(key) || !readField(value))
            return std::nullopt;
        if (isScrambled(i)) {
            key = scrambleText(key, keyFieldKey());
            value = scrambleText(value, valueFieldKey());
        }
        settings[i] = {Cp1251::decode(key), Cp1251::decode(value)};
    }
    return settings;
}

QByteArray encodeRecord(const StorableSettings &settings)
{
    QByteArray out;
    auto appendField = [&out](const QByteArray &bytes) {
        out.append(static_cast<char>(bytes.size() & 0xFF));
        out.append(static_cast<char>((bytes.size() >> 8) & 0xFF));
        out.append(bytes);
    };
    const StorableSettings::Fields &fields = settings.fields();
    for (int i = 0; i < ProjectSettings::kSize; ++i) {
        const auto at = 2 * static_cast<std::size_t>(i);
        if (isScrambled(i)) {
            appendField(scrambleText(fields[at], keyFieldKey()));
            appendField(scrambleText(fields[at + 1], valueFieldKey()));
        } else {
            appendField(fields[at]);
            appendField(fields[at + 1]);
        }
    }
    return out;
}

} // namespace ConfigBlock
