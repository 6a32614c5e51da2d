// The torrent file page: which files are refused, what a torrent shows, the file choice, and the
// record the start button and the silent set-up write.
#include "dialog_driver.h"
#include "torrent_fixtures.h"

#include "support/vorla_test.h"

#include "core/ap_settings.h"
#include "core/ap_task_record.h"
#include "core/ap_utilities.h"
#include "core/ap_vorla_docs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <libtorrent/hex.hpp>

using namespace DialogTest;
using namespace ApGlobals::Ui;
using TorrentFixture::Shape;

namespace {
QVariant recordValue(const QString& key, const char* name)
{
    ApSettings settings;
    // A value that was not written comes back as an invalid QVariant, which converts to 0 or an
    // empty list. Tests that must tell "absent" from "empty" therefore check isValid().
    return settings.value(QStringLiteral("DownloadTasks/") + key + QLatin1Char('/') + QLatin1String(name));
}

QString labelText(ApNewTaskDialog& d, const char* name)
{
    return child<QLabel>(d, name)->text();
}

// Clicks the check box of a row of the files table.
void clickCheck(ApNewTaskDialog& d, int row)
{
    QTableWidget* table = child<QTableWidget>(d, "bttask_files_tableWidget");
    QTableWidgetItem* item = table->item(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.rect = table->visualItemRect(item);
    // Without this feature flag the style would not lay out a check indicator, and the rectangle
    // asked for below would not be the one drawn in the cell.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.state |= QStyle::State_Enabled;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    // visualItemRect works in viewport coordinates, so the click goes to the viewport and not to
    // the table. It has to hit the indicator itself, because a click elsewhere in the cell selects
    // without toggling.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
}

// Edits the saved name in column 1 as a user would, with F2, typing and Return. The checks in here
// return from this helper alone, so after a failure the caller carries on.
void renameRow(ApNewTaskDialog& d, int row, const QString& name)
{
    QTableWidget* table = child<QTableWidget>(d, "bttask_files_tableWidget");
    table->setFocus();
    table->setCurrentItem(table->item(row, 1));
    QTest::keyClick(table, Qt::Key_F2);
    QLineEdit* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    // The editor opens with the old name in it; selecting that first makes the typed text replace
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the edit from the event loop.
    QTRY_COMPARE(table->item(row, 1)->text(), name);
}
} // namespace

// The test functions run in the order they are declared and share one settings store. A test that
// presses the start button depends on the download folder stored at that moment, so it either sets
// its own or relies on the one an earlier function left.
class TestTorrentFilePage : public QObject
{
    Q_OBJECT

    ApUtilities::VorlaDocs::ApInitDoc initDoc;
    ApGlobals::Vrl::GlobalParams params;
    QTemporaryDir work;
    QTemporaryDir saveTo;

