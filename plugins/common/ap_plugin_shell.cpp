/*
 * Gives the helper programs a common start: a language name, the translator loaded for it, the
 * Fusion style and two window helpers. loadLanguage() takes its name from chosenLanguageName(),
 * which turns to languageTable() only when the stored setting reads "null". No state is kept here;
 * the effects land on the application object, which has to exist before loadLanguage() installs
 * anything.
 */
#include "plugins/common/ap_plugin_shell.h"

#include "core/ap_settings.h"

#include <QApplication>
#include <QLocale>
#include <QMap>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace ApPluginShell {

namespace {

QMap<QLocale::Language, QString> languageTable()
{
    return {
        {QLocale::German, QStringLiteral("german")},
        {QLocale::English, QStringLiteral("english")},
        {QLocale::Spanish, QStringLiteral("spanish")},
        {QLocale::French, QStringLiteral("french")},
        {QLocale::Portuguese, QStringLiteral("portuguese")},
        {QLocale::Russian, QStringLiteral("russian")},
        {QLocale::Arabic, QStringLiteral("arabic")},
        {QLocale::Chinese, QStringLiteral("chinese")},
        {QLocale::Japanese, QStringLiteral("japanese")},
        {QLocale::Korean, QStringLiteral("korean")},
    };
}

} // namespace

QString chosenLanguageName()
{
    QString name;
    {
        // The main program's store; read only, never written from here.
        const ApSettings settings(ApSettings::Access::ReadOnly);
        name = settings.value(QStringLiteral("Language"), QStringLiteral("null")).toString();
    }
    if (name != QLatin1String("null"))
        return name;
    // A system language without a row, such as Italian, gives an empty name, and loadLanguage()
    // then installs nothing.
    return languageTable().value(QLocale::system().language());
}

QString loadLanguage(QTranslator& translator)
{
    const QString name = chosenLanguageName();
    if (name.isEmpty())
        return QString();
    // A missing resource leaves the translator empty: the English source texts show.
    translator.load(QStringLiteral(":/langs/") + name + QStringLiteral(".vrll"));
    // The application keeps only a pointer, so the caller's translator has to live for as long as
    // its texts are wanted.
    QCoreApplication::installTranslator(&translator);
    if (name == QLatin1String("arabic"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
    return name;
}

void applyLook()
{
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        return;
    QApplication::setStyle(style);
    QApplication::setPalette(QApplication::style()->standardPalette());
}

QString toolTipStyleSheet()
{
    return QStringLiteral("QToolTip{background-color:rgb(14,63,88);border-color:rgb(130,130,130);"
                          "border-width:1px;border-style:solid;color:rgb(202,228,255);opacity:245;}");
}

void setStayOnTopFlags(QWidget* window, int buttonHint)
{
    // The first call replaces all the flags and the second adds to the result. setWindowFlags()
    // hides a visible window, so this belongs before show().
    window->setWindowFlags(Qt::WindowFlags(buttonHint));
    window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
}

} // namespace ApPluginShell
