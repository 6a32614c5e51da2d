// Stand-in for the updater plug-in in tests. It keeps the updater's side of the shared word
// (same key rule, attach, lock, write, unlock, detach) without fetching anything. In the
// folder named by VORLA_TEST_UPDATER_DIR, the file "value" holds the outcome it writes (none
// when the file is missing), and the file "args" receives its arguments, one a line, once it
// is done.
#include <QCoreApplication>
#include <QFile>
#include <QSharedMemory>
#include <QStringList>

#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);

    const QString folder = qEnvironmentVariable("VORLA_TEST_UPDATER_DIR");
    bool hasValue = false;
    qint32 value = 0;
    QFile valueFile(folder + QStringLiteral("/value"));
    if (!folder.isEmpty() && valueFile.open(QIODevice::ReadOnly))
        value = valueFile.readAll().trimmed().toInt(&hasValue);
    if (arguments.size() >= 3 && hasValue) {
        QSharedMemory memory(QCoreApplication::applicationDirPath() + QStringLiteral("updaterNotifyMemory"));
        if (memory.attach(QSharedMemory::ReadWrite)) {
            memory.lock();
            std::memcpy(memory.data(), &value, sizeof value);
            memory.unlock();
            memory.detach();
        }
    }

    if (!folder.isEmpty()) {
        const QString record = folder + QStringLiteral("/args");
        // Written aside and renamed, so a reader never sees half of it.
        QFile out(record + QStringLiteral(".part"));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(arguments.join(QLatin1Char('\n')).toUtf8());
            out.close();
            QFile::rename(out.fileName(), record);
        }
    }
    return 0;
}
