#pragma once

#include <QString>

// One edit of an HtmlDocument, as those who show the document need to follow it.
// Elements are named by their position in document order (HtmlDocument::all()) at the
// moment of the change; texts and values are plain data, never markup.
struct HtmlChange {
    enum class Kind {
        Attribute,        // `name` set to `value`
        AttributeRemoved, // `name` removed
        Text,             // the element's whole content replaced by the plain text `value`
        Structure,        // markup parsed into the document: `position` says where, or -1
                          // for the whole document; it cannot be followed element by element
    };

    Kind kind = Kind::Structure;
    int position = -1;
    QString name;
    QString value;
    // For Text: how many elements inside the element went with its old content; the
    // positions after them move down by as many.
    int removedElements = 0;

    bool operator==(const HtmlChange &) const = default;
};
