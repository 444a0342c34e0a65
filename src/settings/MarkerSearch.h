#pragma once

#include <QByteArrayView>
#include <QList>

// Finding a short byte string in memory as fast as the processor allows. The
// configuration block is searched for through the whole executable at every start,
// so this runs over hundreds of megabytes in a large copy.
namespace MarkerSearch {

enum class Method {
    Portable, // memchr for the needle's last byte, then a compare
    Sse2,     // 16 positions at once: the needle's first and last bytes compared together
    Avx2,     // the same, 32 positions at once
};

// The methods this processor can run, the portable one first.
QList<Method> availableMethods();
// The fastest of them; worked out once.
Method fastestMethod();

// The first place in [begin, end) where all of `needle` lies, or nullptr.
// The needle must not be empty.
const char *find(const char *begin, const char *end, QByteArrayView needle, Method method = fastestMethod());

} // namespace MarkerSearch
