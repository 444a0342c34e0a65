#pragma once

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

class QWebEngineProfile;

// The web engine profile every page view of the program shares, with the one handler of
// the program's address scheme. One profile means one set of the engine's per-profile
// services for the whole program, made once: a window with page views opens without
// starting them again.
//
// Load numbers are counted for the whole program, so the number in a page's address
// names the view that serves it; each view lends the handler its page for its current
// load number only.
class PageProfile final {
public:
    using PageSource = std::function<QByteArray(quint64 loadNumber)>;

    // The profile of the views that exist; made with the first of them, deleted with the last.
    static std::shared_ptr<PageProfile> shared();

    ~PageProfile();
    PageProfile(const PageProfile &) = delete;
    PageProfile &operator=(const PageProfile &) = delete;

    QWebEngineProfile *profile() const { return m_profile; }

    quint64 newLoadNumber() { return ++m_lastLoadNumber; }
    // The page of a load number comes from `source` until it is withdrawn.
    void serve(quint64 loadNumber, PageSource source);
    void withdraw(quint64 loadNumber);

private:
    PageProfile();
    std::optional<QByteArray> page(quint64 loadNumber) const;

    QWebEngineProfile *m_profile = nullptr;
    QHash<quint64, PageSource> m_sources;
    quint64 m_lastLoadNumber = 0;
};
