#pragma once
// A translator that "translates" every text of one context by wrapping it in markers, so a
// test can see which texts a language change reached.
#include <QTranslator>

class ContextMarkingTranslator : public QTranslator
{
public:
    explicit ContextMarkingTranslator(const char* context)
        : markedContext(context)
    {
    }

    static QString marked(const QString& text) { return QStringLiteral("<<") + text + QStringLiteral(">>"); }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (markedContext == context && sourceText && *sourceText)
            return marked(QString::fromUtf8(sourceText));
        return QString();
    }

private:
    QByteArray markedContext;
};
