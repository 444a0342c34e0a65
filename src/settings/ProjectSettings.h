#pragma once

#include <QString>

#include <array>

// One setting: a lower-case key such as "earn" and its value. Links are held
// without a scheme; whoever opens one puts "http://" in front.
struct SettingEntry {
    QString key;
    QString value;
    bool operator==(const SettingEntry &) const = default;
};

// The fixed table of 31 entries; only indices 1 to 26 ever carry a setting.
// Index 0 and 27 to 30 exist because the stored block has room for them.
//
// A value, passed around whole: start-up reads the program's settings once and keeps
// them for the run, the wizard's fields make a new one, the block writer takes one.
// (These stand for the tables once called MyLink, MyLinkNew and MyLink1; the last, the
// block's scrambled work table, lives on only inside the block's encoding.)
struct ProjectSettings {
    static constexpr int kSize = 31;
    static constexpr int kFirst = 1;
    static constexpr int kLast = 26;

    std::array<SettingEntry, kSize> entries;

    SettingEntry &operator[](int i) { return entries[static_cast<std::size_t>(i)]; }
    const SettingEntry &operator[](int i) const { return entries[static_cast<std::size_t>(i)]; }
    bool operator==(const ProjectSettings &) const = default;
};

// Writes the 26 keys into entries 1 to 26; values are left alone.
void registerSettingKeys(ProjectSettings &settings);

// Replaces the value of every entry 1..26 whose key equals `key` (exact, case-sensitive).
// An unknown key changes nothing.
void setSetting(ProjectSettings &settings, const QString &key, const QString &value);

// The value of the last entry 1..26 whose key equals `key`; empty for an unknown key.
QString lookupSetting(const ProjectSettings &settings, const QString &key);

// The 26 keys in index order (index 1 first).
const std::array<QString, 26> &settingKeys();
