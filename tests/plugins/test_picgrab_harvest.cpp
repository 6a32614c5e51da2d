// The image harvest in-process and offscreen, against pages on a server on 127.0.0.1.
#include "core/ap_local_server_name.h"
#include "picgrab_test_util.h"
#include "plugins/picgrab/picgrab_image_gate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTimer>

#include <memory>

using namespace PicgrabTest;

namespace {

// Eight pictures, of which the tests expect four to be saved: a.png, anim.gif, Photo.JPG and
// exact.png. The others probe one rule each: a 40 x 40 box, a name followed by a query, the ending
// "jp", and a box one pixel narrower than the 50 x 50 that still passes.
const QByteArray kPage =
    "<html><body>"
    "<img src='a.png' width='60' height='60'>"
    "<img src='small.jpg' width='40' height='40'>"
    "<img src='anim.gif' width='100' height='100'>"
    "<img src='photo.jpg?size=2' width='60' height='60'>"
    "<img src='img/Photo.JPG' width='70' height='70'>"
    "<img src='b.jp' width='60' height='60'>"
    "<img src='exact.png' width='50' height='50'>"
    "<img src='narrow.png' width='49' height='50'>"
    "</body></html>";

// Port 0 lets the system pick a free port; once the probe is closed nothing listens there, so a
// connection to it is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The kernel gives the value in kB, so a line "VmRSS:   2048 kB" yields 2048 * 1024 = 2097152
// bytes. Without such a line the result is -1, which callers have to tell from a real size.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table: it starts with all bits
// set, and the result is inverted at the end.
quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char byte : bytes) {
        // The cast keeps a char above 0x7f from being sign-extended into the upper 24 bits.
        crc ^= quint8(byte);
        // 0 - (crc & 1) is a mask of all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 20000 is 0x4e20 and becomes 00 00 4e 20.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, 0);
    // The shifts are 24, 16, 8 and 0; the cast to char keeps the lowest eight bits of each result.
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk such
// as IEND therefore has length 0 but still a checksum over its type.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32Of(type + data));
}

// A small PNG that declares width x height RGB pixels: its first rows of zeros are there,
// the rest is missing, as in a file that unpacks to far more than it weighs.
QByteArray declaredPng(quint32 width, quint32 height)
{
    // Behind the two sizes come bit depth 8, colour type 2 for RGB, and zeros for compression,
    // filter and interlace. The length 5 is given because the zeros would otherwise end the string
    // early.
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // A row is one filter byte and three bytes per pixel, so four rows at width 20000 are 4 *
    // 60001 = 240004 zeros, which compress to very little. qCompress puts a four-byte length
    // before the zlib stream; PNG has no place for it, so it is cut off.
    const QByteArray rows = qCompress(QByteArray(int(4 * (3 * width + 1)), 0)).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows)
           + pngChunk("IEND", QByteArray());
}

} // namespace

// Qt Test runs the slots in the order declared here. The server is filled once and then serves all
// tests, while init() gives each test and each data row a new dialog and an empty save folder. The
// tests drive the dialog through its widgets or its command socket and then compare three views of
// the result: the list, the files on disk and the labels.
class TestPicgrabHarvest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // First, so that the memory it measures is its own and not that of the huge page below.
    void manyPicturesAndCancel();
    void harvestsThePage();
    void uncheckingJpgDropsJpgPictures();
    void hostilePage();
    void plantedLinkGetsNothing();
    void failedLoads_data();
    void failedLoads();
    void commandDuringAHarvest();
    void oversizedPictures();

private:
    VorlaTest::HttpTestServer m_server;
    // Held by pointer so that init() can destroy the dialog of the previous test before it clears
    // that dialog's files.
    std::unique_ptr<Dialog> m_dialog;
};

