#pragma once
// Rules of the content lock's password, apart from any widget.
#include <QString>

namespace ApContentLock {

enum PasswordCheck { PasswordAccepted, PasswordMissing, PasswordsDiffer, PasswordTooShort };

// Checks a new password typed twice: both present once trimmed, equal as typed, and at
// least six characters once trimmed, in that order.
PasswordCheck checkNewPassword(const QString& first, const QString& second);

// The stored form of a password: SHA-1 of its UTF-8 bytes as typed, 40 lower-case hex
// digits. Unsalted, so that locks made before stay valid.
QString phraseDigest(const QString& password);

} // namespace ApContentLock
