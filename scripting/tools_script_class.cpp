/*
 * Lets site scripts call native text, URL and hash helpers. The constructor publishes static
 * functions on the engine's global object; a script call then reads its arguments by position,
 * checks how many there are, does the work through Qt or the shared text helpers and wraps the
 * result as a variant object. A call with an argument count the tool does not accept returns an
 * invalid value, which the script sees as undefined. The tools keep no state between calls. The
 * two that can multiply the size of their input work out the result's length first and throw a
 * RangeError instead of building it.
 */
#include "scripting/tools_script_class.h"

#include "scripting/script_run_guard.h"
#include "scripting/text_tools.h"
#include "scripting/version_compare.h"

#include <QCryptographicHash>
#include <QScriptContext>
#include <QScriptEngine>
#include <QUrl>
#include <QUrlQuery>

#include <climits>

namespace {

// Script conversion rules apply: undefined becomes the text "undefined", and an object is
// converted through its own toString, which may run script code.
QString textArg(QScriptContext* context, int index)
{
    return context->argument(index).toString();
}

// Follows the script's ToInt32: a fraction is cut off, text that is no number gives 0, and large
// values wrap, so 4294967297 becomes 1.
int intArg(QScriptContext* context, int index)
{
    return context->argument(index).toInt32();
}

// Script truth rules apply, so any non-empty text counts as true, even "false".
bool boolArg(QScriptContext* context, int index)
{
    return context->argument(index).toBool();
}

// Results are variant objects, so a script sees an object that converts to the value.
QScriptValue wrap(QScriptEngine* engine, const QString& text)
{
    return engine->newVariant(QVariant(text));
}

// Arithmetic and comparisons such as "< 0" convert the object to its number, but a strict "==="
// against a plain number is false because the types differ.
QScriptValue wrap(QScriptEngine* engine, int number)
{
    return engine->newVariant(QVariant(number));
}

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Common body of the three hash tools. The text is hashed as one byte per character, so a
// character such as U+00E9 goes in as the single byte E9 and not as its UTF-8 pair.
QScriptValue digest(QScriptContext* context, QScriptEngine* engine, QCryptographicHash::Algorithm algorithm)
{
    if (context->argumentCount() != 1)
        return QScriptValue();
    // toLatin1 turns every character above U+00FF into "?".
    const QByteArray bytes = textArg(context, 0).toLatin1();
    // toHex gives lower-case ASCII digits: 32 characters for MD4 and MD5, 40 for SHA-1.
    return wrap(engine, QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex()));
}

// Occurrences that replace() would substitute: non-overlapping, left to right.
qint64 occurrences(const QString& text, const QString& before, Qt::CaseSensitivity cs)
{
    // An empty search text matches before each character and once at the end: replacing it with
    // "-" in "ab" gives "-a-b-", three matches for two characters.
    if (before.isEmpty())
        return text.size() + 1;
    qint64 count = 0;
    // The search resumes behind the whole match, so "aa" is found once in "aaa". This has to stay
    // in step with QString::replace, or the size estimates built on it are wrong.
    for (int at = text.indexOf(before, 0, cs); at >= 0; at = text.indexOf(before, at + before.size(), cs))
        ++count;
    return count;
}

// A result larger than the run's memory limit would end the whole process: the script
// gets an error instead.
bool fitsMemoryLimit(qint64 characters)
{
    // A QChar takes two bytes, hence the conversion before comparing with the limit. The second
    // bound keeps the length well inside the int range of a QString, however high the memory limit
    // is.
    return characters * qint64(sizeof(QChar)) <= ScriptRunGuard::memoryLimit() && characters < qint64(INT_MAX / 2);
}

// throwError raises the exception in the script and returns the error object; the caller must
// return at once, before the large text is built. The script can catch the error.
QScriptValue tooLarge(QScriptContext* context, const char* tool)
{
    return context->throwError(QScriptContext::RangeError,
                               QStringLiteral("%1: the result would exceed the memory limit").arg(QLatin1String(tool)));
}

} // namespace

