#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// The block's reversible byte scrambler. The key schedule is RC4's; the output step
// is the program's own (always position 1, j taken afresh from S[1] at every byte).
// Scrambling twice with the same key gives back the input.
class Scrambler final {
public:
    explicit Scrambler(const QByteArray &key);
    std::uint8_t scrambleByte(std::uint8_t b);

private:
    std::array<std::uint8_t, 256> S{};
};

// Fresh state for every text: every text scrambled with one key meets the same keystream.
QByteArray scrambleText(const QByteArray &bytes, const QByteArray &key);
