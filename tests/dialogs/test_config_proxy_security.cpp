// The Proxy and Security pages: loading, saving and resetting their groups, the address
// validator and the range table.
#include "support/vorla_test.h"

#include "config_dialog_fixture.h"

#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTranslator>

using namespace ConfigTest;
namespace K = ApKeys::Config;

namespace {

// Drives the Proxy and Security pages through their widgets and compares what they show with what
// the settings store holds before and after. The store is cleared ahead of each test; a test then
// seeds the keys it needs before it creates the dialog, acts inside runModal, and usually reads
// the store back once the dialog has closed. The small helpers build widget names, change
// translations, collect log messages and flatten the range table into the form the store uses. The
// names in this array are the lower-case parts of widget names; store paths are built from the
// K::Proxy constants instead.
const char* const kProxyGroups[] = {"search", "httpftp", "p2p"};

// Joins the two parts into an object name: "p2p" and "port_spinBox" give "proxy_p2p_port_spinBox".
QString proxyWidget(const char* group, const char* field)
{
    return QStringLiteral("proxy_%1_%2").arg(QLatin1String(group), QLatin1String(field));
}

// Every text of the dialog's catalogue comes back changed.
class RenamingTranslator : public QTranslator
{
public:
    // A translator without a loaded catalogue reports itself empty, and Qt sends no language
    // change event when an empty one is installed; the dialog would then never retranslate.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no entry, so other contexts keep their
        // text. Style sheet text that passes through translation is left alone too, since brackets
        // around it would make it unusable as a style. "HTTP" in the dialog's context becomes
        // "[HTTP]".
        if (qstrcmp(context, "ApConfigDialog") != 0 || QByteArray(sourceText).startsWith("background-color"))
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
};

// Collects every message the program logs while it lives.
struct MessageLog
{
    // The list is static because a Qt message handler is a plain function and gets no pointer to
    // the object that installed it. It is not emptied when a MessageLog ends, so a second one
    // would still see the earlier lines.
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }
    // Messages are only stored and not passed on to the previous handler, so they do not appear in
    // the normal output while a MessageLog lives.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler previous;
    MessageLog() { previous = qInstallMessageHandler(handler); }
    ~MessageLog() { qInstallMessageHandler(previous); }
};

// Turns each row into "from&to", the same form as the entries stored under BannedIPRanges, so
// table and store can be compared with the same literals. Both cells of a row must hold an item,
// since they are read without a check.
QStringList tableRows(QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + QLatin1Char('&') + table->item(row, 1)->text();
    return rows;
}

} // namespace

