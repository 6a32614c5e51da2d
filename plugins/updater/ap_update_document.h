#pragma once
#include <QByteArray>

namespace ApUpdateDocument {

// Elements nested deeper than this make the document unreadable: no update document comes
// near it, and it bounds the work a hostile one can cause.
constexpr int MaxDepth = 64;

// The published version number: the "Version" attribute of the root element's first
// "Product" child, read as a decimal int; 0 when there is none or it is not a number. A
// document that breaks off after that element still gives it. `unreadable` (when given) is
// set when the document nests deeper than MaxDepth before the value is found.
int publishedVersion(const QByteArray& document, bool* unreadable = nullptr);

} // namespace ApUpdateDocument
