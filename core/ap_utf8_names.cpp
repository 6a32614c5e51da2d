#include "core/ap_utf8_names.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTextCodec>

#include <clocale>
#include <langinfo.h>

namespace {

bool characterSetIsUtf8()
{
    const QByteArray set = QByteArray(nl_langinfo(CODESET)).toUpper().replace('-', "");
    return set == "UTF8";
}

void takeAgain()
{
    ApUtf8Names::take();
}

} // namespace

void ApUtf8Names::take()
{
    std::setlocale(LC_ALL, "");
    if (!characterSetIsUtf8() && !std::setlocale(LC_CTYPE, "C.UTF-8"))
        return;
    // Qt keeps the character set it met first, perhaps before this (arguments read early).
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

// The application object sets the locale from the environment as it is made.
Q_COREAPP_STARTUP_FUNCTION(takeAgain)
