#include "plugins/updater/ap_update_document.h"

#include <QDomDocument>
#include <QDomElement>

namespace ApUpdateDocument {

int publishedVersion(const QByteArray& document)
{
    QDomDocument dom;
    // A broken document leaves what the parser built, in which nothing is found: version 0.
    dom.setContent(document, false);
    const QString text = dom.documentElement().firstChildElement(QStringLiteral("Product"))
                             .attribute(QStringLiteral("Version"), QString());
    bool ok = false;
    const int version = text.toInt(&ok, 10);
    return ok ? version : 0;
}

} // namespace ApUpdateDocument