void TestPicgrabHarvest::initTestCase()
{
    QVERIFY(m_server.start());
    const auto html = typed("text/html");
    m_server.addData(QStringLiteral("/page.html"), kPage, html);
    m_server.addData(QStringLiteral("/a.png"), imageBytes(60, 60, "PNG"), typed("image/png"));
    // The file is 80 x 80 but its box on the page is 40 x 40, so this picture tells whether the
    // box or the file decides about the minimum size.
    m_server.addData(QStringLiteral("/small.jpg"), imageBytes(80, 80, "JPEG"), typed("image/jpeg"));
    m_server.addData(QStringLiteral("/anim.gif"), tinyGif(), typed("image/gif"));
    m_server.addData(QStringLiteral("/photo.jpg"), imageBytes(60, 60, "JPEG"), typed("image/jpeg"));
    m_server.addData(QStringLiteral("/img/Photo.JPG"), imageBytes(70, 70, "JPEG"), typed("image/jpeg"));
    m_server.addData(QStringLiteral("/b.jp"), imageBytes(60, 60, "JPEG"), typed("image/jpeg"));
    m_server.addData(QStringLiteral("/exact.png"), imageBytes(50, 50, "PNG"), typed("image/png"));
    m_server.addData(QStringLiteral("/narrow.png"), imageBytes(49, 50, "PNG"), typed("image/png"));

    // Names that are dangerous as file names: parent and current folder, backslashes, a control
    // character, a name of 304 bytes, the same name from two folders, and a box 100000 pixels
    // wide.
    QByteArray hostile = "<html><body>"
                         "<img src='..' width='60' height='60'>"
                         "<img src='.' width='60' height='60'>"
                         "<img src='a\\..\\..\\x.png' width='60' height='60'>"
                         "<img src='c&#1;d.png' width='60' height='60'>"
                         "<img src='";
    hostile += QByteArray(300, 'n') + ".png' width='60' height='60'>"
               "<img src='one/same.png' width='60' height='60'>"
               "<img src='two/same.png' width='60' height='60'>"
               "<img src='wide.png' width='100000' height='60'>"
               "</body></html>";
    m_server.addData(QStringLiteral("/hostile.html"), hostile, html);
    // The backslash and the control character are served in several spellings, so that a picture
    // is there whether the address is encoded, converted or stripped of the character on the way.
    for (const char* p : {"/..", "/.", "/a%5C..%5C..%5Cx.png", "/a/../../x.png", "/cd.png", "/c%01d.png",
                          "/one/same.png", "/two/same.png", "/wide.png"})
        m_server.addData(QString::fromLatin1(p), imageBytes(60, 60, "PNG"), typed("image/png"));
    m_server.addData(QStringLiteral("/") + QString(300, QLatin1Char('n')) + QStringLiteral(".png"),
                     imageBytes(60, 60, "PNG"), typed("image/png"));

    QByteArray many = "<html><body>";
    for (int i = 0; i < 100; ++i) {
        many += "<img src='m" + QByteArray::number(i) + ".png' width='60' height='60'>";
        // The red value follows the index, so no two of the hundred pictures are alike.
        m_server.addData(QStringLiteral("/m%1.png").arg(i), imageBytes(60, 60, "PNG", QColor(i, 100, 200)),
                         typed("image/png"));
    }
    many += "</body></html>";
    m_server.addData(QStringLiteral("/many.html"), many, html);

    // The bomb is a small file that declares a huge picture. The four boxes are the reverse case:
    // pictures of 60 x 60 that the page stretches to 5000 x 5000, so the cost lies in the
    // rendering and not in the download.
    QByteArray large = "<html><body><img src='bomb.png' width='100' height='100'>"
                       "<img src='dripped.png' width='60' height='60'>";
    for (int i = 0; i < 4; ++i) {
        large += "<img src='box" + QByteArray::number(i) + ".png' width='5000' height='5000'>";
        m_server.addData(QStringLiteral("/box%1.png").arg(i), imageBytes(60, 60, "PNG"), typed("image/png"));
    }
    large += "</body></html>";
    m_server.addData(QStringLiteral("/large.html"), large, html);
    m_server.addData(QStringLiteral("/bomb.png"), declaredPng(20000, 20000), typed("image/png"));
    VorlaTest::HttpFileOptions dripped = typed("image/png");
    // In pieces of 7 bytes the picture's size is complete only with the fourth piece, since width
    // and height fill bytes 16 to 23 of a PNG.
    dripped.dripIntervalMs = 5;
    dripped.dripChunk = 7;
    m_server.addData(QStringLiteral("/dripped.png"), imageBytes(60, 60, "PNG"), dripped);

    // The redirect leads back to itself, so following it never reaches a page.
    m_server.addRedirect(QStringLiteral("/loop"), QStringLiteral("/loop"), 302);
    VorlaTest::HttpFileOptions huge = typed("text/html");
    m_server.addFile(QStringLiteral("/huge.html"), 100LL * 1024 * 1024, huge);
}

