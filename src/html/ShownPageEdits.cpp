/*
 * Keeps, for each document position, the reference of the page element served there, so that every
 * document edit can be replayed on the page. pageServed starts the mapping, take translates each
 * change and queues it, and takeQueued hands the queue over.
 */
#include "ShownPageEdits.h"

#include <numeric>
#include <utility>

void ShownPageEdits::pageRequested()
{
    m_state = State::Waiting;
    m_references.clear();
    m_queue.clear();
}

void ShownPageEdits::pageServed(int elementCount)
{
    m_state = State::Following;
    m_references.resize(qMax(elementCount, 0));
    // Positions start out as their own references: position 0 gets reference 0, position 1 gets 1,
    // and so on.
    std::iota(m_references.begin(), m_references.end(), 0);
    m_queue.clear();
}

void ShownPageEdits::take(const HtmlChange &change)
{
    if (m_state != State::Following)
        return;
    // A structure change, or a position the map does not cover, cannot be translated, so following
    // stops until the page is served again.
    if (change.kind == HtmlChange::Kind::Structure || change.position < 0 || change.position >= m_references.size()) {
        m_state = State::OutOfDate;
        m_references.clear();
        m_queue.clear();
        return;
    }
    const int reference = m_references.at(change.position);
    if (change.kind == HtmlChange::Kind::Text && change.removedElements > 0) {
        // The page drops the same elements when it takes the text.
        const qsizetype first = change.position + 1;
        m_references.remove(first, qMin<qsizetype>(change.removedElements, m_references.size() - first));
    }
    m_queue.append(Edit{reference, change.kind, change.name, change.value});
}

QList<ShownPageEdits::Edit> ShownPageEdits::takeQueued()
{
    return std::exchange(m_queue, {});
}