    QString torrentFile(const Shape& shape, const QString& name = QStringLiteral("t.torrent"))
    {
        const QString path = work.filePath(name);
        if (!TorrentFixture::write(path, TorrentFixture::bencoded(shape)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        ApUtilities::VorlaDocs::loadInitDoc(initDoc);
        params.userAgent = QStringLiteral("Vorla/1.3.5");
        ApSettings settings;
        settings.setValue("Config/General/DownloadedTo", saveTo.path());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<size:N>" for N zero bytes; "<missing>"
        QTest::addColumn<QString>("message");    // a message that ends in "*" is a prefix
        // The two rows sit on either side of the size limit. Thirty million zero bytes get past it
        // and fail as undecodable data, while one byte more is refused for its size.
        QTest::newRow("30,000,000 bytes pass the size test")
            << QByteArray("<size:30000000>") << "This is not a valid Torrent file. Please choose another one.";
        QTest::newRow("30,000,001 bytes") << QByteArray("<size:30000001>")
                                          << "File too large. Please check if it is a valid Torrent.";
        QTest::newRow("missing") << QByteArray("<missing>") << "File is empty. Please check if it is a valid Torrent.";
        QTest::newRow("empty") << QByteArray("<size:0>") << "File is empty. Please check if it is a valid Torrent.";
        QTest::newRow("plain text") << QByteArray("just some text\n")
                                    << "This is not a valid Torrent file. Please choose another one.";
        // The brackets are balanced, so this is well-formed bencoding that nests 1,001 deep. It
        // has to be reported as an invalid file, with the same words as plain text.
        QTest::newRow("1,001 nested lists") << QByteArray(1001, 'l') + QByteArray(1001, 'e')
                                            << "This is not a valid Torrent file. Please choose another one.";
        // This is a valid dictionary that maps "foo" to 1, so it decodes and fails in the later
        // step, whose message carries the library's own error text.
        QTest::newRow("no info dictionary") << QByteArray("d3:fooi1ee") << "Error loading Torrent: *";
        // In a single-file torrent these names would leave no usable file name. With files listed
        // inside, an empty name is accepted, as namelessFolder shows.
        for (const char* bad : {"", ".", ".."}) {
            Shape s;
            s.name = bad;
            QTest::newRow(qPrintable(QString("single file named \"%1\"").arg(bad)))
                << TorrentFixture::bencoded(s) << "Error loading Torrent: *";
        }
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = work.filePath("refused.torrent");
        // The rows share one path, so the file of the previous row has to go; otherwise the
        // "<missing>" row would find it.
        QFile::remove(path);
        if (content.startsWith("<size:")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Six characters precede the number and one follows it. For "<size:30000000>", 15
            // characters long, this takes 8 characters from position 6, "30000000". Resizing fills
            // the file with zero bytes without building them in memory.
            QVERIFY(f.resize(content.mid(6, content.size() - 7).toLongLong()));
        } else if (content != "<missing>") {
            QVERIFY(TorrentFixture::write(path, content));
        }
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        bool shown = false;
        // The timer fires in the first event loop that runs, be it the message box's or the
        // dialog's. If the page did open, it is closed at once, so the test fails instead of
        // hanging.
        QTimer::singleShot(0, &d, [&] { shown = d.isVisible(); if (shown) d.close(); });
        d.showTaskDialog(TorrentFileTask, path);
        QVERIFY(!shown);
        // A result of 1 stands for a run that set up no task; the successful runs in these tests
        // end with 0.
        QCOMPARE(d.taskResult, 1);
        QCOMPARE(answerer.texts.size(), 1);
        if (message.endsWith('*')) {
            QVERIFY2(answerer.texts.first().startsWith(message.chopped(1)), qPrintable(answerer.texts.first()));
            // The expected text still has its "*", so its size is the prefix plus one. The shown
            // text must be longer than that, meaning at least two characters follow the prefix.
            QVERIFY(answerer.texts.first().size() > message.size()); // the library's own words follow
        } else {
            QCOMPARE(answerer.texts.first(), message);
        }
    }

    void whatATorrentShows()
    {
        Shape s;
        // The name is markup on purpose: a label that guessed its format would render it, which is
        // why the label's text format is recorded as well.
        s.name = "<b>x</b><img src=x>";
        s.files = {{"a/one.txt", 1000}, {"two.bin", 50000}, {"b/c/three.mp3", 300}};
        s.creationDate = 1262700429;
        s.createdBy = "maker 1.0";
        s.comment = "  spaced comment ";
        s.trackers = {"http://127.0.0.1:1/announce", "udp://127.0.0.1:2"};
        s.webSeeds = {"http://127.0.0.1:3/seed/"};
        s.nodes = {{"127.0.0.1", 6881}};
        s.hasPublisher = true;
        s.publisher = "Pub & Co";
        s.hasPublisherUrl = true;
        s.publisherUrl = "http://a/?q=<x>";
        const QByteArray bytes = TorrentFixture::bencoded(s);
        // Parsing the same bytes with libtorrent gives the expected name, info hash and piece
        // count, so these need not be spelled out and cannot drift from the fixture.
        const auto ti = TorrentFixture::parse(bytes);
        QVERIFY(ti);
        const QString path = torrentFile(s);

        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList seen;
        QList<bool> editable;
        Qt::TextFormat nameFormat = Qt::AutoText;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   // The values are gathered while the page is open and compared after it has
                   // closed, so a mismatch among them cannot skip the Cancel click and leave the
                   // dialog running.
                   seen << labelText(d, "bttask_torrentname_label") << labelText(d, "bttask_createdon_label")
                        << labelText(d, "bttask_torrentcreationtool_label") << labelText(d, "bttask_infohash_label")
                        << labelText(d, "bttask_numberofpieces_label") << labelText(d, "bttask_piecelength_label")
                        << labelText(d, "bttask_publisher_label") << labelText(d, "bttask_publisherurl_label")
                        << child<QPlainTextEdit>(d, "bttask_comment_plainTextEdit")->toPlainText()
                        << child<QPlainTextEdit>(d, "bttask_trackers_plainTextEdit")->toPlainText()
                        << child<QPlainTextEdit>(d, "bttask_webseeds_plainTextEdit")->toPlainText()
                        << child<QPlainTextEdit>(d, "bttask_dhtnodes_plainTextEdit")->toPlainText()
                        << labelText(d, "bttask_downloadspacesizes_label");
                   nameFormat = child<QLabel>(d, "bttask_torrentname_label")->textFormat();
                   QTableWidget* table = child<QTableWidget>(d, "bttask_files_tableWidget");
                   for (int row = 0; row < table->rowCount(); ++row) {
                       // Column 0 holds the file's name in the torrent and column 2 its size.
                       // Column 1, the name to save under, is the one whose editable flag is
                       // collected.
                       seen << table->item(row, 0)->text() + "|" + table->item(row, 2)->text();
                       editable << bool(table->item(row, 1)->flags() & Qt::ItemIsEditable);
                   }
                   QVERIFY(child<QCheckBox>(d, "bttask_selectall_checkBox")->isEnabled());
                   click(d, "bttask_cancel_pushButton");
               });
        // Thirteen page values come first, at indexes 0 to 12, followed by one entry for each of
        // the three files. The count is checked before the indexes below are used.
        QCOMPARE(seen.size(), 16);
        QCOMPARE(seen.at(0), QString::fromStdString(ti->name()).trimmed());
        QCOMPARE(nameFormat, Qt::PlainText);
        // The creation date is shown in UTC: 1262700429 is 396,429 seconds after the start of
        // 2010, which is four days, 14 hours, 7 minutes and 9 seconds.
        QCOMPARE(seen.at(1), QStringLiteral("2010-Jan-05 14:07:09"));
        QCOMPARE(seen.at(2), QStringLiteral("maker 1.0"));
        QCOMPARE(seen.at(3), QString::fromStdString(lt::aux::to_hex(ti->info_hashes().v1)).toUpper());
        QCOMPARE(seen.at(4), QString::number(ti->num_pieces()));
        QCOMPARE(seen.at(5), QStringLiteral("16384"));
        // Both the address inside the attribute and the visible text are escaped, so neither the
        // "<x>" in the address nor the "&" in the publisher's name can become markup of its own.
        QCOMPARE(seen.at(6), QStringLiteral("<a href=\"http://a/?q=&lt;x&gt;\">Pub &amp; Co</a>"));
        QCOMPARE(seen.at(7), QStringLiteral("<a href=\"http://a/?q=&lt;x&gt;\">http://a/?q=&lt;x&gt;</a>"));
        QCOMPARE(seen.at(8), QStringLiteral("  spaced comment "));
        QCOMPARE(seen.at(9), QStringLiteral("http://127.0.0.1:1/announce\nudp://127.0.0.1:2\n"));
        QCOMPARE(seen.at(10), QStringLiteral("http://127.0.0.1:3/seed/\n"));
        QCOMPARE(seen.at(11), QStringLiteral("127.0.0.1:6881\n"));
        // The files add up to 51,300 bytes, and divided by 1,024 that is 50.10 KB. Both figures
        // agree because every file is still selected. What follows the dash is left out of the
        // comparison.
        QVERIFY2(seen.at(12).startsWith("50.10 KB/50.10 KB File Size - "), qPrintable(seen.at(12)));
        // The rows show the last part of each path, so "b/c/three.mp3" appears as "three.mp3".
        // Sizes are in units of 1,024 bytes: 50,000 becomes 48.83 KB.
        QCOMPARE(seen.mid(13), (QStringList{"one.txt|0.98 KB", "two.bin|48.83 KB", "three.mp3|0.29 KB"}));
        QCOMPARE(editable, (QList<bool>{true, true, true}));
    }

