// The main window's menus after a switch to each language of the Languages menu: the menu bar
// with its submenus, the tool buttons' menus and the tray's quick menu show no English text
// where that language's file translates it. A text may stay English only when the file
// translates it to itself, or when it reads the same in every language (names, formats).
#include "shell_fixture.h"

#include "mainwindow/main_window.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QXmlStreamReader>

using namespace ShellTest;

namespace {

// One shown text of a menu: where it is (menu path and position) and what it reads.
struct Entry {
    QString where;
    QString text;
};

void collect(QMenu* menu, const QString& where, QList<Entry>& entries)
{
    entries << Entry{where, menu->title()};
    const auto actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        if (action->isSeparator())
            continue;
        const QString at = where + QStringLiteral(" > ") + QString::number(i);
        if (action->menu())
            collect(action->menu(), at, entries);
        else
            entries << Entry{at, action->text()};
    }
}

// Every text of the window's lasting menus, in a fixed order.
QList<Entry> menuTexts(MainWindow& window)
{
    QList<Entry> entries;
    const auto barActions = window.menuBar()->actions();
    for (int i = 0; i < barActions.size(); ++i) {
        if (barActions[i]->menu())
            collect(barActions[i]->menu(), QStringLiteral("menu bar %1").arg(i), entries);
    }
    const QList<QPair<const char*, QMenu*>> buttons{
        {"new task", VorlaTest::child<QToolButton>(window, "newTaskButton")->menu()},
        {"delete task", VorlaTest::child<QToolButton>(window, "deleteTaskButton")->menu()},
        {"folders", VorlaTest::child<QToolButton>(window, "foldersButton")->menu()},
        {"utility tools", VorlaTest::child<QToolButton>(window, "utilityToolsButton")->menu()},
        {"search engine", VorlaTest::child<QToolButton>(window, "searchEngineButton")->menu()},
        {"bandwidth mode", VorlaTest::child<QToolButton>(window, "bandwidthModeButton")->menu()}};
    for (const auto& button : buttons)
        collect(button.second, QString::fromLatin1(button.first), entries);
    if (VorlaTest::inside(window).trayMenu)
        collect(VorlaTest::inside(window).trayMenu, QStringLiteral("tray"), entries);
    return entries;
}

// The texts that a language's file translates to themselves.
QSet<QString> keptByFile(const QString& stem)
{
    QFile file(QStringLiteral(VORLA_SOURCE_DIR "/resources/langs/") + stem + QStringLiteral(".ts"));
    QSet<QString> kept;
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept << source;
    }
    return kept;
}

// Texts that read the same in every language: the Languages menu names each language in
// its own words, and the root folder is "/".
const QSet<QString> SameInEveryLanguage{
    QStringLiteral("العربية"), QStringLiteral("中文"),      QStringLiteral("danske"),     QStringLiteral("Nederlands"),
    QStringLiteral("English"), QStringLiteral("suomalainen"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
    QStringLiteral("ελληνικά"), QStringLiteral("italiano"),  QStringLiteral("日本語"),     QStringLiteral("한국어"),
    QStringLiteral("norske"),  QStringLiteral("polski"),     QStringLiteral("Português"), QStringLiteral("Русский"),
    QStringLiteral("Español"), QStringLiteral("svenska"),    QStringLiteral("ไทย"),       QStringLiteral("Türk"),
    QStringLiteral("Український"), QStringLiteral("/")};

// The texts of `shown` still as in `english` that the language's file does not keep.
QStringList englishLeft(const QList<Entry>& shown, const QList<Entry>& english, const QSet<QString>& kept)
{
    QStringList faults;
    if (shown.size() != english.size())
        return {QStringLiteral("%1 texts, %2 in English").arg(shown.size()).arg(english.size())};
    for (int i = 0; i < shown.size(); ++i) {
        const QString& text = shown[i].text;
        if (shown[i].where != english[i].where)
            faults << shown[i].where + QStringLiteral(" is at ") + english[i].where + QStringLiteral(" in English");
        else if (!text.isEmpty() && text == english[i].text && !kept.contains(text)
                 && !SameInEveryLanguage.contains(text))
            faults << shown[i].where + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    return faults;
}

} // namespace

class TestMenusInEveryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = startVendorServer();
        QVERIFY(m_server);
        store(QStringLiteral("Language"), QStringLiteral("english"));
        m_window = std::make_unique<MainWindow>();
        m_english = menuTexts(*m_window);
        QVERIFY(m_english.size() > 50);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        store(QStringLiteral("Language"), QVariant());
    }

    void noEnglishLeft_data()
    {
        QTest::addColumn<QString>("action");
        for (QAction* action : VorlaTest::child<QMenu>(*m_window, "menuLanguages")->actions()) {
            if (!action->objectName().isEmpty() && action != VorlaTest::child<QAction>(*m_window, "actionEnglish"))
                QTest::newRow(qPrintable(action->objectName())) << action->objectName();
        }
    }

    void noEnglishLeft()
    {
        QFETCH(QString, action);
        m_window->findChild<QAction*>(action)->trigger();
        const QString stem = stored(QStringLiteral("Language")).toString();
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(VorlaTest::child<QMenu>(*m_window, "menuTasks")->title(),
                     QCoreApplication::translate("MainWindow", "&Tasks"));
        const QSet<QString> kept = keptByFile(stem);
        QVERIFY2(!kept.isEmpty(), qPrintable(stem));
        const QStringList faults = englishLeft(menuTexts(*m_window), m_english, kept);
        QVERIFY2(faults.isEmpty(), qPrintable(stem + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
    }

    // The check itself: an entry that missed the switch is found, a language's name is not.
    void findsATextLeftInEnglish()
    {
        VorlaTest::child<QAction>(*m_window, "actionGerman")->trigger();
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(VorlaTest::child<QMenu>(*m_window, "menuTasks")->title(), QStringLiteral("&Aufgaben"));
        const QSet<QString> kept = keptByFile(QStringLiteral("german"));
        QVERIFY(englishLeft(menuTexts(*m_window), m_english, kept).isEmpty());
        QAction* exit = VorlaTest::child<QMenu>(*m_window, "menuTasks")->actions().last();
        const QString german = exit->text();
        exit->setText(QStringLiteral("Exit"));
        QCOMPARE(englishLeft(menuTexts(*m_window), m_english, kept), QStringList{"menu bar 0 > 6: \"Exit\""});
        exit->setText(german);
        VorlaTest::inside(*m_window).trayMenu->actions().first()->setText(QStringLiteral("Show/Hide Vorla"));
        QCOMPARE(englishLeft(menuTexts(*m_window), m_english, kept), QStringList{"tray > 0: \"Show/Hide Vorla\""});
    }

private:
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
    QList<Entry> m_english;
};

VORLA_TEST_MAIN(TestMenusInEveryLanguage)
#include "test_menus_in_every_language.moc"
