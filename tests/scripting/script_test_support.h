#pragma once
// Helpers of the site-script tests: script files in a temporary folder and the warnings
// that a run writes.
#include <QFile>
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>

class WarningCatcher
{
public:
    WarningCatcher()
    {
        QMutexLocker lock(&mutex());
        caught().clear();
        previous = qInstallMessageHandler(handler);
    }
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    static QStringList messages()
    {
        QMutexLocker lock(&mutex());
        return caught();
    }
    static QStringList pluginErrors()
    {
        QStringList out;
        for (const QString& m : messages()) {
            if (m.startsWith(QLatin1String("Plugin error : ")))
                out.append(m);
        }
        return out;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg) {
            QMutexLocker lock(&mutex());
            caught().append(message);
        }
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& caught()
    {
        static QStringList list;
        return list;
    }
    QtMessageHandler previous;
};

// Writes a script file and returns its path.
inline QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

// Registration of an acceptable script inside RegistVideoService.
inline QByteArray registration(const QByteArray& id = "vid")
{
    return "function RegistVideoService() { version = '1.0'; minVersion = '1.0.1'; ID = '" + id
           + "'; caption = 'Vid'; }\n";
}
