#pragma once

#include "MarkerSearch.h"
#include "ProjectSettings.h"
#include "StorableSettings.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

// The configuration block at the end of an executable: the marker "INFA>" followed
// by one record of 62 fields (key and value of entries 0..30), each a little-endian
// 16-bit length and that many Windows-1251 bytes, scrambled for entries 1..26.
namespace ConfigBlock {

constexpr int kMarkerSize = 5;
constexpr int kMaxFieldBytes = 0xFFFF;

// The marker bytes. The program image must not contain them in a row, or the search
// would stop inside it, so they are assembled at run time from a disguised form.
QByteArray marker();

// Called with 11, 12, 13, ... as the search passes every 6,000th start position.
using ProgressReport = std::function<void(int)>;

struct SearchResult {
    std::optional<qint64> offset; // of the first marker byte, when found
    bool unreadable = false;      // the device could not be read (Qt gives no reason but an English text)
};

// Finds the first marker whose start lies at offset 0 .. size-6 (the last start tested
// is the sixth-last byte). Reads in blocks of `chunkSize` bytes from the device's start
// into one buffer; `method` is for tests of the slower ways of searching.
constexpr qint64 kSearchChunk = qint64{256} * 1024;
SearchResult findMarker(QIODevice &device, const ProgressReport &progress = {}, qint64 chunkSize = kSearchChunk,
                        MarkerSearch::Method method = MarkerSearch::fastestMethod());

// The settings of the record that starts at `offset`: all 31 entries, keys and values,
// entries 1..26 unscrambled, each field decoded from Windows-1251 once. Nothing when
// the device ends inside the record.
std::optional<ProjectSettings> readRecord(QIODevice &device, qint64 offset);

// The record bytes of `settings`, from the fields their check encoded: those of entries
// 1..26 scrambled, the others as they are.
QByteArray encodeRecord(const StorableSettings &settings);

} // namespace ConfigBlock
