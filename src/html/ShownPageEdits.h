#pragma once

#include "HtmlChange.h"

#include <QList>
#include <QString>

// Follows a document's edits for the page a view made of it, so the page can be edited
// in place instead of loaded again. The view serves the document with every element's
// position as a reference on the element (HtmlDocument::toHtmlWithPositions); from then
// on each edit of the document becomes an edit of the referenced page element, queued
// until the page can take it.
//
// Edits made before the page is served are in what is served, so they are dropped.
// Markup parsed into the document cannot be followed: the page is out of date until the
// document is served again, and the edits made meanwhile go with that.
class ShownPageEdits final {
public:
    struct Edit {
        int reference = -1;
        HtmlChange::Kind kind = HtmlChange::Kind::Text;
        QString name;
        QString value;
        bool operator==(const Edit &) const = default;
    };

    // A new page is on its way: nothing is followed until it is served.
    void pageRequested();
    // The document as it is now, of `elementCount` elements, went to the page.
    void pageServed(int elementCount);
    void take(const HtmlChange &change);

    // The edits the served page still needs, in order; the queue is emptied.
    QList<Edit> takeQueued();
    bool hasQueued() const { return !m_queue.isEmpty(); }
    // False while the page shown is not the document's, or is out of date.
    bool isFollowing() const { return m_state == State::Following; }

private:
    enum class State { Waiting, Following, OutOfDate };

    State m_state = State::Waiting;
    QList<int> m_references; // the reference of the element at each position of the document
    QList<Edit> m_queue;
};