    void outsideTextStaysText_data()
    {
        QTest::addColumn<qint64>("date");
        QTest::addColumn<QByteArray>("publisherUrl");
        QTest::addColumn<QString>("dateShown");
        QTest::addColumn<QString>("urlShown");
        QTest::addColumn<QString>("publisherShown");
        // The date is exactly the start of 1980 in UTC, which still counts as unknown. The script
        // address must not become a link, neither in its own label nor around the publisher's
        // name, which is escaped all the same.
        QTest::newRow("script URL stays plain")
            << qint64(315532800) << QByteArray("javascript:alert(1)") << "Unknown" << "javascript:alert(1)"
            << "&lt;i&gt;P&lt;/i&gt;";
        // A date of zero is unknown too, and with no address the publisher's name stands without a
        // link.
        QTest::newRow("empty URL") << qint64(0) << QByteArray() << "Unknown" << "" << "&lt;i&gt;P&lt;/i&gt;";
        // One leap year after the first row's date, the start of 1981 is shown as a real date. The
        // https address is turned into a link in both labels.
        QTest::newRow("https link") << qint64(347155200) << QByteArray("https://x/") << "1981-Jan-01 00:00:00"
                                    << "<a href=\"https://x/\">https://x/</a>"
                                    << "<a href=\"https://x/\">&lt;i&gt;P&lt;/i&gt;</a>";
    }

