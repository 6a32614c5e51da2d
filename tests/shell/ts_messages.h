#pragma once
// The shipped entries of a Qt translation file (.ts), for the tests that check the files.
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace TsMessages {

struct Message {
    QString context;
    QString source;
    QString comment; // the disambiguation, part of what names an entry
    QStringList translations; // one, or one per plural form
    bool unfinished = false;
};

// Obsolete and vanished entries are left out: they are not shipped.
inline QList<Message> parse(const QByteArray& data, QString* error)
{
    QList<Message> messages;
    QXmlStreamReader xml(data);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                current = Message{};
                current.context = context;
            } else if (name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                current.unfinished = type == QLatin1String("unfinished");
                if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                    current.source.clear();
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        current.translations << xml.readElementText();
                    else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                        break;
                }
                if (current.translations.isEmpty())
                    current.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!current.source.isEmpty())
                messages << current;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// How a fault names an entry: its context and its text.
inline QString where(const Message& m)
{
    QString text = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
    if (!m.comment.isEmpty())
        text += QStringLiteral(" (") + m.comment + QLatin1Char(')');
    return text;
}

} // namespace TsMessages