ToolsScriptClass::ToolsScriptClass(QScriptEngine* engine)
    : QObject(nullptr)
{
    using Tool = QScriptValue (*)(QScriptContext*, QScriptEngine*);
    // Built once and shared by all engines. The names are what scripts call, so renaming one
    // breaks the scripts that use it.
    static const struct
    {
        const char* name;
        Tool function;
    } tools[] = {
        {"getUrlHost", func_getUrlHost},       {"getUrlParam", func_getUrlParam},
        {"cleanUrl", func_cleanUrl},           {"copyBetween", func_copyBetween},
        {"getToken", func_getToken},           {"getTokenCount", func_getTokenCount},
        {"strRemove", func_strRemove},         {"strCopy", func_strCopy},
        {"strReplace", func_strReplace},       {"strIndexOf", func_strIndexOf},
        {"strLastIndexOf", func_strLastIndexOf}, {"strFormat", func_strFormat},
        {"splitString", func_splitString},     {"trimString", func_trimString},
        {"simplifyString", func_simplifyString}, {"getMd4", func_getMd4},
        {"getMd5", func_getMd5},               {"getSha1", func_getSha1},
    };
    // The 0 is only the function's declared length; the engine passes on any number of arguments,
    // which is why each tool checks argumentCount itself.
    QScriptValue global = engine->globalObject();
    for (const auto& tool : tools)
        global.setProperty(QString::fromLatin1(tool.name), engine->newFunction(tool.function, 0));
}

ToolsScriptClass::~ToolsScriptClass() = default;

// A text without a scheme is parsed as a relative path, so its host comes back empty.
QScriptValue ToolsScriptClass::func_getUrlHost(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 1)
        return QScriptValue();
    return wrap(engine, QUrl(textArg(context, 0), QUrl::TolerantMode).host());
}

QScriptValue ToolsScriptClass::func_getUrlParam(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 2)
        return QScriptValue();
    const QUrlQuery query(QUrl(textArg(context, 0), QUrl::TolerantMode));
    const QString name = textArg(context, 1);
    // Names and values are both decoded before the comparison, so the script passes the plain
    // name. The match is case-sensitive and the first one wins: "a=1&a=2" gives "1" for "a".
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        if (item.first == name)
            return wrap(engine, item.second);
    }
    // A name that does not occur gives an empty text rather than undefined.
    return wrap(engine, QString());
}

// Decoding repeats until no "%" is left, so "%252F" first becomes "%2F" and then "/" in a single
// call. A text whose "?" comes before its first "%" is returned unchanged.
QScriptValue ToolsScriptClass::func_cleanUrl(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 1)
        return QScriptValue();
    return wrap(engine, cleanURL(textArg(context, 0)));
}

// The end marker is searched for only behind the start marker: "]x[1][2]" with "[" and "]" gives
// "1".
QScriptValue ToolsScriptClass::func_copyBetween(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 3)
        return QScriptValue();
    return wrap(engine, copyBetween(textArg(context, 0), textArg(context, 1), textArg(context, 2)));
}

// The index counts from 0: token 1 of "a,b,c" at "," is "b".
QScriptValue ToolsScriptClass::func_getToken(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 3)
        return QScriptValue();
    return wrap(engine, getToken(textArg(context, 0), textArg(context, 1), intArg(context, 2)));
}

QScriptValue ToolsScriptClass::func_getTokenCount(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 2)
        return QScriptValue();
    return wrap(engine, getTokenCount(textArg(context, 0), textArg(context, 1)));
}

// The numbers are a position and a length, unlike strCopy, which takes a start and an end:
// removing 1, 2 from "abcdef" leaves "adef", while copying 1, 3 from it gives "bc".
QScriptValue ToolsScriptClass::func_strRemove(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 3)
        return QScriptValue();
    return wrap(engine, textArg(context, 0).remove(intArg(context, 1), intArg(context, 2)));
}

QScriptValue ToolsScriptClass::func_strCopy(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 3)
        return QScriptValue();
    return wrap(engine, copy(textArg(context, 0), intArg(context, 1), intArg(context, 2)));
}

QScriptValue ToolsScriptClass::func_strReplace(QScriptContext* context, QScriptEngine* engine)
{
    const int count = context->argumentCount();
    if (count < 3)
        return QScriptValue();
    // The flag is read only when exactly four arguments are given; otherwise the search is
    // case-sensitive.
    const bool caseSensitive = count == 4 ? boolArg(context, 3) : true;
    QString text = textArg(context, 0);
    const QString before = textArg(context, 1);
    const QString after = textArg(context, 2);
    const qint64 found = occurrences(text, before, sensitivity(caseSensitive));
    // The length is exact, since the count used the same case rule as the replacement below: 10
    // characters with 3 matches growing from 2 to 5 give 10 + 3 * 3 = 19. The cast keeps the
    // product in 64 bits; 100,000 matches growing by 50,000 each would overflow an int.
    if (!fitsMemoryLimit(text.size() + found * (qint64(after.size()) - before.size())))
        return tooLarge(context, "strReplace");
    return wrap(engine, text.replace(before, after, sensitivity(caseSensitive)));
}

