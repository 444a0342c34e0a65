/*
 * Estimates how long each setting would become once the %KEY% placeholders of later settings are
 * substituted into it and the result is HTML-escaped, so that findRunawaySetting can refuse
 * settings whose expansion exceeds kMaxExpandedSettingLength.
 */
#include "PlaceholderGrowth.h"

namespace {

// Each escaped character adds the extra length of its entity: for a&b the length 3 becomes 7.
qsizetype escapedLength(const QString &value)
{
    qsizetype length = value.size();
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&':
            length += 4;
            break; // &amp;
        case '<':
        case '>':
            length += 3;
            break; // &lt; &gt;
        case '"':
            length += 5;
            break; // &quot;
        case '\'':
            length += 4;
            break; // &#39;
        default:
            break;
        }
    }
    return length;
}

QString placeholder(const SettingEntry &entry)
{
    return QLatin1Char('%') + entry.key.toUpper() + QLatin1Char('%');
}

} // namespace

std::array<double, ProjectSettings::kSize> expandedSettingLengths(const ProjectSettings &settings)
{
    // Doubles: a chain of 26 values can reach far beyond any integer, and only the
    // comparison with the limit matters.
    std::array<double, ProjectSettings::kSize> lengths{};
    // Going from the last entry down means every later entry's length is known when entry i needs
    // it; a value counts only placeholders of entries after it. Example: value x%B%x, where entry
    // b expands to 100, gives 5 + 1 × (100 − 3) = 102.
    for (int i = ProjectSettings::kLast; i >= ProjectSettings::kFirst; --i) {
        const QString &value = settings[i].value;
        double length = double(escapedLength(value));
        for (int j = i + 1; j <= ProjectSettings::kLast; ++j) {
            const QString pattern = placeholder(settings[j]);
            // Overlapping occurrences count too: never less than the expansion makes.
            if (const qsizetype count = value.count(pattern))
                length += double(count) * (lengths[size_t(j)] - double(pattern.size()));
        }
        lengths[size_t(i)] = length;
    }
    return lengths;
}

std::optional<QString> findRunawaySetting(const ProjectSettings &settings)
{
    const auto lengths = expandedSettingLengths(settings);
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        // Entries are checked from kFirst upward, and the first one over the limit is the one
        // named.
        if (lengths[size_t(i)] > double(kMaxExpandedSettingLength))
            return QStringLiteral(
                       "Настройка «%1» с подставленными в неё другими настройками заняла бы больше %2 "
                       "символов: она ссылается на них слишком много раз.")
                .arg(settings[i].key)
                .arg(kMaxExpandedSettingLength);
    }
    return std::nullopt;
}
