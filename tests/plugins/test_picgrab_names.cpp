// The image harvester's rules: addresses, types, file names, folders and their removal.
#include "plugins/picgrab/picgrab_names.h"
#include "plugins/picgrab/picgrab_remove_folder.h"
#include "plugins/picgrab/picgrab_thumbnail_engine.h"
#include "support/vorla_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ApPicgrabNames;

namespace {
// WriteOnly creates a missing file and empties an existing one. The single byte is certain to be
// on disk only once f is closed by its destructor, so callers may look for the file after this
// returns. The folder has to exist already, since QFile makes none.
void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}
} // namespace

// QtTest runs a slot once for each row that the slot of the same name with _data has added, and
// reports a failure under the row's label. The slots without a _data partner run once and build
// their own files in a temporary folder where they need some.
class TestPicgrabNames : public QObject
{
    Q_OBJECT
private slots:
    void webPageUrl_data();
    void webPageUrl();
    void types_data();
    void types();
    void fileNames_data();
    void fileNames();
    void longNameKeepsItsExtension();
    void freePaths();
    void saveFormats_data();
    void saveFormats();
    void boxLimits();
    void thumbnails_data();
    void thumbnails();
    void removeFolder();
    void removeFolderNeverFollowsLinks();
};

// The rows pin two rules: the scheme is matched without regard to case, and the text is taken
// exactly as it stands. One blank in front is enough to turn an address that would pass into one
// that fails.
void TestPicgrabNames::webPageUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("http") << QStringLiteral("http://a/") << true;
    QTest::newRow("HTTPS capitals") << QStringLiteral("HTTPS://127.0.0.1/p.html") << true;
    QTest::newRow("leading blank") << QStringLiteral(" http://a/") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://x") << false;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestPicgrabNames::webPageUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(isWebPageUrl(text), passes);
}

void TestPicgrabNames::types_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("wanted");
    const QString all = extensionList(true, true, true, true);
    // The empty src marks a row without an address; types() stops there after comparing the list
    // itself.
    QTest::newRow("list") << QString() << all << true;
    QTest::newRow("JPG capitals") << QStringLiteral("img/Photo.JPG") << all << true;
    QTest::newRow("Jpeg") << QStringLiteral("a.Jpeg") << all << true;
    // With only the last flag set the list is "jpeg". The extension "jp" still counts as wanted,
    // so a piece of an entry is enough and no entry has to match as a whole.
    QTest::newRow("jp piece") << QStringLiteral("a/b.jp") << extensionList(false, false, false, true) << true;
    // The extension runs from the last dot to the end of the text, query included, so here it is
    // "jpg?size=2", which the list does not contain.
    QTest::newRow("query behind") << QStringLiteral("photo.jpg?size=2") << all << false;
    // Without the first flag the list is "gif;png;jpeg". "jpg" is no piece of that, because "jpeg"
    // has an e in between.
    QTest::newRow("JPG unchecked") << QStringLiteral("x.jpg") << extensionList(false, true, true, true) << false;
    // Nothing follows the dot, so the extension is empty but not null, and an empty extension is
    // wanted even with an empty list.
    QTest::newRow("ends in a dot") << QStringLiteral("x.") << QString() << true;
    QTest::newRow("no dot") << QStringLiteral("picture") << all << false;
}

void TestPicgrabNames::types()
{
    QFETCH(QString, src);
    QFETCH(QString, list);
    QFETCH(bool, wanted);
    QCOMPARE(extensionList(true, true, true, true), QStringLiteral("jpg;gif;png;jpeg"));
    if (src.isEmpty())
        return;
    const QString extension = extensionOf(src);
    // Null and empty mean different things here: "x." has to give an extension that is not null,
    // while "picture" has none at all. Testing isEmpty() instead would turn the "ends in a dot"
    // row around.
    QCOMPARE(!extension.isNull() && isWantedType(extension, list), wanted);
}

