/*
 * Judges a new password typed twice and turns a password into the digest that is stored.
 */
#include "dialogs/config/ap_content_lock.h"

#include <QCryptographicHash>

namespace ApContentLock {

PasswordCheck checkNewPassword(const QString& first, const QString& second)
{
    if (first.trimmed().isEmpty() || second.trimmed().isEmpty())
        return PasswordMissing;
    if (first != second)
        return PasswordsDiffer;
    // Outer spaces do not count: "abcde" with three spaces around it is eight characters typed but
    // too short.
    if (first.trimmed().size() < 6 || second.trimmed().size() < 6)
        return PasswordTooShort;
    return PasswordAccepted;
}

QString phraseDigest(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace ApContentLock
