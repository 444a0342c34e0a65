#pragma once

#include <QString>

// Edits one declaration of an element's style attribute and leaves the others as they
// were. Property names are matched in any letter case.
namespace InlineStyle {

// `style` with `property: value` in place of the property's old declaration, or at the
// end when it had none; an empty value removes the declaration.
QString withDeclaration(const QString &style, const QString &property, const QString &value);

// The value of `property` in `style`; empty when it has none.
QString declaration(const QString &style, const QString &property);

} // namespace InlineStyle