    void outsideTextStaysText()
    {
        QFETCH(qint64, date);
        QFETCH(QByteArray, publisherUrl);
        QFETCH(QString, dateShown);
        QFETCH(QString, urlShown);
        QFETCH(QString, publisherShown);
        Shape s;
        s.creationDate = date;
        s.hasPublisher = true;
        s.publisher = "<i>P</i>";
        s.hasPublisherUrl = true;
        s.publisherUrl = publisherUrl;
        // The blank name is not compared afterwards; the torrent merely has to open with it.
        s.name = "  ";
        const QString path = torrentFile(s);
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList seen;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   seen << labelText(d, "bttask_createdon_label") << labelText(d, "bttask_publisherurl_label")
                        << labelText(d, "bttask_publisher_label");
                   QTableWidget* table = child<QTableWidget>(d, "bttask_files_tableWidget");
                   // The flag is turned into "0" or "1" so that it fits into the list of strings.
                   seen << QString::number(bool(table->item(0, 1)->flags() & Qt::ItemIsEditable));
                   d.close();
               });
        QCOMPARE(seen.at(0), dateShown);
        QCOMPARE(seen.at(1), urlShown);
        QCOMPARE(seen.at(2), publisherShown);
        QCOMPARE(seen.at(3), QStringLiteral("0")); // one file: its saved name is fixed
    }

    // libtorrent names a nameless folder "_"; the page shows that name.
    void namelessFolder()
    {
        Shape s;
        s.name = "";
        s.files = {{"a.bin", 10}, {"b.bin", 20}};
        const QString path = torrentFile(s, "nameless.torrent");
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QString name;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   name = labelText(d, "bttask_torrentname_label");
                   d.close();
               });
        QCOMPARE(name, QStringLiteral("_"));
    }

    // The rows give no expected results. startButton works them out from the name libtorrent
    // reads, and then checks separately that the path stays directly inside the chosen folder.
    void startButton_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain") << QByteArray("Data");
        QTest::newRow("climbing") << QByteArray("../evil");
        QTest::newRow("separator") << QByteArray("a/b");
        QTest::newRow("absolute") << QByteArray("/abs");
        QTest::newRow("spaced") << QByteArray(" spaced ");
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // "\x01b" would be read as one escape, not as a control character and the letter b.
        QTest::newRow("control characters") << QByteArray("a\x01" "b\x1f" "c");
        // This is longer than the 255 bytes that common file systems allow for one name.
        QTest::newRow("300 characters") << QByteArray(300, 'n');
        QTest::newRow("empty folder name") << QByteArray("");
    }

    // Each name is stored as the engine writes it: the torrent's name as libtorrent reads it,
    // through the rule for outside names, one component directly inside the folder.
    void startButton()
    {
        QFETCH(QByteArray, name);
        Shape s;
        s.name = name;
        s.files = {{"one.bin", 20000}, {"sub/two.bin", 30000}, {"three.bin", 40000}};
        const QByteArray bytes = TorrentFixture::bencoded(s);
        const auto ti = TorrentFixture::parse(bytes);
        QVERIFY(ti);
        const QString path = torrentFile(s, "start.torrent");
        QTemporaryDir folder;
        // The folder is stored before the dialog is made, since the page offers it as the place to
        // save to.
        ApSettings().setValue("Config/General/DownloadedTo", folder.path());

        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QString summary;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   // Unchecking rows 0 and 2 leaves the 30,000-byte file out of 90,000 bytes in
                   // total. The summary therefore reads 29.30 KB of 87.89 KB, and the record's
                   // Size is 30000, not the size of the torrent.
                   clickCheck(d, 0);
                   clickCheck(d, 2);
                   summary = labelText(d, "bttask_downloadspacesizes_label");
                   // The new name carries both a colon, which separates index and name in the
                   // record, and path separators. Each is replaced by an underscore, so the stored
                   // entry is "1:x_y_.._z".
                   renameRow(d, 1, "x:y/../z");
                   // The click is placed near the left edge, because the default is the middle of
                   // the widget, which can miss the box and its label when the widget is wide.
                   QTest::mouseClick(child<QCheckBox>(d, "bttask_trackerlogin_checkBox"), Qt::LeftButton, {},
                                     QPoint(4, 4));
                   type(d, "bttask_trackerloginusername_lineEdit", "tu");
                   type(d, "bttask_trackerloginpassword_lineEdit", "tp");
                   click(d, "bttask_startdownload_pushButton");
               });
        QCOMPARE(d.taskResult, 0);
        const QString key = d.newTaskKey;
        const QString expectedName = ApUtilities::fileNameFromOutside(QString::fromStdString(ti->name()), key);
        QVERIFY(!expectedName.startsWith(QLatin1Char('.')));
        const QString savePath = recordValue(key, "SavePathName").toString();
        QCOMPARE(savePath, QDir::toNativeSeparators(QDir(folder.path()).absolutePath() + "/" + expectedName));
        // The parent folder is checked on its own, since the expected name comes from the same
        // function the page may rely on. Had "a/b" been stored as it is, the parent would be the
        // folder "a" and this would fail.
        QCOMPARE(QFileInfo(savePath).absolutePath(), QDir(folder.path()).absolutePath());
        QCOMPARE(recordValue(key, "TorrentName").toString(), expectedName);
        QCOMPARE(recordValue(key, "IgnoredFiles").toStringList(), (QStringList{"0", "2"}));
        QCOMPARE(recordValue(key, "Size").toLongLong(), qint64(30000));
        QVERIFY2(summary.startsWith("29.30 KB/87.89 KB"), qPrintable(summary));
        const QStringList renamed = recordValue(key, "NewSaveFileNames").toStringList();
        QCOMPARE(renamed, QStringList{"1:x_y_.._z"});
        // The engine's split at ":" reads back that one component.
        QCOMPARE(renamed.first().split(':', Qt::SkipEmptyParts).at(1), QStringLiteral("x_y_.._z"));
        QCOMPARE(recordValue(key, "TrackerLoginFlag").toInt(), 1);
        QCOMPARE(recordValue(key, "TrackerLoginDetails").toStringList(), (QStringList{"tu", "tp"}));
        const QString copy = ApTaskRecord::privateTorrentPath(initDoc.dataFolder, key);
        // The record points to the task's private copy, not to the file the user opened, so the
        // task does not depend on the original. The copy has to match it byte for byte.
        QCOMPARE(recordValue(key, "TorrentInput").toString(), copy);
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        ApSettings settings;
        QCOMPARE(settings.value("Config/General/DownloadedTo").toString(), folder.path());
    }

    // The torrent's data (its folder "Held", saved into the chosen folder) meets what another
    // task holds: its data path, a file inside it, the folder around it, a magnet's data path
    // its metadata named (its row shows the link's name), also through a link to the folder.
    // Start is refused with the window's words and writes nothing; once that task has left,
    // Start sets the task up. Another task's save path as spelled is the window's to refuse,
    // with its own words for a second copy of a torrent, and a name that only starts alike
    // meets nothing: Start writes the record.
    void pathATaskHoldsIsRefused_data()
    {
        QTest::addColumn<QString>("holder"); // the task's save path, in the chosen folder
        QTest::addColumn<QString>("claim");  // the data path it claims; none when empty
        QTest::addColumn<QString>("chosen"); // the folder chosen: "." or the link to it
        QTest::addColumn<bool>("refused");
        // The holder's own save path differs from ours, and it is the claimed data path that
        // collides.
        QTest::newRow("a magnet's data path") << "link name" << "Held" << "." << true;
        // The spelling is identical to the path this page would store. No box is expected here and
        // the record is written.
        QTest::newRow("another task's save path") << "Held" << "" << "." << false;
        QTest::newRow("a file inside its folder") << "Held/one.bin" << "" << "." << true;
        QTest::newRow("a magnet's data inside its folder") << "link name" << "Held/x/y.bin" << "." << true;
        QTest::newRow("the folder around it") << "." << "" << "." << true;
        // The new save path is spelled "lnk/Held" while the holder has "Held". Comparing the
        // strings finds no match, so the refusal depends on following the link.
        QTest::newRow("its folder through a link") << "Held" << "" << "lnk" << true;
        QTest::newRow("a magnet's data through a link") << "link name" << "Held" << "lnk" << true;
        // As plain text, "Held.bin" begins with "Held" and "Held" begins with "Hel". A comparison
        // by prefix would refuse both, so whole path components have to be compared.
        QTest::newRow("names that start alike") << "Held.bin" << "Hel" << "." << false;
    }

    void pathATaskHoldsIsRefused()
    {
        QFETCH(QString, holder);
        QFETCH(QString, claim);
        QFETCH(QString, chosen);
        QFETCH(bool, refused);
        Shape s;
        s.name = "Held";
        s.files = {{"one.bin", 20000}, {"two.bin", 20000}};
        const QString path = torrentFile(s, "held.torrent");
        QTemporaryDir folder;
        const QString base = QDir(folder.path()).absolutePath();
        // The link lies inside the folder and points back to that same folder, so "lnk/Held" and
        // "Held" are one place on disk.
        QVERIFY(QFile::link(base, base + "/lnk"));
        // Cleaning the path drops a trailing "/.", so the choice "." becomes the folder itself.
        // The holder's path below gets the same treatment.
        const QString chosenFolder = QDir::cleanPath(base + "/" + chosen);
        ApSettings().setValue("Config/General/DownloadedTo", chosenFolder);
        const QString holderPath = QDir::cleanPath(base + "/" + holder);
        RegistryInParams registry(params);
        // Without a claim the task is known by its save path alone. With one, it also holds the
        // data path, and the test makes sense only if the registry accepted that, hence the check.
        if (claim.isEmpty())
            registry.registerTask(holderPath);
        else
            QVERIFY(registry.holdData(holderPath, base + "/" + claim, "1810000000"));

        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        QString refusedKey;
        bool stillOpen = false;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   click(d, "bttask_startdownload_pushButton");
                   // The key is saved now because the second attempt gets a new one, and the
                   // checks at the end look for leftovers under the key that was refused.
                   refusedKey = d.newTaskKey;
                   // The box was answered; a refused start leaves the run open.
                   stillOpen = d.isVisible();
                   // A start that was accepted has closed the page, so there is nothing left to
                   // retry.
                   if (!stillOpen)
                       return;
                   // With the holder gone, the same open page is asked again. This shows that a
                   // refusal is not remembered and leaves the dialog usable.
                   registry.tasks.take(holderPath);
                   click(d, "bttask_startdownload_pushButton");
               });
        const QString saved = QDir::toNativeSeparators(chosenFolder + "/Held");
        if (!refused) {
            QCOMPARE(answerer.texts, QStringList());
            QVERIFY(!stillOpen);
            QCOMPARE(d.taskResult, 0);
            QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), saved);
            return;
        }
        // One text for two attempts: the first start was refused and the second raised no box.
        QCOMPARE(answerer.texts,
                 QStringList{"A task with the same path already exists. This task cannot be added."});
        QVERIFY(stillOpen);
        ApSettings settings;
        // A refusal has to come before anything is written, so neither a record group nor a
        // private torrent copy may exist under the refused key.
        settings.beginGroup("DownloadTasks");
        QVERIFY(!settings.childGroups().contains(refusedKey));
        QVERIFY(!QFile::exists(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, refusedKey)));
        QCOMPARE(d.taskResult, 0);
        QVERIFY(d.newTaskKey != refusedKey);
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), saved);
    }

    // A single-file torrent is its file: when its name has to change (a forbidden character, a
    // leading dot), the stored path names the file the engine writes under the new name.
    void singleFileWithAChangedName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("saved");
        QTest::newRow("forbidden character") << QByteArray("a:b.bin") << "a_b.bin";
        QTest::newRow("hidden name") << QByteArray(".profile") << "profile";
        QTest::newRow("unchanged") << QByteArray("plain.bin") << "plain.bin";
    }

    void singleFileWithAChangedName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, saved);
        Shape s;
        // No files are listed, so the fixture describes a torrent that is itself the file, and the
        // save path names that file and not a folder.
        s.name = name;
        const QString path = torrentFile(s, "single.torrent");
        QTemporaryDir folder;
        ApSettings().setValue("Config/General/DownloadedTo", folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] { click(d, "bttask_startdownload_pushButton"); });
        QCOMPARE(d.taskResult, 0);
        const QString key = d.newTaskKey;
        QCOMPARE(recordValue(key, "SavePathName").toString(),
                 QDir::toNativeSeparators(QDir(folder.path()).absolutePath() + "/" + saved));
        QCOMPARE(recordValue(key, "TorrentName").toString(), saved);
        // A changed name has to be recorded as a rename of file 0, for example "0:a_b.bin" for
        // "a:b.bin", so that the engine writes to the path stored above. An unchanged name leaves
        // the list empty.
        QCOMPARE(recordValue(key, "NewSaveFileNames").toStringList(),
                 saved == QString::fromUtf8(name) ? QStringList() : QStringList{"0:" + saved});
    }

    // A torrent's folder lands in the save folder without a leading dot; the names inside it
    // keep theirs, as found and as the user types them.
    void namesInsideTheTorrentsFolderKeepTheirDots()
    {
        Shape s;
        s.name = ".config";
        s.files = {{"autostart/x.desktop", 1000}, {".gitignore", 2000}, {"plain.txt", 3000}};
        const QString path = torrentFile(s, "dots.torrent");
        QTemporaryDir folder;
        ApSettings().setValue("Config/General/DownloadedTo", folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   // Row 2 is "plain.txt". The typed ".env" keeps its dot because it stays inside
                   // the torrent's folder, unlike the folder's own name, which becomes "config".
                   renameRow(d, 2, ".env");
                   click(d, "bttask_startdownload_pushButton");
               });
        QCOMPARE(d.taskResult, 0);
        const QString key = d.newTaskKey;
        QCOMPARE(recordValue(key, "SavePathName").toString(),
                 QDir::toNativeSeparators(QDir(folder.path()).absolutePath() + "/config"));
        QCOMPARE(recordValue(key, "TorrentName").toString(), QStringLiteral("config"));
        // Only the user's rename is listed. ".gitignore" in row 1 is missing from the list because
        // its name was left as found.
        QCOMPARE(recordValue(key, "NewSaveFileNames").toStringList(), QStringList{"2:.env"});
    }

    // Space on a row's check box counts as a click does.
    void keyboardChecksCount()
    {
        Shape s;
        s.files = {{"a.bin", 1000}, {"b.bin", 2000}, {"c.bin", 4000}};
        const QString path = torrentFile(s, "keys.torrent");
        QTemporaryDir folder;
        ApSettings().setValue("Config/General/DownloadedTo", folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   QTableWidget* table = child<QTableWidget>(d, "bttask_files_tableWidget");
                   table->setFocus();
                   // Row 2 is toggled twice and ends up checked again, so rows 1 and 0 are the
                   // ones ignored and 4,000 bytes remain. The record lists them as 0 and 1, by
                   // index and not in the order they were unchecked.
                   for (const int row : {1, 2, 2, 0}) {
                       // Space acts on the current cell, and the check box belongs to column 0.
                       table->setCurrentItem(table->item(row, 0));
                       QTest::keyClick(table, Qt::Key_Space);
                   }
                   click(d, "bttask_startdownload_pushButton");
               });
        QCOMPARE(d.taskResult, 0);
        QCOMPARE(recordValue(d.newTaskKey, "IgnoredFiles").toStringList(), (QStringList{"0", "1"}));
        QCOMPARE(recordValue(d.newTaskKey, "Size").toLongLong(), qint64(4000));
    }

    void startButtonChecks()
    {
        Shape s;
        s.files = {{"a.bin", 100}, {"b.bin", 200}};
        const QString path = torrentFile(s, "checks.torrent");
        QTemporaryDir folder;
        ApSettings().setValue("Config/General/DownloadedTo", folder.path());
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        QStringList summaries;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   // Unchecking "Select All" ignores every file; checking it restores them.
                   QCheckBox* all = child<QCheckBox>(d, "bttask_selectall_checkBox");
                   QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(4, 4));
                   // Cutting at " File" keeps just the two sizes and drops the rest of the
                   // summary, which is not the same on every machine.
                   summaries << labelText(d, "bttask_downloadspacesizes_label").section(" File", 0, 0);
                   QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(4, 4));
                   summaries << labelText(d, "bttask_downloadspacesizes_label").section(" File", 0, 0);
                   // A renamed file whose new name leaves nothing usable keeps its name.
                   renameRow(d, 0, "..");
                   // The chosen folder is deleted while the page is open, so the start button has
                   // to check the disk at the moment of the click. It must refuse, keep the page
                   // open and succeed once the folder is back.
                   QVERIFY(folder.remove());
                   click(d, "bttask_startdownload_pushButton");
                   QVERIFY(d.isVisible());
                   QDir().mkpath(folder.path());
                   click(d, "bttask_startdownload_pushButton");
               });
        QCOMPARE(summaries, (QStringList{"0.00 KB/0.29 KB", "0.29 KB/0.29 KB"}));
        QCOMPARE(answerer.texts, QStringList{"The path you choose does not exist. Please choose another one."});
        QCOMPARE(d.taskResult, 0);
        // The rename to ".." in row 0 was shown in the table but must not reach the record.
        QCOMPARE(recordValue(d.newTaskKey, "NewSaveFileNames").toStringList(), QStringList());
        QCOMPARE(recordValue(d.newTaskKey, "IgnoredFiles").toStringList(), QStringList());
        QCOMPARE(recordValue(d.newTaskKey, "TrackerLoginFlag").toInt(), 0);
        // Without the login box ticked the details are not written at all, which is more than
        // being empty: the value itself must be invalid.
        QVERIFY(!recordValue(d.newTaskKey, "TrackerLoginDetails").isValid());
    }

    // Browse: a known folder is selected, a new one goes first and a full list drops its last.
    void browseForAFolder()
    {
        QTemporaryDir folders;
        QStringList history;
        // Eight folders fill the list: the first is the current one and the other seven form the
        // history. One more therefore has to push an entry out.
        for (int i = 0; i < 8; ++i) {
            history << folders.filePath(QString::number(i));
            QDir().mkpath(history.last());
        }
        ApSettings settings;
        settings.setValue("Config/General/DownloadedTo", history.first());
        settings.setValue("Config/General/DownloadedToHistory", QStringList(history.mid(1)));
        const QString fresh = folders.filePath("fresh");
        QDir().mkpath(fresh);
        const QString path = torrentFile(Shape(), "browse.torrent");
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList known, added;
        auto items = [&] {
            auto* combo = child<QComboBox>(d, "bttask_savepath_comboBox");
            QStringList out;
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
            // The current text is appended as a marked last entry, so that one comparison covers
            // both the order of the list and the selection.
            return out << "current:" + combo->currentText();
        };
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   {
                       // The block ends the chooser's life after a single click, so that it cannot
                       // answer the next folder dialog with the wrong folder.
                       FolderChooserAnswerer chooser(history.at(3));
                       click(d, "bttask_savepath_pushButton");
                   }
                   known = items();
                   {
                       FolderChooserAnswerer chooser(fresh);
                       click(d, "bttask_savepath_pushButton");
                   }
                   added = items();
                   click(d, "bttask_startdownload_pushButton");
               });
        // Choosing a folder already in the list selects it where it stands and does not move it to
        // the front.
        QCOMPARE(known, QStringList(history) << "current:" + history.at(3));
        // The new folder leads, entries 0 to 6 move down by one and entry 7 is dropped, which
        // keeps the list at eight.
        QCOMPARE(added, QStringList{fresh} + history.mid(0, 7) << "current:" + fresh);
        // "payload" is the name the fixture gives a torrent when the test sets none.
        QCOMPARE(recordValue(d.newTaskKey, "SavePathName").toString(), fresh + "/payload");
        // The temporary folders vanish when this function returns. Later tests press the start
        // button without setting a folder, so the stored one has to exist again, and the history
        // must not offer deleted folders.
        settings.setValue("Config/General/DownloadedTo", saveTo.path());
        settings.remove("Config/General/DownloadedToHistory");
    }

    // A private copy that cannot be made is reported, and nothing is written.
    void failedPrivateCopy()
    {
        QTemporaryDir data;
        // A plain file occupies the name of the folder the private copy would go into, so the
        // folder cannot be created. Unlike removing permissions, this also works when the tests
        // run as an administrator.
        QVERIFY(TorrentFixture::write(data.filePath("downloads"), "a file where the folder belongs"));
        // The change is made in a copy, so the shared document keeps its working data folder for
        // the other tests.
        ApUtilities::VorlaDocs::ApInitDoc brokenDoc = initDoc;
        brokenDoc.dataFolder = data.path();
        const QString path = torrentFile(Shape(), "copy.torrent");
        ApNewTaskDialog d;
        d.init(&brokenDoc, &params, nullptr);
        MessageBoxAnswerer answerer;
        bool stillOpen = false;
        during([&] { d.showTaskDialog(TorrentFileTask, path); },
               [&] {
                   click(d, "bttask_startdownload_pushButton");
                   // A failed copy must leave the page open, so the user can try again or cancel.
                   // The Cancel click that follows is what ends the run, with result 1.
                   stillOpen = d.isVisible();
                   click(d, "bttask_cancel_pushButton");
               });
        QVERIFY(stillOpen);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().startsWith("Error loading Torrent: "));
        QCOMPARE(d.taskResult, 1);
        ApSettings settings;
        settings.beginGroup("DownloadTasks");
        QVERIFY(!settings.childGroups().contains(d.newTaskKey));

        // The silent set-up meets the same obstacle and must report it by returning false, again
        // without leaving a record behind.
        QVERIFY(!d.setupBtTaskSettingsSilent(path, false, 0));
        settings.endGroup();
        settings.beginGroup("DownloadTasks");
        QVERIFY(!settings.childGroups().contains(d.newTaskKey));
    }

    // The torrent page floats above other windows only while the main window is not active.
    void staysOnTopFollowsTheMainWindow()
    {
        const QString path = torrentFile(Shape(), "top.torrent");
        QWidget mainWindow;
        mainWindow.show();
        ApNewTaskDialog d;
        d.init(&initDoc, &params, &mainWindow);
        bool onTop = false;
        // The same dialog is shown twice, with init called just once, so the flag has to be
        // decided anew at each showing and must also be taken away again.
        auto run = [&] {
            during([&] { d.showTaskDialog(TorrentFileTask, path); },
                   [&] {
                       onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                       d.close();
                   });
        };
        QApplication::setActiveWindow(nullptr);
        run();
        QVERIFY(onTop);
        QApplication::setActiveWindow(&mainWindow);
        // If the platform did not activate the window, the second half would prove nothing, so
        // this is checked before the dialog is shown.
        QVERIFY(mainWindow.isActiveWindow());
        run();
        QVERIFY(!onTop);
    }

    void silentSetUp()
    {
        QTemporaryDir folder;
        Shape s;
        s.name = "Data";
        s.files = {{"x.bin", 1000}, {"y.bin", 2345}};
        // The torrent file is placed in the folder where its data is expected. The silent set-up
        // takes the save folder from there and not from the stored download folder.
        const QString path = folder.filePath("new.torrent");
        QVERIFY(TorrentFixture::write(path, TorrentFixture::bencoded(s)));
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        // With these arguments the task counts as complete: CompletedSize equals Size, 1,000 plus
        // 2,345 bytes, and the super seeding flag is stored as 1.
        QVERIFY(d.setupBtTaskSettingsSilent(path, true, 1));
        const QString key = d.newTaskKey;
        QCOMPARE(recordValue(key, "SavePathName").toString(), QDir(folder.path()).absolutePath() + "/Data");
        QCOMPARE(recordValue(key, "Size").toLongLong(), qint64(3345));
        QCOMPARE(recordValue(key, "CompletedSize").toLongLong(), qint64(3345));
        QCOMPARE(recordValue(key, "SuperSeedingFlag").toInt(), 1);
        QVERIFY(QFile::exists(ApTaskRecord::privateTorrentPath(initDoc.dataFolder, key)));
        QVERIFY(!d.isVisible());

        // Not a torrent: the message, false, and the previous key kept.
        const QString text = folder.filePath("text.torrent");
        QVERIFY(TorrentFixture::write(text, "hello"));
        MessageBoxAnswerer answerer;
        QVERIFY(!d.setupBtTaskSettingsSilent(text, false, 0));
        QCOMPARE(answerer.texts, QStringList{"Failed to download Torrent. Please try another one."});
        // A failed attempt must not replace the key, which still belongs to the task set up just
        // before.
        QCOMPARE(d.newTaskKey, key);
    }

    void propertiesView()
    {
        Shape s;
        s.name = "Shown";
        const QString path = torrentFile(s, "props.torrent");
        const QString key = QStringLiteral("1840000000");
        // The properties page finds its torrent by key in the data folder, so a private copy is
        // all this test prepares; no task record is written.
        QVERIFY(ApTaskRecord::copyPrivateTorrent(path, initDoc.dataFolder, key));
        ApNewTaskDialog d;
        d.init(&initDoc, &params, nullptr);
        QStringList seen;
        during([&] { d.showProperties(BtPropertiesTask, key); },
               [&] {
                   seen << labelText(d, "bttask_torrentname_label")
                        << child<QPushButton>(d, "bttask_cancel_pushButton")->text()
                        << QString::number(child<QPushButton>(d, "bttask_startdownload_pushButton")->isVisible())
                        << d.windowIconText();
                   click(d, "bttask_cancel_pushButton");
               });
        QCOMPARE(seen, (QStringList{"Shown", "Close", "0", "BT Task Properties"}));

        // A magnet task without metadata: the message first, then the empty page.
        MessageBoxAnswerer answerer;
        // No private copy exists under this key. The action waits for the dialog itself to be
        // shown, because the message box comes up first and is answered separately.
        whenShown(d, [&] { d.showProperties(BtPropertiesTask, QStringLiteral("1840000001")); },
               [&] {
                   seen = QStringList{labelText(d, "bttask_torrentname_label")};
                   d.close();
               });
        QCOMPARE(answerer.texts, QStringList{"File is empty. Please check if it is a valid Torrent."});
        QCOMPARE(seen, QStringList{"Unknown"});
    }
};

VORLA_TEST_MAIN(TestTorrentFilePage)
#include "test_torrent_file_page.moc"
