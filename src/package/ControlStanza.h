#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One paragraph of Debian control data ("Name: value" lines, continuation lines starting
// with a space), as dpkg keeps an installed package's status and as a package's
// DEBIAN/control holds it. Fields keep their order and their exact text.
class ControlStanza final {
public:
    struct Field {
        QString name;
        QString value; // continuation lines included, each after "\n" with its leading space
    };

    // The first paragraph of `text`; nullopt when a line is neither a field nor a
    // continuation, or a continuation comes first.
    static std::optional<ControlStanza> parse(const QByteArray &text);

    // Empty when the field is absent. Names compare without regard to case, as dpkg's do.
    QString value(const QString &name) const;
    bool has(const QString &name) const;
    // Replaces the value, or adds the field at the end.
    void set(const QString &name, const QString &value);
    void remove(const QString &name);

    const QList<Field> &fields() const { return m_fields; }
    // UTF-8, each field on its line(s), ending with a line feed.
    QByteArray toBytes() const;

private:
    QList<Field> m_fields;
};