// The old dialog goes first, so that it no longer exists when its folders are removed. Clearing
// the log last lets a test count its own requests only.
void TestPicgrabHarvest::init()
{
    m_dialog.reset();
    QDir(saveFolder()).removeRecursively();
    QDir(QDir::homePath() + QStringLiteral("/outside")).removeRecursively();
    m_dialog = std::make_unique<Dialog>();
    m_dialog->show();
    m_server.clearLog();
}

void TestPicgrabHarvest::harvestsThePage()
{
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/page.html"))));
    const QStringList folders = harvestFolders();
    QCOMPARE(folders.size(), 1);
    // The folder is named after a time down to the second, such as 2001-02-03_04-05-06.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$")).match(folders.first()).hasMatch());
    const QString folder = saveFolder() + QLatin1Char('/') + folders.first();
    QStringList names;
    for (const QString& path : listedPaths(m_dialog.get())) {
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        names << QFileInfo(path).fileName();
    }
    // The list keeps the order of the page.
    QCOMPARE(names, (QStringList{QStringLiteral("a.png"), QStringLiteral("anim.gif"), QStringLiteral("Photo.JPG"),
                                 QStringLiteral("exact.png")}));
    // Sorting by name respects case here, so the capital P comes before the small letters.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("Photo.JPG"), QStringLiteral("a.png"), QStringLiteral("anim.gif"),
                          QStringLiteral("exact.png")}));
    QFile gif(folder + QStringLiteral("/anim.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    // The GIF keeps its name, but what is saved is a PNG of the rendered box, hence the signature
    // and the size 100 x 100.
    QVERIFY(gif.read(8).startsWith("\x89PNG"));
    QCOMPARE(QImage(folder + QStringLiteral("/anim.gif")).size(), QSize(100, 100));
    QCOMPARE(QImage(folder + QStringLiteral("/Photo.JPG"), "JPEG").size(), QSize(70, 70));
    // The painted picture is the page's: red inside the box.
    const QColor centre = QImage(folder + QStringLiteral("/a.png")).pixelColor(30, 30);
    QVERIFY2(centre.red() > 150 && centre.green() < 80, qPrintable(centre.name()));
    // Four files saved out of the eight pictures on the page, including those passed over.
    QCOMPARE(child<QLabel>(m_dialog.get(), "todownload_urls_label")->text(), QStringLiteral("Saved Images: (4/8)"));
    // Exactly one request for each picture, saved or not, shows that saving does not download it a
    // second time.
    for (const char* p : {"/a.png", "/small.jpg", "/anim.gif", "/photo.jpg?size=2", "/img/Photo.JPG", "/b.jp",
                          "/exact.png", "/narrow.png"})
        QCOMPARE(m_server.requestsFor(QString::fromLatin1(p)).size(), 1);
    QVERIFY(child<QLabel>(m_dialog.get(), "todownload_info_label")->text().isEmpty());
}

void TestPicgrabHarvest::uncheckingJpgDropsJpgPictures()
{
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/page.html"))));
    QTest::mouseClick(child<QCheckBox>(m_dialog.get(), "todownload_jpg_checkBox"), Qt::LeftButton);
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/page.html"))));
    QStringList names;
    // A number added to a repeated name, as in "a (2).png", is cut off, so the comparison holds
    // whether or not the second harvest met the names of the first.
    for (const QString& path : listedPaths(m_dialog.get()))
        names << QFileInfo(path).fileName().remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)")));
    // Photo.JPG is gone as well, so the choice applies to the capital ending too. The total in the
    // label stays at eight.
    QCOMPARE(names, (QStringList{QStringLiteral("a.png"), QStringLiteral("anim.gif"), QStringLiteral("exact.png")}));
    QCOMPARE(child<QLabel>(m_dialog.get(), "todownload_urls_label")->text(), QStringLiteral("Saved Images: (3/8)"));
}

