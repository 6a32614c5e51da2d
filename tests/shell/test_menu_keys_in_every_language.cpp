// The keys of the main window in each language of the Languages menu: no two menus of the
// menu bar take one letter, no menu takes the letter of a key the window gives to Alt with
// it, and Alt+S opens the Settings dialog as the Options menu says.
#include "shell_fixture.h"

#include "mainwindow/main_window.h"
#include "support/find_child.h"
#include "support/main_window_test_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

using namespace ShellTest;

namespace {

bool withAlt(const QKeySequence& keys)
{
    return keys.count() == 1 && (keys[0] & Qt::AltModifier);
}

// Every key with Alt that reaches something in `window` other than its menu bar: the
// actions' shortcuts and the mnemonics of its buttons, labels and tabs, each with its owner.
QMultiMap<QKeySequence, QString> altKeys(MainWindow& window)
{
    QMultiMap<QKeySequence, QString> keys;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->menu())
            continue;
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (withAlt(shortcut))
                keys.insert(shortcut, action->objectName());
        }
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window)
            continue;
        QStringList texts;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            texts << label->text();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (!key.isEmpty())
                keys.insert(key, widget->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"'));
        }
    }
    return keys;
}

// The faults of the menu bar's letters in the language now in force.
QStringList menuBarFaults(MainWindow& window)
{
    QStringList faults;
    const QMultiMap<QKeySequence, QString> others = altKeys(window);
    QMap<QKeySequence, QString> menus;
    for (QAction* menu : window.menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        const QString shown = key.toString(QKeySequence::PortableText);
        if (key.isEmpty())
            faults << QStringLiteral("\"%1\" has no letter").arg(menu->text());
        else if (menus.contains(key))
            faults << QStringLiteral("\"%1\" and \"%2\" both take %3").arg(menus.value(key), menu->text(), shown);
        else
            menus.insert(key, menu->text());
        for (const QString& owner : others.values(key))
            faults << QStringLiteral("\"%1\" takes %2 of %3").arg(menu->text(), shown, owner);
    }
    return faults;
}

} // namespace

class TestMenuKeysInEveryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = startVendorServer();
        QVERIFY(m_server);
        store(QStringLiteral("Language"), QStringLiteral("english"));
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        store(QStringLiteral("Language"), QVariant());
    }

    void menuBarLettersAreFree_data() { addLanguageRows(VorlaTest::child<QMenu>(*m_window, "menuLanguages")); }

    void menuBarLettersAreFree()
    {
        QFETCH(QString, action);
        const QString language = switchLanguage(*m_window, action);
        QVERIFY(!language.isEmpty());
        const QStringList faults = menuBarFaults(*m_window);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(language + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
    }

    // The key the Options menu shows beside "Settings" stays Alt+S in every language, and
    // pressing it opens the dialog, with no menu of the menu bar opened instead.
    void altSOpensSettings_data() { addLanguageRows(VorlaTest::child<QMenu>(*m_window, "menuLanguages")); }

    void altSOpensSettings()
    {
        QFETCH(QString, action);
        const QString language = switchLanguage(*m_window, action);
        QVERIFY(!language.isEmpty());
        MainWindow& window = *m_window;
        QCOMPARE(VorlaTest::child<QAction>(window, "actionSettings_menu")->shortcut(),
                 QKeySequence(QStringLiteral("Alt+S")));
        // The offscreen platform gives the window back no activation when the dialog closes.
        QApplication::setActiveWindow(&window);
        QCOMPARE(QApplication::activeWindow(), &window);
        bool opened = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() == &VorlaTest::inside(window).configDialog()) {
                opened = true;
                VorlaTest::inside(window).configDialog().reject();
            }
        });
        watch.start(20);
        // S held with Alt: a separate press and release of Alt alone would leave the menu bar
        // in its keyboard mode here, where the dialog's window takes no focus of its own.
        QTest::keyPress(&window, Qt::Key_S, Qt::AltModifier);
        QTest::keyRelease(&window, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY2_WITH_TIMEOUT(opened, qPrintable(language), VorlaTest::scaledMs(5000));
        watch.stop();
        QVERIFY2(!QApplication::activePopupWidget(), qPrintable(language));
    }

    // The check itself finds a letter taken twice and a letter that a shortcut uses.
    void findsATakenLetter()
    {
        MainWindow& window = *m_window;
        QCOMPARE(switchLanguage(window, QStringLiteral("actionEnglish")), QStringLiteral("english"));
        QVERIFY(menuBarFaults(window).isEmpty());
        VorlaTest::child<QMenu>(window, "menuLanguages")->setTitle(QStringLiteral("&Sprachen"));
        QCOMPARE(menuBarFaults(window),
                 QStringList{QStringLiteral("\"&Sprachen\" takes Alt+S of actionSettings_menu")});
        VorlaTest::child<QMenu>(window, "menuLanguages")->setTitle(QStringLiteral("&Hilfe"));
        QCOMPARE(menuBarFaults(window), QStringList{QStringLiteral("\"&Hilfe\" and \"&Help\" both take Alt+H")});
        VorlaTest::child<QMenu>(window, "menuLanguages")->setTitle(QStringLiteral("&Languages"));
    }

private:
    std::unique_ptr<VendorServer::Server> m_server;
    std::unique_ptr<MainWindow> m_window;
};

VORLA_TEST_MAIN(TestMenuKeysInEveryLanguage)
#include "test_menu_keys_in_every_language.moc"
