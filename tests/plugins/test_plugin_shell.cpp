// The helper programs' translation loader against a fixture translation resource and a real
// settings store in the test's own configuration folder. The system-language cases run in a
// child process of this program with LC_ALL set.
#include "core/ap_settings.h"
#include "plugins/common/ap_plugin_shell.h"
#include "support/testutil.h"

#include <QApplication>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

namespace {

// A null value stands for a missing key, which makes the loader turn to the system language. That
// is a different case from any stored text, even one that matches no translation.
void storeLanguage(const QVariant& value)
{
    ApSettings settings;
    if (value.isNull())
        settings.remove(QStringLiteral("Language"));
    else
        settings.setValue(QStringLiteral("Language"), value);
}

// What a run of the loader left behind, as one line.
QString loaderOutcome()
{
    QTranslator translator;
    ApPluginShell::loadLanguage(translator);
    // translate() gives back the source text "Hello" when no installed translator knows it, so
    // text shows whether the translation really works.
    const QString text = QCoreApplication::translate("LoaderFixture", "Hello");
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    // removeTranslator() returns true only for a translator that was installed. One call thus
    // answers the question and cleans up for the next run.
    const bool installed = QCoreApplication::removeTranslator(&translator);
    // The direction is application-wide. It was read above and is put back here, so one row cannot
    // influence the next.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The text is filled in last, so a percent sign in it cannot be mistaken for a place marker.
    return QStringLiteral("installed=%1 empty=%2 rtl=%3 text=%4")
        .arg(int(installed)).arg(int(translator.isEmpty())).arg(int(rtl)).arg(text);
}

} // namespace

class TestPluginShell : public QObject
{
    Q_OBJECT
private slots:
    void loader_data();
    void loader();
    void systemLanguage_data();
    void systemLanguage();
    void lookIsFusion();
    void settingsStoreStaysPrivate();
};

// With a stored language a translator is installed even when no translation is found, which shows
// as installed=1 empty=1. The name is matched with its case: "Arabic" neither translates nor turns
// the layout round.
void TestPluginShell::loader_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("german translates") << QVariant(QStringLiteral("german"))
                                       << QStringLiteral("installed=1 empty=0 rtl=0 text=Hallo");
    QTest::newRow("arabic right-to-left")
        << QVariant(QStringLiteral("arabic"))
        << QStringLiteral("installed=1 empty=0 rtl=1 text=") + QString::fromUtf8("مرحبا");
    QTest::newRow("Arabic in capitals finds nothing")
        << QVariant(QStringLiteral("Arabic")) << QStringLiteral("installed=1 empty=1 rtl=0 text=Hello");
    QTest::newRow("english installs an empty translator")
        << QVariant(QStringLiteral("english")) << QStringLiteral("installed=1 empty=1 rtl=0 text=Hello");
}

void TestPluginShell::loader()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, outcome);
    storeLanguage(stored);
    QCOMPARE(loaderOutcome(), outcome);
}

// Here a language without a translation leaves nothing installed, so Italian gives installed=0,
// unlike a stored name that finds nothing.
void TestPluginShell::systemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8")
                            << QStringLiteral("installed=1 empty=0 rtl=0 text=Bonjour");
    QTest::newRow("Italian") << QStringLiteral("it_IT.UTF-8")
                             << QStringLiteral("installed=0 empty=1 rtl=0 text=Hello");
}

// The locale is taken from the environment when a process starts, so each row needs a fresh one.
// The child sees the same settings store, from which the key has just been removed.
void TestPluginShell::systemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, outcome);
    storeLanguage(QVariant()); // the key is missing
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLA_LOADER_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    // LANGUAGE can take precedence over LC_ALL when the interface language is chosen, so a value
    // inherited from the tester's shell could change the outcome.
    env.remove(QStringLiteral("LANGUAGE"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(VorlaTest::scaledMs(60000)));
    QCOMPARE(child.exitCode(), 0);
    // trimmed() drops the line feed that the child prints after the outcome.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), outcome);
}

void TestPluginShell::lookIsFusion()
{
    ApPluginShell::applyLook();
    QCOMPARE(QApplication::style()->objectName().toLower(), QStringLiteral("fusion"));
    // The colours have to come from the style and not from the desktop's theme.
    QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());
    QVERIFY(ApPluginShell::toolTipStyleSheet().startsWith(QStringLiteral("QToolTip{background-color:rgb(14,63,88);")));
}

// Reading the language must not write one, and a store that the loader creates must be closed to
// other users.
void TestPluginShell::settingsStoreStaysPrivate()
{
    storeLanguage(QVariant());
    // An existing file would keep its old permissions and prove nothing, so the loader has to
    // start without one.
    QFile::remove(QSettings(QStringLiteral("Vorla"), QStringLiteral("vorla")).fileName());
    QTranslator translator;
    ApPluginShell::loadLanguage(translator);
    QCoreApplication::removeTranslator(&translator);
    const QFileInfo store(QSettings(QStringLiteral("Vorla"), QStringLiteral("vorla")).fileName());
    // The loader may also leave no file behind, which is fine. If there is one, mode 0600 passes,
    // while 0644 fails by its two read bits for group and others.
    if (store.exists())
        QCOMPARE(int(store.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                            | QFile::WriteOther)), 0);
    QVERIFY(!QSettings(QStringLiteral("Vorla"), QStringLiteral("vorla")).contains(QStringLiteral("Language")));
}

int main(int argc, char** argv)
{
    // Registers the fixture translations before either branch below runs the loader.
    Q_INIT_RESOURCE(PluginLoaderFixture);
    QApplication app(argc, argv);
    // In the child only the outcome line may reach standard output, as the parent compares all of
    // it. That is why this branch returns before QtTest prints anything.
    if (qEnvironmentVariableIsSet("VORLA_LOADER_CHILD")) {
        std::printf("%s\n", loaderOutcome().toUtf8().constData());
        return 0;
    }
    TestPluginShell tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_plugin_shell.moc"
