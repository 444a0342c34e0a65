/*
 * Builds a 256-byte permutation S from a key, then XORs each input byte with a byte drawn from S,
 * changing S at every step; scrambleText runs a fresh Scrambler over one text.
 */
#include "Scrambler.h"

#include <utility>

Scrambler::Scrambler(const QByteArray &key)
{
    std::array<std::uint8_t, 256> K{};
    const auto k = key.size();
    for (std::size_t n = 0; n < 256; ++n) {
        // The check on k keeps the modulo from dividing by zero when the key is empty.
        K[n] = k > 0 ? static_cast<std::uint8_t>(key.at(qsizetype(n) % k)) : 0;
        S[n] = static_cast<std::uint8_t>(n);
    }
    std::uint8_t j = 0;
    for (std::size_t n = 0; n < 256; ++n) {
        j = static_cast<std::uint8_t>(j + S[n] + K[n]);
        std::swap(S[n], S[j]);
    }
}

std::uint8_t Scrambler::scrambleByte(std::uint8_t b)
{
    const std::uint8_t j = S[1];
    std::swap(S[1], S[j]);
    const auto t = static_cast<std::uint8_t>(S[1] + S[j]);
    return S[t] ^ b;
}

QByteArray scrambleText(const QByteArray &bytes, const QByteArray &key)
{
    Scrambler scrambler(key);
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<char>(scrambler.scrambleByte(static_cast<std::uint8_t>(bytes.at(i))));
    return out;
}