class TestConfigProxySecurity : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStore(); }

    void proxyShowsDefaultsAndStoredTypes()
    {
        // One valid type, one type beyond the three entries and one port above the spin box's
        // limit; HTTPFTP stays unset to show the defaults.
        store({{path(K::Proxy::P2P, K::Proxy::Type), 2},
               {path(K::Proxy::Search, K::Proxy::Type), 5},
               {path(K::Proxy::Search, K::Proxy::Port), 99999}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ProxyCategory);
            QComboBox* search = t.w<QComboBox>("proxy_search_type_comboBox");
            QComboBox* httpftp = t.w<QComboBox>("proxy_httpftp_type_comboBox");
            QComboBox* p2p = t.w<QComboBox>("proxy_p2p_type_comboBox");
            QCOMPARE(httpftp->currentText(), QStringLiteral("Non Proxy"));
            QCOMPARE(p2p->currentText(), QStringLiteral("HTTP"));
            QCOMPARE(search->currentIndex(), -1); // a type outside the list selects nothing
            QCOMPARE(search->count(), 3);
            // The stored 99999 is cut to the spin box's maximum.
            QCOMPARE(t.w<QSpinBox>("proxy_search_port_spinBox")->value(), 65535);
            for (const char* group : kProxyGroups) {
                // The search port was seeded above, so the default of 3128 is expected only in the
                // other two groups.
                if (qstrcmp(group, "search") != 0)
                    QCOMPARE(t.w<QSpinBox>(qPrintable(proxyWidget(group, "port_spinBox")))->value(), 3128);
                for (const char* field : {"host_lineEdit", "username_lineEdit", "password_lineEdit"})
                    QVERIFY(t.w<QLineEdit>(qPrintable(proxyWidget(group, field)))->text().isEmpty());
                QCOMPARE(t.w<QLineEdit>(qPrintable(proxyWidget(group, "password_lineEdit")))->echoMode(),
                         QLineEdit::Password);
                QVERIFY(!t.w<QCheckBox>(qPrintable(proxyWidget(group, "loaddata_checkBox")))->isChecked());
            }
            // Values that had to be adjusted while loading must not count as edits by the user.
            QVERIFY(!t.anyPageModified());
            t.typeInto("proxy_search_host_lineEdit", QStringLiteral("proxy.example"));
            t.click("ok_pushButton");
        });
        // Saving writes what the widgets hold, not what was loaded: the stored type 5 became
        // "nothing selected" and goes back as -1, and port 99999 goes back as 65535. The valid P2P
        // type 2 survives unchanged.
        QCOMPARE(stored(path(K::Proxy::Search, K::Proxy::Type)).toInt(), -1);
        QCOMPARE(stored(path(K::Proxy::Search, K::Proxy::Port)).toInt(), 65535);
        QCOMPARE(stored(path(K::Proxy::P2P, K::Proxy::Type)).toInt(), 2);
        QVERIFY(t.dialog->proxySaved);
    }

    void changingOnePortWritesAllFifteenKeys()
    {
        DialogUnderTest t;
        MessageLog log;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ProxyCategory);
            t.typeInto("proxy_httpftp_port_spinBox", QStringLiteral("8080"));
            t.typeInto("proxy_p2p_password_lineEdit", QStringLiteral("hidden pw"));
            t.click("ok_pushButton");
        });
        // Three groups with five keys each: type, host, port, username and password. Editing two
        // fields is enough to write the whole set, defaults included.
        QCOMPARE(storedKeys(QString::fromLatin1(K::Proxy::Group)).size(), 15);
        for (const char* group : {K::Proxy::Search, K::Proxy::HTTPFTP, K::Proxy::P2P}) {
            QCOMPARE(stored(path(group, K::Proxy::Type)).toInt(), 0);
            QCOMPARE(stored(path(group, K::Proxy::Host)).toString(), QString());
            QCOMPARE(stored(path(group, K::Proxy::Username)).toString(), QString());
            // This compares pointers, not text. It works because the loop's list is built from the
            // same constants.
            QCOMPARE(stored(path(group, K::Proxy::Port)).toInt(), group == K::Proxy::HTTPFTP ? 8080 : 3128);
        }
        QCOMPARE(stored(path(K::Proxy::P2P, K::Proxy::Password)).toString(), QStringLiteral("hidden pw"));
        // Passwords are stored in this file, so group and others get no access. Qt reports the
        // Owner and the User flags together when the current user owns the file.
        QCOMPARE(QFile::permissions(VorlaTest::settingsFilePath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        // The log object is still alive here, so messages from the save itself are among the lines
        // searched.
        for (const QString& line : MessageLog::lines())
            QVERIFY2(!line.contains(QLatin1String("hidden pw")), qPrintable(line));
    }

    void proxyListCheckBoxMarksButStoresNothingAndResetRemovesTheGroup()
    {
        store({{path(K::Proxy::HTTPFTP, K::Proxy::Type), 1}, {path(K::Proxy::HTTPFTP, K::Proxy::Host), "h"}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ProxyCategory);
            t.click("proxy_p2p_loaddata_checkBox");
            // The box counts as a change to the page although its state is never written to the
            // store.
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::ProxyCategory));
            t.click("reset_pushButton");
            // Reset removes the keys at once, without waiting for OK or Apply, and it sets
            // proxySaved as well.
            QVERIFY(storedKeys(QString::fromLatin1(K::Proxy::Group)).isEmpty());
            QVERIFY(t.dialog->proxySaved);
            QVERIFY(!t.w<QCheckBox>("proxy_p2p_loaddata_checkBox")->isChecked());
            QCOMPARE(t.w<QComboBox>("proxy_httpftp_type_comboBox")->currentIndex(), 0);
            QVERIFY(t.w<QLineEdit>("proxy_httpftp_host_lineEdit")->text().isEmpty());
            t.click("ok_pushButton");
        });
        QVERIFY(!storedKeys(QString::fromLatin1(K::Proxy::Group)).contains(QStringLiteral("P2P/LoadData")));
        // OK after a reset writes the full set of keys again, now filled from the widgets' default
        // values; LoadData is still not among them.
        QCOMPARE(storedKeys(QString::fromLatin1(K::Proxy::Group)).size(), 15);
    }

    void languageChangeKeepsTheThreeTypeChoices()
    {
        store({{path(K::Proxy::Search, K::Proxy::Type), 1}, {path(K::Proxy::HTTPFTP, K::Proxy::Type), 2}});
        DialogUnderTest t;
        t.show();
        t.choosePage(ApConfigDialog::ProxyCategory);
        RenamingTranslator translator;
        QApplication::installTranslator(&translator);
        // Retranslation may finish after the install call returns, so this polls until the new
        // text appears. The types 1, 2 and 0 must still be the selected entries under their
        // changed names.
        QTRY_COMPARE(t.w<QComboBox>("proxy_search_type_comboBox")->currentText(), QStringLiteral("[Socks5]"));
        QCOMPARE(t.w<QComboBox>("proxy_httpftp_type_comboBox")->currentText(), QStringLiteral("[HTTP]"));
        QCOMPARE(t.w<QComboBox>("proxy_p2p_type_comboBox")->currentText(), QStringLiteral("[Non Proxy]"));
        // Refilling or renaming the entries must not be taken for a choice made by the user.
        QVERIFY(!t.anyPageModified());
        QApplication::removeTranslator(&translator);
    }

    void securityLoadsOnlyWholeRangesAndSavesThemBack()
    {
        // The flag has to be 1 for the list to be loaded at all. The first two entries lack an end
        // or a start and are dropped; the third has three parts, of which the first two are kept.
        store({{path(K::Security::Group, K::Security::BanIPRangeFlag), 1},
               {path(K::Security::Group, K::Security::BannedIPRanges),
                QStringList{"1.2.3.4&", "&5.6.7.8", "1.1.1.1&2.2.2.2&3.3.3.3", "10.0.0.1&10.0.0.255"}}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::SecurityCategory);
            QTableWidget* table = t.w<QTableWidget>("security_bannediplist_tableWidget");
            QCOMPARE(tableRows(table), (QStringList{"1.1.1.1&2.2.2.2", "10.0.0.1&10.0.0.255"}));
            QVERIFY(t.w<QWidget>("security_baniprange_widget")->isEnabled());
            QVERIFY(!t.w<QCheckBox>("security_encryptdatastream_checkBox")->isChecked());
            QVERIFY(!t.anyPageModified());
            // Any change on the page will do here: it makes OK save the page, and with it the
            // range list.
            t.click("security_encryptdatastream_checkBox");
            t.click("ok_pushButton");
        });
        // The list is rebuilt from the table, so the half ranges disappear from the store and the
        // third address of the long entry is gone.
        QCOMPARE(stored(path(K::Security::Group, K::Security::BannedIPRanges)).toStringList(),
                 (QStringList{"1.1.1.1&2.2.2.2", "10.0.0.1&10.0.0.255"}));
        QCOMPARE(stored(path(K::Security::Group, K::Security::EncryptDataStreamFlag)).toInt(), 1);
        QVERIFY(t.dialog->securitySaved);
    }

    void addressFieldsTakeOnlyAddressText_data()
    {
        // For each row: the text typed key by key, what the field then shows, the validator's
        // verdict on the whole typed text, and whether "Add" accepts the shown text.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("added");
        QTest::newRow("whole address") << "10.0.0.1" << "10.0.0.1" << int(QValidator::Acceptable) << true;
        // The validator lets an unfinished address stand, so it is the "Add" button that has to
        // refuse it.
        QTest::newRow("partial address") << "1.2.3." << "1.2.3." << int(QValidator::Acceptable) << false;
        QTest::newRow("group above 255") << "256.1.1.1" << "25.1.1.1" << int(QValidator::Invalid) << true;
        // Each letter is rejected and each dot is kept, which leaves three dots that no filter can
        // use.
        QTest::newRow("letters") << "a.b.c.d" << "..." << int(QValidator::Invalid) << false;
    }

    void addressFieldsTakeOnlyAddressText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, state);
        QFETCH(bool, added);
        DialogUnderTest t;
        QString message;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::SecurityCategory);
            // The cleared store leaves blocking off, so it is switched on before the address
            // fields are used.
            t.click("security_baniprange_checkBox");
            QLineEdit* from = t.w<QLineEdit>("security_ipfrom_lineEdit");
            QCOMPARE(from->text(), QStringLiteral("255.255.255.255"));
            t.typeInto(from, typed);
            QCOMPARE(from->text(), shown);
            // validate() takes both arguments by non-const reference, hence the copies. It gets
            // the typed text rather than the field's, because the field has already filtered out
            // the rejected keys.
            QString probe = typed;
            int position = 0;
            QCOMPARE(int(from->validator()->validate(probe, position)), state);
            QCOMPARE(t.w<QLineEdit>("security_ipto_lineEdit")->validator(), from->validator());
            // "Add" takes the texts as they stand when the filter can use them; other texts
            // are refused with a message.
            if (!added)
                answerMessageBox(QStringLiteral("ok"), &message);
            // A refusal opens a message box that blocks this call, so its answer has to be
            // arranged before the click.
            t.click("security_addiprange_pushButton");
            QCOMPARE(tableRows(t.w<QTableWidget>("security_bannediplist_tableWidget")),
                     added ? QStringList{shown + QStringLiteral("&255.255.255.255")} : QStringList());
            QCOMPARE(message.isEmpty(), added);
            if (!added)
                QVERIFY2(message.startsWith(QStringLiteral("\"") + shown + QStringLiteral("\" to \"255.255.255.255\" is not")),
                         qPrintable(message));
            // The text stays in place whether the range was added or refused, so a refused one can
            // be corrected.
            QCOMPARE(from->text(), shown);
            t.click("cancel_pushButton");
        });
    }

    void removeTakesOnlyTheSelectedRow()
    {
        store({{path(K::Security::Group, K::Security::BanIPRangeFlag), 1},
               {path(K::Security::Group, K::Security::BannedIPRanges), QStringList{"1.0.0.1&1.0.0.9", "2.0.0.1&2.0.0.9"}}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::SecurityCategory);
            QTableWidget* table = t.w<QTableWidget>("security_bannediplist_tableWidget");
            QAbstractButton* remove = t.button("security_removeiprange_pushButton");
            // Loading the list selects no row, so there is nothing to remove yet.
            QVERIFY(!remove->isEnabled());
            // The click goes to the viewport because item rectangles are given in its coordinates
            // and the table receives its mouse events there. Row 1 is the second range.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table->visualItemRect(table->item(1, 0)).center());
            QVERIFY(remove->isEnabled());
            t.click("security_removeiprange_pushButton");
            QCOMPARE(tableRows(table), QStringList{"1.0.0.1&1.0.0.9"});
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::SecurityCategory));
            t.click("ok_pushButton");
        });
        QCOMPARE(stored(path(K::Security::Group, K::Security::BannedIPRanges)).toStringList(),
                 QStringList{"1.0.0.1&1.0.0.9"});
    }

    void blockSwitchedOffKeepsTheStoredListAndResetRemovesTheGroup()
    {
        const QStringList ranges{"10.0.0.1&10.0.0.255"};
        store({{path(K::Security::Group, K::Security::BanIPRangeFlag), 1},
               {path(K::Security::Group, K::Security::EncryptDataStreamFlag), 1},
               {path(K::Security::Group, K::Security::BannedIPRanges), ranges}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::SecurityCategory);
            t.click("security_baniprange_checkBox");
            QVERIFY(!t.w<QWidget>("security_baniprange_widget")->isEnabled());
            // Apply saves while the dialog stays open, so the store can be checked before the
            // reset that follows.
            t.click("apply_pushButton");
            QCOMPARE(stored(path(K::Security::Group, K::Security::BanIPRangeFlag)).toInt(), 0);
            // Switching blocking off stores only the flag as 0; the ranges remain for a later
            // switch back on.
            QCOMPARE(stored(path(K::Security::Group, K::Security::BannedIPRanges)).toStringList(), ranges);

            t.click("reset_pushButton");
            // The group is already gone here, before the dialog is closed with Cancel.
            QVERIFY(storedKeys(QString::fromLatin1(K::Security::Group)).isEmpty());
            QCOMPARE(t.w<QTableWidget>("security_bannediplist_tableWidget")->rowCount(), 0);
            QVERIFY(!t.w<QCheckBox>("security_encryptdatastream_checkBox")->isChecked());
            t.click("cancel_pushButton");
        });
    }

    void blockFlagOffHidesTheListUntilTheTableIsSaved()
    {
        store({{path(K::Security::Group, K::Security::BanIPRangeFlag), 0},
               {path(K::Security::Group, K::Security::BannedIPRanges), QStringList{"1.0.0.1&1.0.0.9"}}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::SecurityCategory);
            // With the flag at 0 the stored range is not put into the table, although it is still
            // in the store.
            QCOMPARE(t.w<QTableWidget>("security_bannediplist_tableWidget")->rowCount(), 0);
            t.click("security_baniprange_checkBox");
            // Blocking needs a range: an empty list would be refused.
            t.typeInto("security_ipfrom_lineEdit", QStringLiteral("2.0.0.1"));
            t.typeInto("security_ipto_lineEdit", QStringLiteral("2.0.0.9"));
            t.click("security_addiprange_pushButton");
            t.click("ok_pushButton");
        });
        QCOMPARE(stored(path(K::Security::Group, K::Security::BannedIPRanges)).toStringList(),
                 QStringList{"2.0.0.1&2.0.0.9"});
        QCOMPARE(stored(path(K::Security::Group, K::Security::BanIPRangeFlag)).toInt(), 1);
    }
};

VORLA_TEST_MAIN(TestConfigProxySecurity)
#include "test_config_proxy_security.moc"
