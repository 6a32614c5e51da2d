#pragma once
// What every test of the whole main window needs: the vendor-server stand-in on 127.0.0.1,
// a BitTorrent session that would listen on 127.0.0.1 only with the network services off,
// and no automatic update check.
#include "core/ap_settings.h"
#include "vendor_server.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

class WindowTestEnvironment
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString bundle = m_dir.filePath(QStringLiteral("served.vrlr"));
        QFile file(bundle);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("served bundle");
        file.close();
        VendorServer::Options options;
        options.bundleFile = bundle;
        m_server = std::make_unique<VendorServer::Server>(options);
        if (!m_server->start())
            return false;
        qputenv("VORLA_SERVER_URL", m_server->baseUrl().toUtf8());
        qputenv("VORLA_LISTEN_ADDRESS", "127.0.0.1:0");
        ApSettings settings;
        settings.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
        for (const char* flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        return true;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VendorServer::Server> m_server;
};