void TestPicgrabHarvest::hostilePage()
{
    const QString vorla = QDir::homePath() + QStringLiteral("/Vorla");
    QDir().mkpath(vorla + QStringLiteral("/downloads"));
    // These files stand outside the harvest folder and must outlive both the harvest and the
    // removal at the end.
    for (const QString& s : {vorla + QStringLiteral("/sentinel.txt"), vorla + QStringLiteral("/downloads/sentinel.txt")}) {
        QFile f(s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/hostile.html"))));
    QCOMPARE(harvestFolders().size(), 1);
    const QString folder = saveFolder() + QLatin1Char('/') + harvestFolders().first();
    QCOMPARE(m_dialog->harvestFolder(), folder);
    // Hidden and System bring in dot names, broken links and other special entries, so that
    // nothing unlisted in the folder escapes the count.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QStringList listed = listedPaths(m_dialog.get());
    QCOMPARE(listed.size(), files.size());
    // Each backslash turned into an underscore; the dots left between them are harmless without a
    // separator.
    QVERIFY(files.contains(QStringLiteral("a_.._.._x.png")));
    QVERIFY(files.contains(QStringLiteral("same.png")));
    // The pictures from one/ and two/ share a file name, so the later one gets a number instead of
    // replacing the first.
    QVERIFY(files.contains(QStringLiteral("same (2).png")));
    for (const QString& name : files) {
        // Measured in UTF-8 bytes, as file systems limit names by bytes and not by characters. The
        // name of 300 letters has to be shortened for this.
        QVERIFY2(name.toUtf8().size() <= 200, qPrintable(name));
        for (const QChar c : name)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(name));
    }
    for (const QString& path : listed)
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
    // Nothing beside the harvest folder, and the huge box was skipped.
    QCOMPARE(QDir(saveFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
    // The browser may or may not ask for this picture; what counts is that no file comes of it.
    QVERIFY(m_server.requestsFor(QStringLiteral("/wide.png")).size() <= 1);
    QVERIFY(!files.contains(QStringLiteral("wide.png")));

    // Removing all images takes the harvest folder with it but must stop there: the save folder
    // above it and the sentinels stay, and the list is emptied.
    m_dialog->findChild<QAction*>(QStringLiteral("actionRemove_All_Images"))->trigger();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(saveFolder()));
    QVERIFY(QFileInfo::exists(vorla + QStringLiteral("/sentinel.txt")));
    QVERIFY(QFileInfo::exists(vorla + QStringLiteral("/downloads/sentinel.txt")));
    QVERIFY(listedPaths(m_dialog.get()).isEmpty());
}

void TestPicgrabHarvest::plantedLinkGetsNothing()
{
    const QString outside = QDir::homePath() + QStringLiteral("/outside");
    QDir().mkpath(outside);
    // init() removed the save folder, and links can only be made in a folder that exists.
    QDir().mkpath(saveFolder());
    // Every name the next seconds could give the harvest folder is taken by a link.
    const QDateTime now = QDateTime::currentDateTime();
    // Thirty names cover the seconds from now on, so the harvest has to choose its folder within
    // that time to meet a link.
    for (int s = 0; s < 30; ++s) {
        const QString name = now.addSecs(s).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        QVERIFY(QFile::link(outside, saveFolder() + QLatin1Char('/') + name));
    }
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/page.html"))));
    // Nothing was written through a link, and no entry or summary claims a saved picture.
    QVERIFY(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(listedPaths(m_dialog.get()).isEmpty());
    QVERIFY(!child<QLabel>(m_dialog.get(), "todownload_urls_label")->text().startsWith(QStringLiteral("Saved")));
}

void TestPicgrabHarvest::failedLoads_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("redirect loop") << m_server.url(QStringLiteral("/loop"));
    QTest::newRow("100 MiB page") << m_server.url(QStringLiteral("/huge.html"));
    // The address is complete except for a listener, so this row fails at the connection and not
    // at the page.
    QTest::newRow("closed port") << QStringLiteral("http://127.0.0.1:%1/page.html").arg(closedPort());
}

void TestPicgrabHarvest::failedLoads()
{
    QFETCH(QString, address);
    // The long limit leaves time for the 100 MiB page to be given up.
    QVERIFY(harvestPage(m_dialog.get(), address, 120000));
    QCOMPARE(child<QLabel>(m_dialog.get(), "todownload_info_label")->text(), QStringLiteral("Failed to load URL"));
    // A failed load must not leave an empty harvest folder behind.
    QVERIFY(harvestFolders().isEmpty());
    QVERIFY(isIdle(m_dialog.get()));
}

void TestPicgrabHarvest::manyPicturesAndCancel()
{
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/many.html"))));
    QCOMPARE(listedPaths(m_dialog.get()).size(), 100);
    QCOMPARE(QDir(m_dialog->harvestFolder()).entryList(QDir::Files).size(), 100);
    const qint64 rss = residentBytes();
    // The lower bound rejects the -1 that residentBytes() returns when it finds no value.
    QVERIFY2(rss > 0 && rss < 400LL * 1024 * 1024, qPrintable(QString::number(rss)));

    // Cancel in the middle of a harvest: it ends after the current picture.
    QDir(saveFolder()).removeRecursively();
    QDir().mkpath(saveFolder());
    auto* button = child<QPushButton>(m_dialog.get(), "todownload_download_pushButton");
    auto* list = child<QListWidget>(m_dialog.get(), "todownload_files_listWidget");
    typeAddress(m_dialog.get(), m_server.url(QStringLiteral("/many.html")));
    // The harvest runs inside one event delivery: the click comes from the events it lets in.
    bool clicked = false;
    // The watch ends before the next harvest, and with this test wherever it returns.
    auto watch = std::make_unique<QObject>();
    // The watch object is the context of the connection: destroying it disconnects the lambda,
    // which holds references to locals of this function.
    connect(list->model(), &QAbstractItemModel::rowsInserted, watch.get(), [&] {
        if (list->count() == 5 && !clicked) {
            clicked = true;
            // The click is put off to the event loop, so it does not arrive while the list is
            // still inserting its row. During a harvest the same button cancels.
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(VorlaTest::waitUntil([&] { return clicked && isIdle(m_dialog.get()); }, 60000));
    // A harvest that went on in spite of the click would add more rows in this time.
    QTest::qWait(300);
    watch.reset();
    QVERIFY(list->count() < 100);
    // A cancelled harvest is not reported as a failed load.
    QVERIFY(child<QLabel>(m_dialog.get(), "todownload_info_label")->text().isEmpty());

    // A page started at once afterwards is harvested whole.
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/page.html"))));
    // Four entries and not more: the rows of the cancelled harvest are gone from the list.
    QCOMPARE(listedPaths(m_dialog.get()).size(), 4);
}

void TestPicgrabHarvest::commandDuringAHarvest()
{
    auto* list = child<QListWidget>(m_dialog.get(), "todownload_files_listWidget");
    typeAddress(m_dialog.get(), m_server.url(QStringLiteral("/many.html")));
    // A new page arrives on the command channel while the harvest lets events in.
    QLocalSocket sender;
    bool sent = false;
    // Declared after the socket and the flag, so on an early return it is destroyed before them
    // and no callback can touch what no longer exists.
    auto watch = std::make_unique<QObject>();
    connect(list->model(), &QAbstractItemModel::rowsInserted, watch.get(), [&] {
        // The fifth row is the trigger, which puts at least five pictures of the first page on
        // disk before the command is sent.
        if (list->count() != 5 || sent)
            return;
        sent = true;
        // With the watch as context, a timer still pending when the watch is reset does not fire.
        QTimer::singleShot(0, watch.get(), [&] {
            sender.connectToServer(ApUtilities::localServerName(QStringLiteral("picgrab")));
            sender.waitForConnected(VorlaTest::scaledMs(5000));
            sender.write(("{images-url=>[vrl]@" + m_server.url(QStringLiteral("/page.html")) + "}").toUtf8());
            sender.flush();
        });
    });
    QTest::mouseClick(child<QPushButton>(m_dialog.get(), "todownload_download_pushButton"), Qt::LeftButton);
    QVERIFY(VorlaTest::waitUntil([&] { return sent && isIdle(m_dialog.get()); }, 60000));
    watch.reset();
    // The second page is harvested whole, after the first harvest ended its picture.
    QStringList names;
    for (const QString& path : listedPaths(m_dialog.get()))
        names << QFileInfo(path).fileName();
    QCOMPARE(names, (QStringList{QStringLiteral("a.png"), QStringLiteral("anim.gif"), QStringLiteral("Photo.JPG"),
                                 QStringLiteral("exact.png")}));
    QCOMPARE(child<QLabel>(m_dialog.get(), "todownload_urls_label")->text(), QStringLiteral("Saved Images: (4/8)"));
    QVERIFY(child<QLabel>(m_dialog.get(), "todownload_info_label")->text().isEmpty());
    // The first harvest stopped early.
    int first = 0;
    // Adds up the files over all folders, because each harvest may have its own. No picture of the
    // second page begins with "m", so only the first harvest is counted.
    for (const QString& folder : harvestFolders())
        first += QDir(saveFolder() + QLatin1Char('/') + folder).entryList({QStringLiteral("m*.png")}, QDir::Files).size();
    QVERIFY2(first >= 5 && first < 100, qPrintable(QString::number(first)));
}

// The resources are registered by hand before the first dialog is built. The application is
// created before the test object, so it is destroyed after it and outlives the last dialog.
int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(ZuRuzUroveVeridozera);
    QApplication app(argc, argv);
    TestPicgrabHarvest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_picgrab_harvest.moc"

// A picture that declares more pixels than a box may hold is refused before the page decodes
// it, and never listed; a picture whose first bytes come slowly waits for its size; big boxes
// leave only thumbnails behind.
void TestPicgrabHarvest::oversizedPictures()
{
    QSize size;
    // The size comes from the header alone; most of the declared rows are not in the data.
    QCOMPARE(probeImage(declaredPng(20000, 20000), false, &size), ApImageProbe::Size);
    QCOMPARE(size, QSize(20000, 20000));
    // Twenty bytes end right behind the width and before the height, so the answer has to be put
    // off.
    QCOMPARE(probeImage(declaredPng(20000, 20000).left(20), false, &size), ApImageProbe::NeedMore);
    // Bytes that cannot begin a picture are told apart from a beginning that is too short, since
    // waiting for more would not help.
    QCOMPARE(probeImage(QByteArray(100, 'x'), false, &size), ApImageProbe::NotAPicture);
    ApImageBudget budget;
    const QUrl url(QStringLiteral("http://127.0.0.1/p.png"));
    // This is 400 million pixels in one picture, whereas the 8192 x 8192 accepted below is about
    // 67 million.
    QVERIFY(!budget.take(url, QSize(20000, 20000)));
    // The refusal is found again although the address now has a fragment.
    QVERIFY(budget.wasRefused(QUrl(QStringLiteral("http://127.0.0.1/p.png#x"))));
    // The same address is charged each time. Four of these come to 268435456 pixels, after which
    // not even a single pixel is granted.
    for (int i = 0; i < 4; ++i)
        QVERIFY(budget.take(url, QSize(8192, 8192)));
    QVERIFY(!budget.take(url, QSize(1, 1))); // the page's budget is spent
    budget.reset();
    // The reset clears the refusals along with the spent amount: this address was refused above
    // and no longer counts as such.
    QVERIFY(budget.take(url, QSize(8192, 8192)) && !budget.wasRefused(url));

    const qint64 before = residentBytes();
    QVERIFY(harvestPage(m_dialog.get(), m_server.url(QStringLiteral("/large.html")), 120000));
    QStringList names;
    for (const QString& path : listedPaths(m_dialog.get()))
        names << QFileInfo(path).fileName();
    // The bomb is missing, and the slow picture still holds its place at the front, as on the
    // page.
    QCOMPARE(names, (QStringList{"dripped.png", "box0.png", "box1.png", "box2.png", "box3.png"}));
    QCOMPARE(QDir(m_dialog->harvestFolder()).entryList(QDir::Files).size(), 5);
    // The saved file has the size of the box, not the 60 x 60 of the picture served.
    QCOMPARE(QImage(m_dialog->harvestFolder() + QStringLiteral("/box0.png")).size(), QSize(5000, 5000));
    // A red centre shows that the slow picture was saved after it had arrived and not as an empty
    // box.
    const QColor dripped = QImage(m_dialog->harvestFolder() + QStringLiteral("/dripped.png")).pixelColor(30, 30);
    QVERIFY2(dripped.red() > 150 && dripped.green() < 80, qPrintable(dripped.name()));
    // The refused picture is not asked for again.
    QCOMPARE(m_server.requestsFor(QStringLiteral("/bomb.png")).size(), 1);
    // Four 5000 x 5000 renderings are 400 MB; the thumbnails that stay are a few.
    const qint64 grown = residentBytes() - before;
    // At four bytes per pixel one rendering is 100 MB, so three of them left in memory would
    // already break this limit.
    QVERIFY2(grown < 200LL * 1024 * 1024, qPrintable(QString::number(grown)));
    const QIcon icon = child<QListWidget>(m_dialog.get(), "todownload_files_listWidget")->item(1)->icon();
    // Entry 1 is box0.png. An icon made from a plain small pixmap would answer with no more than
    // that pixmap's size, so the icon has to offer large sizes while the memory check above still
    // holds.
    QCOMPARE(icon.actualSize(QSize(2000, 2000)), QSize(2000, 2000));
}
