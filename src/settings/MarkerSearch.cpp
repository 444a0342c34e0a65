#include "MarkerSearch.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define LARITON_X86_VECTORS 1
#include <immintrin.h>
#endif

namespace MarkerSearch {
namespace {

// memchr is the C library's own vector loop. It looks for the needle's last byte: for
// the marker that is '>' (0x3E), rare in x86-64 code, where the first byte 'I' (0x49)
// is a common instruction prefix.
const char *findPortable(const char *begin, const char *end, const char *needle, std::size_t n)
{
    if (end - begin < static_cast<std::ptrdiff_t>(n))
        return nullptr;
    const unsigned char last = static_cast<unsigned char>(needle[n - 1]);
    const char *from = begin + (n - 1);
    while (from < end) {
        const void *hit = std::memchr(from, last, static_cast<std::size_t>(end - from));
        if (!hit)
            return nullptr;
        const char *start = static_cast<const char *>(hit) - (n - 1);
        if (std::memcmp(start, needle, n - 1) == 0)
            return start;
        from = static_cast<const char *>(hit) + 1;
    }
    return nullptr;
}

#ifdef LARITON_X86_VECTORS

// Bit i of `candidates` is set where a start at p + i has the needle's first and last
// bytes; returns the first of them whose middle bytes match too.
inline const char *firstConfirmed(const char *p, std::uint64_t candidates, const char *needle, std::size_t n)
{
    while (candidates) {
        const int bit = __builtin_ctzll(candidates);
        if (std::memcmp(p + bit + 1, needle + 1, n - 2) == 0)
            return p + bit;
        candidates &= candidates - 1;
    }
    return nullptr;
}

inline std::uint64_t maskBits(int mask)
{
    return static_cast<std::uint32_t>(mask);
}

__attribute__((target("sse2"))) inline __m128i load16(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

__attribute__((target("avx2"))) inline __m256i load32(const char *at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
}

// Compares 32 starts per step, in two registers of 16: the byte at each start with the
// needle's first byte and the byte n - 1 further on with its last byte. Only starts
// that pass both (rare in any data) are compared in full.
__attribute__((target("sse2"))) const char *findSse2(const char *begin, const char *end, const char *needle,
                                                     std::size_t n)
{
    constexpr std::ptrdiff_t kStep = 32;
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    const char *p = begin;
    while (end - p >= kStep + static_cast<std::ptrdiff_t>(n) - 1) {
        const __m128i m0 = _mm_and_si128(_mm_cmpeq_epi8(first, load16(p)), _mm_cmpeq_epi8(last, load16(p + n - 1)));
        const __m128i m1 =
            _mm_and_si128(_mm_cmpeq_epi8(first, load16(p + 16)), _mm_cmpeq_epi8(last, load16(p + 15 + n)));
        const int any = _mm_movemask_epi8(_mm_or_si128(m0, m1));
        if (any) {
            const std::uint64_t candidates = maskBits(_mm_movemask_epi8(m0)) | (maskBits(_mm_movemask_epi8(m1)) << 16);
            if (const char *hit = firstConfirmed(p, candidates, needle, n))
                return hit;
        }
        p += kStep;
    }
    return findPortable(p, end, needle, n);
}

// The same with registers of 32: 64 starts per step.
__attribute__((target("avx2"))) const char *findAvx2(const char *begin, const char *end, const char *needle,
                                                     std::size_t n)
{
    constexpr std::ptrdiff_t kStep = 64;
    const __m256i first = _mm256_set1_epi8(needle[0]);
    const __m256i last = _mm256_set1_epi8(needle[n - 1]);
    const char *p = begin;
    while (end - p >= kStep + static_cast<std::ptrdiff_t>(n) - 1) {
        const __m256i m0 =
            _mm256_and_si256(_mm256_cmpeq_epi8(first, load32(p)), _mm256_cmpeq_epi8(last, load32(p + n - 1)));
        const __m256i m1 =
            _mm256_and_si256(_mm256_cmpeq_epi8(first, load32(p + 32)), _mm256_cmpeq_epi8(last, load32(p + 31 + n)));
        const __m256i any = _mm256_or_si256(m0, m1);
        if (!_mm256_testz_si256(any, any)) {
            const std::uint64_t candidates = maskBits(_mm256_movemask_epi8(m0))
                                             | (maskBits(_mm256_movemask_epi8(m1)) << 32);
            if (const char *hit = firstConfirmed(p, candidates, needle, n))
                return hit;
        }
        p += kStep;
    }
    return findPortable(p, end, needle, n);
}

#endif

} // namespace

QList<Method> availableMethods()
{
    QList<Method> methods{Method::Portable};
#ifdef LARITON_X86_VECTORS
    // libgcc's check includes the operating system's support for the wide registers.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse2"))
        methods << Method::Sse2;
    if (__builtin_cpu_supports("avx2"))
        methods << Method::Avx2;
#endif
    return methods;
}

Method fastestMethod()
{
    static const Method fastest = availableMethods().constLast();
    return fastest;
}

const char *find(const char *begin, const char *end, QByteArrayView needle, Method method)
{
    const auto n = static_cast<std::size_t>(needle.size());
    if (n == 0 || end - begin < static_cast<std::ptrdiff_t>(n))
        return nullptr;
    if (n == 1)
        return static_cast<const char *>(std::memchr(begin, needle[0], static_cast<std::size_t>(end - begin)));
    switch (method) {
#ifdef LARITON_X86_VECTORS
    case Method::Avx2:
        return findAvx2(begin, end, needle.data(), n);
    case Method::Sse2:
        return findSse2(begin, end, needle.data(), n);
#endif
    default:
        return findPortable(begin, end, needle.data(), n);
    }
}

} // namespace MarkerSearch
