#pragma once
#include <QByteArray>

namespace ApUpdateDocument {

// The published version number: the "Version" attribute of the root element's first
// "Product" child, read as a decimal int; 0 when there is none or it is not a number.
int publishedVersion(const QByteArray& document);

} // namespace ApUpdateDocument