// 1234 is the number that fileNames() hands over with each address. It becomes the name when the
// last segment is empty or consists of dots only, as such a name would point at a folder or say
// nothing.
void TestPicgrabNames::fileNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::newRow("last segment") << QStringLiteral("http://h/img/Photo.JPG") << QStringLiteral("Photo.JPG");
    // Only a slash parts segments, so the last one is "a.png?x=1:2". Its ? and : each turn into an
    // underscore, giving "a.png_x=1_2"; the = stays.
    QTest::newRow("query with ? and :") << QStringLiteral("http://h/a.png?x=1:2") << QStringLiteral("a.png_x=1_2");
    QTest::newRow("ends in /") << QStringLiteral("http://h/dir/") << QStringLiteral("1234");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("1234");
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("1234");
    QTest::newRow("dots") << QStringLiteral("a/...") << QStringLiteral("1234");
    // Backslashes part nothing. They become underscores, and the dots between them end up
    // harmlessly inside one name instead of forming steps to a parent folder.
    QTest::newRow("backslashes") << QStringLiteral("a\\..\\..\\x.png") << QStringLiteral("a_.._.._x.png");
    // The hex escape ends at the dot, which is no hex digit, so the text holds a tab and the
    // character 1. Each is replaced by one underscore.
    QTest::newRow("control characters") << QStringLiteral("c\td\x01.png") << QStringLiteral("c_d_.png");
    QTest::newRow("reserved") << QStringLiteral("a*b\"c<d>e|f.png") << QStringLiteral("a_b_c_d_e_f.png");
}

void TestPicgrabNames::fileNames()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QCOMPARE(makeValidFileNameFromUrl(address, 1234), name);
}

// The limit of 200 counts UTF-8 bytes, not characters, and the cut is made in front of the
// extension. The first name has 304 bytes. The second has only 154 characters, but each of its 150
// umlauts takes two bytes, so it also comes to 304.
void TestPicgrabNames::longNameKeepsItsExtension()
{
    const QString name = makeValidFileNameFromUrl(QString(300, QLatin1Char('a')) + QStringLiteral(".png"), 1);
    QVERIFY(name.toUtf8().size() <= 200);
    QVERIFY(name.endsWith(QStringLiteral(".png")));
    const QString wide = makeValidFileNameFromUrl(QString(150, QChar(0x00fc)) + QStringLiteral(".jpg"), 1);
    QVERIFY(wide.toUtf8().size() <= 200);
    QVERIFY(wide.endsWith(QStringLiteral(".jpg")));
    // A cut through the middle of a two-byte character would leave half of it behind, which
    // decodes to the replacement character.
    QVERIFY(!wide.contains(QChar::ReplacementCharacter));
}

// The steps build on each other: every name handed out is then created, so the next call has to
// count one further. The number goes in front of the extension and starts at 2.
void TestPicgrabNames::freePaths()
{
    QTemporaryDir dir;
    QCOMPARE(freeFilePath(dir.path(), QStringLiteral("Photo.JPG")), dir.filePath(QStringLiteral("Photo.JPG")));
    touch(dir.filePath(QStringLiteral("Photo.JPG")));
    QCOMPARE(freeFilePath(dir.path(), QStringLiteral("Photo.JPG")), dir.filePath(QStringLiteral("Photo (2).JPG")));
    touch(dir.filePath(QStringLiteral("Photo (2).JPG")));
    QCOMPARE(freeFilePath(dir.path(), QStringLiteral("Photo.JPG")), dir.filePath(QStringLiteral("Photo (3).JPG")));
    // The link's target does not exist, so a plain exists() check, which follows links, would call
    // the name free. The link itself has to count as taken, or a picture would be written through
    // it.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent"), dir.filePath(QStringLiteral("link.png"))));
    QCOMPARE(freeFilePath(dir.path(), QStringLiteral("link.png")), dir.filePath(QStringLiteral("link (2).png")));
}

// An empty format means that the picture cannot be written again under that name. GIF is the case
// where the format differs from the extension: the file keeps its .gif name but gets PNG data.
void TestPicgrabNames::saveFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("gif as png") << QStringLiteral("anim.gif") << QStringLiteral("GIF") << QByteArray("png");
    QTest::newRow("JPG") << QStringLiteral("Photo.JPG") << QStringLiteral("JPG") << QByteArray("jpg");
    QTest::newRow("jpeg") << QStringLiteral("a.jpeg") << QStringLiteral("jpeg") << QByteArray("jpeg");
    QTest::newRow("png numbered") << QStringLiteral("a (2).png") << QStringLiteral("png") << QByteArray("png");
    QTest::newRow("jp has no writer") << QStringLiteral("b.jp") << QStringLiteral("jp") << QByteArray();
    QTest::newRow("no extension") << QStringLiteral("1234") << QString() << QByteArray();
}

void TestPicgrabNames::saveFormats()
{
    QFETCH(QString, file);
    QFETCH(QString, extension);
    QFETCH(QByteArray, format);
    QCOMPARE(saveFormatFor(file, extension), format);
}

