#pragma once
#include <QByteArray>

namespace ApUtilities {

// True when `bytes` is a resource collection in the toolkit's binary format ("qres", versions
// 1 to 3) whose every node, name and data block lies inside it. The toolkit's own reader
// trusts the offsets and counts it finds, so a file from outside is checked here before it is
// registered.
bool isWellFormedResourceBundle(const QByteArray& bytes);

} // namespace ApUtilities
