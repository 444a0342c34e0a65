#pragma once

#include "ProjectSettings.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <utility>

struct StorableCheck;

enum class SettingsOrigin {
    Typed, // values the participant gave: the byte 0x98, unassigned in the code page, is refused
    Block, // values a block held: 0x98 is read as U+0098 and written back as it was
};

// Settings a block can hold: every key and value Windows-1251 text of at most 65,535
// bytes, and no setting whose placeholders would grow a page beyond any memory. They are
// checked once, where they enter the program (the wizard's fields, `--make-copy`'s lines,
// a block read), and encoded in that check; whatever writes a block takes this value and
// neither checks nor encodes again. Only checkStorable makes one, apart from the empty
// table, which is storable as it stands.
class StorableSettings {
public:
    // The Windows-1251 bytes of entry i's key at 2i and of its value at 2i+1, unscrambled.
    using Fields = std::array<QByteArray, std::size_t{2} * ProjectSettings::kSize>;

    StorableSettings() = default;

    const ProjectSettings &settings() const { return m_settings; }
    const Fields &fields() const { return m_fields; }
    // Read like the settings they hold.
    operator const ProjectSettings &() const { return m_settings; }
    const SettingEntry &operator[](int i) const { return m_settings[i]; }
    bool operator==(const StorableSettings &other) const { return m_settings == other.m_settings; }

private:
    friend StorableCheck checkStorable(const ProjectSettings &settings, SettingsOrigin origin);
    StorableSettings(ProjectSettings settings, Fields fields)
        : m_settings(std::move(settings))
        , m_fields(std::move(fields))
    {
    }

    ProjectSettings m_settings;
    Fields m_fields;
};

struct StorableCheck {
    std::optional<StorableSettings> storable; // when every entry can be stored
    QString problem;                          // otherwise: a sentence naming the first setting that cannot be
    int entry = -1;                           // that setting's entry, when one value alone is at fault
};

// Checks `settings` and encodes them, once.
StorableCheck checkStorable(const ProjectSettings &settings, SettingsOrigin origin = SettingsOrigin::Typed);