// Two limits apply together: a side of at most 16384 and an area of at most 64 * 1024 * 1024 =
// 67108864. 16384 * 4096 and 8192 * 8192 both meet that area exactly, while 8193 * 8193 = 67125249
// is over it. The two cases with a side of 10 have a small area and fail by their long side alone.
void TestPicgrabNames::boxLimits()
{
    QVERIFY(isBoxWithinLimits(16384, 4096));
    QVERIFY(!isBoxWithinLimits(16385, 10));
    QVERIFY(!isBoxWithinLimits(10, 100000));
    QVERIFY(!isBoxWithinLimits(8193, 8193)); // over 64 Mpx
    QVERIFY(isBoxWithinLimits(8192, 8192));
}

// The scale is the smaller of the two ratios between box and picture, and it may be above 1. For
// 100 x 50 in a box of 200 x 200 the ratios are 2 and 4, so 2 is used and 200 x 100 is drawn.
void TestPicgrabNames::thumbnails_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("drawn");
    QTest::newRow("small enlarged") << QSize(60, 60) << QSize(2000, 2000) << QSize(2000, 2000);
    QTest::newRow("aspect kept") << QSize(100, 50) << QSize(200, 200) << QSize(200, 100);
    QTest::newRow("large reduced") << QSize(800, 400) << QSize(50, 50) << QSize(50, 25);
}

void TestPicgrabNames::thumbnails()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, drawn);
    QPixmap source(picture);
    source.fill(Qt::green);
    // The icon takes ownership of the engine, so nothing here deletes it.
    const QIcon icon(new ApThumbnailEngine(source));
    QCOMPARE(icon.actualSize(box), drawn);
    const QPixmap shown = icon.pixmap(box);
    // The pixmap has the size of the drawn picture, not of the box, so no empty margin is added
    // around it.
    QCOMPARE(shown.size(), drawn);
    QCOMPARE(shown.toImage().pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::green));
}

void TestPicgrabNames::removeFolder()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QDir().mkpath(plain);
    touch(plain + QStringLiteral("/a.png"));
    touch(plain + QStringLiteral("/b.jpg"));
    ApPicgrabFiles::removeHarvestFolder(plain);
    QVERIFY(!QFileInfo::exists(plain));

    // A hidden file and a subfolder are not part of what gets removed. The visible picture goes,
    // and the folder stays because it is not empty.
    const QString mixed = dir.filePath(QStringLiteral("mixed"));
    QDir().mkpath(mixed + QStringLiteral("/sub"));
    touch(mixed + QStringLiteral("/a.png"));
    touch(mixed + QStringLiteral("/.hidden"));
    ApPicgrabFiles::removeHarvestFolder(mixed);
    QVERIFY(QFileInfo::exists(mixed + QStringLiteral("/.hidden")));
    QVERIFY(QFileInfo::exists(mixed + QStringLiteral("/sub")));
    QVERIFY(!QFileInfo::exists(mixed + QStringLiteral("/a.png")));
}

// The links themselves are removed, otherwise the harvest folder could not vanish, but what they
// point to has to survive. One link leads to a folder and one to a file, as the two are told apart
// when a folder is cleared.
void TestPicgrabNames::removeFolderNeverFollowsLinks()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    touch(outside + QStringLiteral("/keep.txt"));
    const QString harvest = dir.filePath(QStringLiteral("harvest"));
    QDir().mkpath(harvest);
    touch(harvest + QStringLiteral("/a.png"));
    QVERIFY(QFile::link(outside, harvest + QStringLiteral("/linked-folder")));
    QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"), harvest + QStringLiteral("/linked-file.png")));
    ApPicgrabFiles::removeHarvestFolder(harvest);
    QVERIFY(!QFileInfo::exists(harvest));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));

    QVERIFY(ApPicgrabFiles::isDirectlyInside(outside + QStringLiteral("/keep.txt"), outside));
    // Both paths begin with the folder's own path and still lead out of it: "/../x" is a neighbour
    // of the folder and "/.." is its parent. Comparing the beginnings of the texts would accept
    // them.
    QVERIFY(!ApPicgrabFiles::isDirectlyInside(outside + QStringLiteral("/../x"), outside));
    QVERIFY(!ApPicgrabFiles::isDirectlyInside(outside + QStringLiteral("/.."), outside));
}

VORLA_TEST_MAIN(TestPicgrabNames)
#include "test_picgrab_names.moc"