QScriptValue ToolsScriptClass::func_strIndexOf(QScriptContext* context, QScriptEngine* engine)
{
    const int count = context->argumentCount();
    if (count < 2)
        return QScriptValue();
    // QString counts a negative start from the end, so -3 in "abcabc" begins at index 3.
    const int from = count >= 3 ? intArg(context, 2) : 0;
    const bool caseSensitive = count >= 4 ? boolArg(context, 3) : true;
    return wrap(engine, textArg(context, 0).indexOf(textArg(context, 1), from, sensitivity(caseSensitive)));
}

QScriptValue ToolsScriptClass::func_strLastIndexOf(QScriptContext* context, QScriptEngine* engine)
{
    const int count = context->argumentCount();
    if (count < 2)
        return QScriptValue();
    const QString text = textArg(context, 0);
    const QString sub = textArg(context, 1);
    // -1 stands for the last character, so without a start the whole text is searched backwards.
    int from = count >= 3 ? intArg(context, 2) : -1;
    const bool caseSensitive = count >= 4 ? boolArg(context, 3) : true;
    // A start at or past the end finds nothing (Qt 5 would search from the last place).
    if (from < 0)
        from += text.length();
    // Only an empty search text may start exactly at the end: in "abc", start 3 finds "" but not
    // "c".
    if (from >= text.length() && !(from == text.length() && sub.isEmpty()))
        return wrap(engine, -1);
    // The start lay before the beginning of the text. It must not reach lastIndexOf, which would
    // count it from the end a second time: -5 in "abc" is now -2, and Qt would read that as index
    // 1.
    if (from < 0)
        return wrap(engine, -1);
    return wrap(engine, text.lastIndexOf(sub, from, sensitivity(caseSensitive)));
}

QScriptValue ToolsScriptClass::func_strFormat(QScriptContext* context, QScriptEngine* engine)
{
    const int count = context->argumentCount();
    if (count < 1)
        return QScriptValue();
    QString text = textArg(context, 0);
    // Highest number first, so "%12" is filled before "%1" could take part of it.
    for (int k = count - 1; k >= 1; --k) {
        const QString placeholder = QLatin1Char('%') + QString::number(k);
        const QString value = textArg(context, k);
        const qint64 found = occurrences(text, placeholder, Qt::CaseSensitive);
        // Checked anew in each round, because the values filled in so far have already changed the
        // text's length.
        if (!fitsMemoryLimit(text.size() + found * (qint64(value.size()) - placeholder.size())))
            return tooLarge(context, "strFormat");
        // Values become part of the text for later rounds: the format "%2" with the values "a" and
        // "%1" first turns into "%1" and then into "a". Placeholders without an argument stay as
        // they are.
        text.replace(placeholder, value, Qt::CaseSensitive);
    }
    return wrap(engine, text);
}

QScriptValue ToolsScriptClass::func_splitString(QScriptContext* context, QScriptEngine* engine)
{
    const int count = context->argumentCount();
    if (count < 2)
        return QScriptValue();
    // "a,,b" split at "," gives three parts by default and two when the flag is false.
    const bool keepEmptyParts = (count == 3 || count == 4) ? boolArg(context, 2) : true;
    const bool caseSensitive = count == 4 ? boolArg(context, 3) : true;
    const QStringList parts = textArg(context, 0).split(textArg(context, 1),
                                                        keepEmptyParts ? Qt::KeepEmptyParts : Qt::SkipEmptyParts,
                                                        sensitivity(caseSensitive));
    // A real script array of plain strings, not wrapped variants, so length, indexing and strict
    // comparison of the parts work as usual.
    QScriptValue array = engine->newArray(uint(parts.size()));
    for (int i = 0; i < parts.size(); ++i)
        array.setProperty(quint32(i), QScriptValue(parts.at(i)));
    return array;
}

QScriptValue ToolsScriptClass::func_trimString(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 1)
        return QScriptValue();
    return wrap(engine, textArg(context, 0).trimmed());
}

// Also shrinks each inner run of whitespace to one space, which trimString leaves alone.
QScriptValue ToolsScriptClass::func_simplifyString(QScriptContext* context, QScriptEngine* engine)
{
    if (context->argumentCount() != 1)
        return QScriptValue();
    return wrap(engine, textArg(context, 0).simplified());
}

QScriptValue ToolsScriptClass::func_getMd4(QScriptContext* context, QScriptEngine* engine)
{
    return digest(context, engine, QCryptographicHash::Md4);
}

QScriptValue ToolsScriptClass::func_getMd5(QScriptContext* context, QScriptEngine* engine)
{
    return digest(context, engine, QCryptographicHash::Md5);
}

QScriptValue ToolsScriptClass::func_getSha1(QScriptContext* context, QScriptEngine* engine)
{
    return digest(context, engine, QCryptographicHash::Sha1);
}
