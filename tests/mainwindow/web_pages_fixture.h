#pragma once
// Shared set-up of the built-in page tests: the in-process vendor-server stand-in, the
// settings that keep the window's engine on this machine, and search-view bundles made with
// the resource compiler, each with a page that shows its own marker text.
#include "core/ap_settings.h"
#include "core/ap_vorla_docs.h"
#include "support/testutil.h"
#include "vendor_server.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QtTest>

namespace WebPagesFixture {

inline const QString Views = QString::fromLatin1(VendorServer::ViewsPrefix);
inline const QString BundlePath = Views + QStringLiteral("/sview.vrlr");
inline const QString FavoritesPath = Views + QStringLiteral("/favorites.html");
inline const QString SelfIpPath = QStringLiteral("/vrl/z_vrl_z/separate_scripts/vrlselfip.php");

// The search-view bundle the build ships beside the program.
inline QString shippedBundle()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/sview.vrlr");
}

inline void writeSetting(const QString& key, const QVariant& value)
{
    ApSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

inline QVariant readSetting(const QString& key)
{
    ApSettings settings;
    return settings.value(key);
}

// Network flags 0 and no update check, as every window test needs.
inline void keepEngineLocal(const QString& serverBaseUrl)
{
    qputenv("VORLA_SERVER_URL", serverBaseUrl.toUtf8());
    qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
    writeSetting(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    writeSetting(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
    for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        writeSetting(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
}

inline QString dataFolder()
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    ApUtilities::VorlaDocs::loadInitDoc(doc);
    return doc.dataFolder;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A bundle whose search page shows `marker` in the element "marker", padded with
// incompressible bytes so that a reply can be cut short in its middle.
inline QString makeBundle(const QString& folder, const QString& marker, int paddingBytes = 64 * 1024)
{
    const QString root = folder + QLatin1Char('/') + marker;
    QByteArray padding(paddingBytes, Qt::Uninitialized);
    QRandomGenerator random(quint32(qHash(marker)));
    for (char& byte : padding)
        byte = char(random.bounded(256));
    const QByteArray page = "<!DOCTYPE html><html><body><div id=\"marker\">" + marker.toUtf8()
                            + "</div><input id=\"search_input_0\"></body></html>";
    if (!writeFile(root + QStringLiteral("/sview/search.html"), page)
        || !writeFile(root + QStringLiteral("/sview/padding.bin"), padding)
        || !writeFile(root + QStringLiteral("/bundle.qrc"),
                      "<RCC><qresource prefix=\"/\"><file>sview/search.html</file>"
                      "<file>sview/padding.bin</file></qresource></RCC>"))
        return QString();
    const QString out = folder + QLatin1Char('/') + marker + QStringLiteral(".vrlr");
    QProcess rcc;
    rcc.setWorkingDirectory(root);
    rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
              {QStringLiteral("--binary"), QStringLiteral("--no-compress"), QStringLiteral("-o"), out,
               QStringLiteral("bundle.qrc")});
    if (!rcc.waitForFinished(VorlaTest::scaledMs(30000)) || rcc.exitCode() != 0)
        return QString();
    return out;
}

} // namespace WebPagesFixture
