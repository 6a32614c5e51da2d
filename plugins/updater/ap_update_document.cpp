#include "plugins/updater/ap_update_document.h"

#include <QXmlStreamReader>

namespace ApUpdateDocument {

int publishedVersion(const QByteArray& document, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    // A reader that walks the document without building it: neither the nesting nor the size
    // of a document costs more than one pass.
    QXmlStreamReader reader(document);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth > MaxDepth) {
                if (unreadable)
                    *unreadable = true;
                return 0;
            }
            if (depth == 2 && reader.qualifiedName() == QLatin1String("Product")) {
                bool ok = false;
                const int version = reader.attributes().value(QLatin1String("Version")).toInt(&ok, 10);
                return ok ? version : 0;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 0)
                break; // the root has ended
        }
    }
    return 0;
}

} // namespace ApUpdateDocument
