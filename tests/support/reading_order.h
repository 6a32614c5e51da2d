#pragma once
// The order in which a text's characters stand once laid out as a widget lays it out, for
// checks that a path inside a translated sentence reads left to right in a right-to-left
// language; and a language of the build's translation files, installed for a test.
#include <QCoreApplication>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QString>
#include <QTextLayout>
#include <QTranslator>

namespace VorlaTest {

// What keeps the characters [start, start + length) of `text`, laid out already in `layout`
// (a text block's layout need not hold the text itself), from reading left to right: each of
// them (spaces aside) must stand right of the one before it. Empty when they read so.
inline QString partReadingFault(const QTextLayout& layout, const QString& text, int start, int length)
{
    qreal previous = -1e9;
    for (int i = start; i < start + length; ++i) {
        if (text.at(i).isSpace())
            continue;
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (runs.isEmpty())
            return QStringLiteral("\"%1\": no glyph for character %2").arg(text).arg(i);
        const qreal left = runs.first().boundingRect().left();
        if (left <= previous)
            return QStringLiteral("\"%1\": character %2 of \"%3\" (%4) stands left of the one before it")
                .arg(text)
                .arg(i - start)
                .arg(text.mid(start, length))
                .arg(text.at(i));
        previous = left;
    }
    return QString();
}

// The character of `text`, laid out in `layout`, whose glyph stands nearest to the left of its
// characters [start, start + length) on their line, spaces aside; null when none does.
inline QChar characterLeftOf(const QTextLayout& layout, const QString& text, int start, int length)
{
    const int lineNumber = layout.lineForTextPosition(start).lineNumber();
    qreal partLeft = 1e9;
    for (int i = start; i < start + length; ++i) {
        for (const QGlyphRun& run : layout.glyphRuns(i, 1))
            partLeft = qMin(partLeft, run.boundingRect().left());
    }
    QChar nearest;
    qreal nearestRight = -1e9;
    for (int i = 0; i < text.size(); ++i) {
        if ((i >= start && i < start + length) || text.at(i).isSpace()
            || layout.lineForTextPosition(i).lineNumber() != lineNumber)
            continue;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            const qreal right = run.boundingRect().right();
            if (right <= partLeft + 0.5 && right > nearestRight) {
                nearestRight = right;
                nearest = text.at(i);
            }
        }
    }
    return nearest;
}

// What keeps `path` from reading left to right where `shown` holds it, laid out on one line
// in `direction` with `font`, its leading "/" first. Empty when it reads so.
inline QString pathReadingFault(const QString& shown, const QString& path, Qt::LayoutDirection direction,
                                const QFont& font)
{
    const int start = shown.indexOf(path);
    if (start < 0)
        return QStringLiteral("\"%1\" does not show \"%2\"").arg(shown, path);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return partReadingFault(layout, shown, start, path.size());
}

// `text` without the marks that isolate a run of it in one direction (LRI, RLI, FSI, PDI).
inline QString withoutIsolates(QString text)
{
    for (const ushort mark : {0x2066, 0x2067, 0x2068, 0x2069})
        text.remove(QChar(mark));
    return text;
}

// What keeps `shown`, a failed task's line laid out in `direction` with `font`, from saying
// "Failed: " and `reason` in the language in force as the window should: the path the reason
// names reads left to right, and only a right-to-left layout adds isolating marks, around the
// whole path and none of them in the reason itself. Empty when it says so.
inline QString failureLineFault(const QString& shown, const QString& reason, const QString& path,
                                Qt::LayoutDirection direction, const QFont& font)
{
    const QString fault = pathReadingFault(shown, path, direction, font);
    if (!fault.isEmpty())
        return fault;
    if (direction == Qt::RightToLeft && !shown.contains(QChar(0x2066) + path + QChar(0x2069)))
        return QStringLiteral("\"%1\" does not lay out \"%2\" whole").arg(shown, path);
    const QString expected = QCoreApplication::translate("MainWindow", "Failed: %1").arg(reason);
    if (expected == QStringLiteral("Failed: %1").arg(reason))
        return QStringLiteral("\"%1\" is not translated").arg(expected);
    const QString read = direction == Qt::RightToLeft ? withoutIsolates(shown) : shown;
    if (read != expected)
        return QStringLiteral("\"%1\" instead of \"%2\"").arg(read, expected);
    if (withoutIsolates(reason) != reason)
        return QStringLiteral("the reason \"%1\" holds isolating marks").arg(reason);
    return QString();
}

// The build's translation of a language ("arabic", "german") and its layout direction, in
// force while this lives; English and left to right again afterwards.
class ProgramLanguage
{
public:
    ProgramLanguage(const QString& stem, Qt::LayoutDirection direction)
    {
        m_loaded = m_translator.load(stem + QStringLiteral(".vrll"), QStringLiteral(VORLA_PROGRAM_DIR "/langs"))
                   && QCoreApplication::installTranslator(&m_translator);
        QGuiApplication::setLayoutDirection(direction);
    }
    ~ProgramLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace VorlaTest
