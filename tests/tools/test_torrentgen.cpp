// vorla-torrentgen, run as its own process: its info hashes must agree with two independent
// torrent makers, and the keys outside "info" must hold what was asked for.
#include "support/vorla_test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libtorrent/bdecode.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/entry.hpp>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Tests start the generator as a child process, judge it by its exit code and its printed result
// line, then decode the torrent it wrote and compare single keys. A shared temporary folder,
// filled once before the first test, holds one plain file and one folder tree as sources; each run
// writes to a fresh numbered output beside them, so runs don't touch each other's results. Hash
// agreement is checked by building the same source with other tools at the same piece size and
// privacy flag. The failure tests use a folder of their own per row, because they compare its
// listing before and after the run.
struct Run
{
    // Stays -1 when the program didn't start, ran out of time or crashed, so it can't be mistaken
    // for the 0, 1 or 2 the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects both output streams. QProcess keeps reading the pipes
// while it waits, so a child that prints a lot doesn't block on a full pipe. On a failed start or
// a timeout the returned Run has exit code -1 and empty texts; after a crash the code is -1 too,
// but what was printed is kept for the failure message.
Run runProgram(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    Run run;
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(VorlaTest::scaledMs(10000)))
        return run;
    if (!process.waitForFinished(timeoutMs)) {
        // The killed child is waited for, so that it is gone before the QProcess object is
        // destroyed and before the next run starts.
        process.kill();
        process.waitForFinished(VorlaTest::scaledMs(5000));
        return run;
    }
    // exitCode() has no meaning after a crash, so the exit status is asked first.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The folder is a string literal set at build time and joined to the program name by the
// preprocessor; PATH isn't searched.
QString torrentgenPath()
{
    return QStringLiteral(VORLA_PROGRAM_DIR "/vorla-torrentgen");
}

Run runTorrentgen(const QStringList& args)
{
    return runProgram(torrentgenPath(), args);
}

// Takes the hash from the result line on standard output, or gives an empty string if no line has
// exactly this form. Callers must check for empty before they compare two hashes, since two failed
// matches would be equal.
QString infoHashOf(const Run& run)
{
    // The multiline option lets ^ and $ match at each line, so other output may stand around the
    // result line. Group 1 is the piece count, group 2 the hash; only lower case hex matches, the
    // form toHex() gives in sha1OfInfo().
    const QRegularExpression line(
        QStringLiteral("^result: seconds=\\d+\\.\\d{3} pieces=(\\d+) info_hash=([0-9a-f]{40})$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(run.out);
    return m.hasMatch() ? m.captured(2) : QString();
}

// An unreadable or malformed file gives a default entry, which is not a dictionary; topLevelKeys()
// checks the type for that reason.
lt::entry decodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lt::entry();
    const QByteArray data = file.readAll();
    lt::error_code ec;
    const lt::bdecode_node node = lt::bdecode(lt::span<const char>(data.constData(), data.size()), ec);
    if (ec)
        return lt::entry();
    // The bdecode node only points into `data`, which ends with this function, so the content is
    // copied into an entry that owns it.
    return lt::entry(node);
}

// Computes the info hash from the decoded dictionary, not from the bytes in the file. Encoding it
// again writes the keys in sorted order, so the result equals a hash taken over the file's own
// bytes only if these were in that canonical form. A torrent without "info" gives an empty string.
QString sha1OfInfo(const lt::entry& torrent)
{
    const lt::entry* info = torrent.find_key("info");
    if (!info)
        return QString();
    std::vector<char> encoded;
    lt::bencode(std::back_inserter(encoded), *info);
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(encoded.data(), static_cast<int>(encoded.size())),
                                 QCryptographicHash::Sha1)
            .toHex());
}

// The names are sorted so that two dictionaries can be compared as lists. Anything but a
// dictionary gives an empty list.
QStringList keysOf(const lt::entry& dict)
{
    QStringList keys;
    if (dict.type() != lt::entry::dictionary_t)
        return keys;
    for (const auto& item : dict.dict())
        keys << QString::fromStdString(item.first);
    keys.sort();
    return keys;
}

// The marker keeps an absent key, or one of another type, apart from a key that holds an empty
// string.
QString stringAt(const lt::entry& dict, const char* key)
{
    const lt::entry* value = dict.find_key(key);
    if (!value || value->type() != lt::entry::string_t)
        return QStringLiteral("<missing>");
    return QString::fromStdString(value->string());
}

// Fills the file from a linear congruential generator, so the same seed and size give the same
// bytes, and thus the same hashes, in every run. The unsigned arithmetic wraps at 32 bits on
// purpose. A size of 0 creates an empty file and still counts as success. The parent folder must
// exist.
bool writeRandomFile(const QString& path, qint64 size, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data(static_cast<int>(size), Qt::Uninitialized);
    quint32 x = seed * 2654435761u + 1;
    for (char& c : data) {
        x = x * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat after short
        // periods.
        c = static_cast<char>(x >> 24);
    }
    return file.write(data) == size;
}

// The smallest n with 2^n >= value: 32768 gives 15 and 4194304 gives 22. It is exact for powers of
// two, the only piece sizes passed here, and rounds up for others. Values above 2^30 would
// overflow the shift.
int log2Of(int value)
{
    int n = 0;
    while ((1 << n) < value)
        ++n;
    return n;
}

} // namespace

class TestTorrentgen : public QObject
{
    Q_OBJECT

private:
    // Owns all sources and outputs of the shared tests; the folder is removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    QString m_file;
    QString m_tree;
    int m_outputs = 0;

    // The outputs lie beside the source tree, not in it; inside, each torrent would become part of
    // the next run's input and change its hash.
    QString nextOutput()
    {
        return m_dir.filePath(QStringLiteral("out-%1.torrent").arg(++m_outputs));
    }

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so a missing tool is
    // reported once, with its remedy, instead of as a failure in every row.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFileInfo(torrentgenPath()).isExecutable(), "vorla-torrentgen is not built");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("mktorrent")).isEmpty(),
                 "mktorrent is missing: run scripts/install-deps");
        // Only an import in the same interpreter that later runs the reference script shows that
        // the module can be used.
        QVERIFY2(runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import libtorrent")})
                         .exitCode == 0,
                 "python3-libtorrent is missing: run scripts/install-deps");

        m_file = m_dir.filePath(QStringLiteral("one-megabyte.bin"));
        QVERIFY(writeRandomFile(m_file, 1000000, 1));

        // Nested folders whose names sort differently by path and by name ("a" / "a-b"),
        // a hidden file, an empty file, an empty folder, blanks and letters beyond ASCII.
        m_tree = m_dir.filePath(QStringLiteral("Tree Ä"));
        QDir root(m_dir.path());
        for (const char* folder : {"Tree Ä/a/deep/er", "Tree Ä/a-b", "Tree Ä/empty folder", "Tree Ä/Ünïcödé ß"})
            QVERIFY(root.mkpath(QString::fromUtf8(folder)));
        // '-' (0x2D) and '.' (0x2E) sort before '/' (0x2F): by whole path "a-b/three" and "a.txt"
        // come before "a/one", by folder name "a" comes first. The sizes add up to 308664 bytes,
        // 10 pieces of 32 KiB or 5 of 64 KiB, so pieces run across file borders, where a wrong
        // file order or padding changes the hash.
        const struct
        {
            const char* path;
            qint64 size;
        } files[] = {{"Tree Ä/a/one", 40000},        {"Tree Ä/a/deep/er/two", 70001},
                     {"Tree Ä/a-b/three", 33000},    {"Tree Ä/.hidden", 123},
                     {"Tree Ä/empty file", 0},       {"Tree Ä/Ünïcödé ß/späce name.txt", 99999},
                     {"Tree Ä/a.txt", 5},            {"Tree Ä/Z upper", 65536}};
        // Seeds run from 11 to 18, so no two non-empty files share their content and a swapped
        // pair can't go unnoticed.
        quint32 seed = 10;
        for (const auto& f : files)
            QVERIFY(writeRandomFile(root.filePath(QString::fromUtf8(f.path)), f.size, ++seed));
    }

    void agreesWithIndependentMakers_data()
    {
        QTest::addColumn<bool>("tree");
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<bool>("isPrivate");
        // Eight sizes, doubling from 32 KiB to 4 MiB. The 1000000-byte file has 31 pieces at 32
        // KiB and 2 at 512 KiB; from 1 MiB on it is a single short piece, and only the piece
        // length tells those rows apart.
        for (int kib = 32; kib <= 4096; kib *= 2) {
            for (const bool priv : {false, true})
                QTest::addRow("file %d KiB%s", kib, priv ? " private" : "") << false << kib * 1024 << priv;
        }
        for (const int kib : {32, 64})
            for (const bool priv : {false, true})
                QTest::addRow("tree %d KiB%s", kib, priv ? " private" : "") << true << kib * 1024 << priv;
    }

    // Builds one source with three makers and compares the hashes. The tracker and comment go to
    // our run alone, so the torrents differ outside "info" while their hashes must still agree.
    void agreesWithIndependentMakers()
    {
        QFETCH(bool, tree);
        QFETCH(int, pieceSize);
        QFETCH(bool, isPrivate);
        const QString source = tree ? m_tree : m_file;

        const QString ours = nextOutput();
        QStringList args = {QStringLiteral("--piece-size"), QString::number(pieceSize),
                            QStringLiteral("--tracker"), QStringLiteral("http://127.0.0.1:9/announce"),
                            QStringLiteral("--comment"), QStringLiteral("agreement")};
        if (isPrivate)
            args << QStringLiteral("--private");
        const Run run = runTorrentgen(args << source << ours);
        QCOMPARE(run.exitCode, 0);
        const QString hash = infoHashOf(run);
        QVERIFY2(!hash.isEmpty(), qPrintable(run.out + run.err));

        // mktorrent: never -s, whose source string would go into "info".
        const QString theirs = nextOutput();
        // mktorrent takes the piece size as an exponent of two, hence log2Of(). -d leaves out the
        // creation date.
        QStringList mkArgs = {QStringLiteral("-l"), QString::number(log2Of(pieceSize)), QStringLiteral("-d"),
                              QStringLiteral("-o"), theirs};
        if (isPrivate)
            mkArgs << QStringLiteral("-p");
        const Run mk = runProgram(QStringLiteral("mktorrent"), mkArgs << source);
        QVERIFY2(mk.exitCode == 0, qPrintable(mk.err));

        QStringList pyArgs = {QStringLiteral(VORLA_TORRENTGEN_REFERENCE), source, QString::number(pieceSize)};
        if (isPrivate)
            pyArgs << QStringLiteral("private");
        const Run py = runProgram(QStringLiteral("/usr/bin/python3"), pyArgs);
        QVERIFY2(py.exitCode == 0, qPrintable(py.err));

        const lt::entry ourTorrent = decodeFile(ours);
        const lt::entry mkTorrent = decodeFile(theirs);
        // First ties the printed hash to the file really written; only then does comparing the
        // printed hash with the other makers say something about our torrent.
        QCOMPARE(sha1OfInfo(ourTorrent), hash);
        QCOMPARE(hash, sha1OfInfo(mkTorrent));
        QCOMPARE(hash, py.out.trimmed());

        const lt::entry& info = ourTorrent["info"];
        QCOMPARE(keysOf(info), keysOf(mkTorrent["info"]));
        // Agreement alone would miss a key that the makers all write. The first two belong to
        // version 2 torrents, and "attr" marks special files such as padding; none may appear in
        // these version 1 torrents.
        const QStringList foreign = {QStringLiteral("meta version"), QStringLiteral("file tree"),
                                     QStringLiteral("attr")};
        for (const QString& key : foreign)
            QVERIFY(!keysOf(info).contains(key));
        if (tree) {
            QCOMPARE(stringAt(info, "name"), QStringLiteral("Tree Ä"));
            for (const lt::entry& file : info["files"].list()) {
                QVERIFY(!keysOf(file).contains(QStringLiteral("attr")));
                const QString first = QString::fromStdString(file["path"].list().front().string());
                QVERIFY2(first != QLatin1String(".pad"), "pad file in the torrent");
            }
            // The eight files listed in initTestCase(), the hidden and the empty one included; the
            // empty folder adds no entry. A change to that table must be followed here.
            QCOMPARE(static_cast<int>(info["files"].list().size()), 8);
        }
    }

    // An empty expectation means that the key must be absent, not that it is present and empty. A
    // single tracker is therefore expected in "announce" alone, without an "announce-list".
    void topLevelKeys_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("announce");
        QTest::addColumn<QStringList>("announceList"); // one tier
        QTest::addColumn<QStringList>("urlList");      // "<string>" first: a plain string
        QTest::addColumn<QString>("nodes");

        const QString t1 = QStringLiteral("http://127.0.0.1:9/announce");
        const QString t2 = QStringLiteral("udp://127.0.0.1:9/announce");
        const QString t3 = QStringLiteral("http://127.0.0.1:10/announce");
        const QString w1 = QStringLiteral("http://127.0.0.1:9/files/");
        const QString w2 = QStringLiteral("http://127.0.0.1:10/files/");
        const QString tracker = QStringLiteral("--tracker");
        const QString seed = QStringLiteral("--web-seed");
        const QString node = QStringLiteral("--node");

        QTest::newRow("nothing") << QStringList() << QString() << QStringList() << QStringList() << QString();
        QTest::newRow("one tracker") << QStringList{tracker, t1} << t1 << QStringList() << QStringList()
                                     << QString();
        QTest::newRow("three trackers, one tier in order")
            << QStringList{tracker, t1, tracker, t2, tracker, t3} << t1 << QStringList{t1, t2, t3}
            << QStringList() << QString();
        QTest::newRow("one web seed is a string") << QStringList{seed, w1} << QString() << QStringList()
                                                  << QStringList{QStringLiteral("<string>"), w1} << QString();
        QTest::newRow("two web seeds are a list") << QStringList{seed, w1, seed, w2} << QString()
                                                  << QStringList() << QStringList{w1, w2} << QString();
        QTest::newRow("node with a further part; a bare host is skipped")
            << QStringList{node, QStringLiteral("127.0.0.1:6881:x"), node, QStringLiteral("h")} << QString()
            << QStringList() << QStringList() << QStringLiteral("127.0.0.1 6881");
        // The empty parts between colons are expected to be passed over, which leaves "localhost"
        // and "abc".
        QTest::newRow("node port that is not a number reads as 0")
            << QStringList{node, QStringLiteral("::localhost:abc:")} << QString() << QStringList() << QStringList()
            << QStringLiteral("localhost 0");
    }

    void topLevelKeys()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, announce);
        QFETCH(QStringList, announceList);
        QFETCH(QStringList, urlList);
        QFETCH(QString, nodes);

        const QString out = nextOutput();
        // Each row adds its arguments in front of the same fixed ones, so the comment and
        // publisher checks at the end hold for every row. The non-ASCII letters show that
        // arguments reach the torrent as UTF-8.
        const Run run = runTorrentgen(QStringList(args)
                                      << QStringLiteral("--comment") << QStringLiteral("Kommentar ü")
                                      << QStringLiteral("--publisher") << QStringLiteral("Publisher ö")
                                      << QStringLiteral("--publisher-url") << QStringLiteral("http://127.0.0.1:9/p")
                                      << m_file << out);
        QCOMPARE(run.exitCode, 0);
        const lt::entry torrent = decodeFile(out);
        QCOMPARE(torrent.type(), lt::entry::dictionary_t);

        if (announce.isEmpty())
            QVERIFY(!torrent.find_key("announce"));
        else
            QCOMPARE(stringAt(torrent, "announce"), announce);
        if (announceList.isEmpty()) {
            QVERIFY(!torrent.find_key("announce-list"));
        } else {
            // "announce-list" is a list of tiers, each a list of URLs. Exactly one tier, compared
            // in order, shows that the trackers weren't split into tiers or reordered.
            const lt::entry::list_type& tiers = torrent["announce-list"].list();
            QCOMPARE(static_cast<int>(tiers.size()), 1);
            QStringList tier;
            for (const lt::entry& url : tiers.front().list())
                tier << QString::fromStdString(url.string());
            QCOMPARE(tier, announceList);
        }
        const lt::entry* seeds = torrent.find_key("url-list");
        if (urlList.isEmpty()) {
            QVERIFY(!seeds);
        } else if (urlList.first() == QLatin1String("<string>")) {
            // The first element is only a marker for the expected type; the URL itself is the
            // second.
            QVERIFY(seeds && seeds->type() == lt::entry::string_t);
            QCOMPARE(QString::fromStdString(seeds->string()), urlList.at(1));
        } else {
            QVERIFY(seeds && seeds->type() == lt::entry::list_t);
            QStringList list;
            for (const lt::entry& url : seeds->list())
                list << QString::fromStdString(url.string());
            QCOMPARE(list, urlList);
        }
        const lt::entry* nodeList = torrent.find_key("nodes");
        if (nodes.isEmpty()) {
            QVERIFY(!nodeList);
        } else {
            QVERIFY(nodeList);
            // Exactly one entry also proves that the bare host of the two-node row was dropped.
            QCOMPARE(static_cast<int>(nodeList->list().size()), 1);
            const lt::entry& pair = nodeList->list().front();
            // The port has to be a bencoded integer, not a string; host and port are joined only
            // to compare them with the row's text.
            QCOMPARE(QStringLiteral("%1 %2")
                         .arg(QString::fromStdString(pair.list().at(0).string()))
                         .arg(pair.list().at(1).integer()),
                     nodes);
        }
        QCOMPARE(stringAt(torrent, "created by"), QStringLiteral("Vorla/1.3.5"));
        QCOMPARE(stringAt(torrent, "comment"), QStringLiteral("Kommentar ü"));
        QCOMPARE(stringAt(torrent, "publisher"), QStringLiteral("Publisher ö"));
        QCOMPARE(stringAt(torrent, "publisher-url"), QStringLiteral("http://127.0.0.1:9/p"));
        // Only its presence is checked, as the value changes with each run.
        QVERIFY(torrent.find_key("creation date"));
    }

    // Two runs share source and piece size and differ in every option that belongs outside "info".
    void infoHashIgnoresWhatLiesOutsideInfo()
    {
        const QString a = nextOutput();
        const QString b = nextOutput();
        const Run first = runTorrentgen({QStringLiteral("--piece-size"), QStringLiteral("65536"), m_tree, a});
        const Run second = runTorrentgen({QStringLiteral("--piece-size"), QStringLiteral("65536"),
                                          QStringLiteral("--publisher"), QStringLiteral("Other"),
                                          QStringLiteral("--publisher-url"), QStringLiteral("http://127.0.0.1:9/x"),
                                          QStringLiteral("--comment"), QStringLiteral("Other comment"),
                                          QStringLiteral("--tracker"), QStringLiteral("http://127.0.0.1:9/a"),
                                          QStringLiteral("--web-seed"), QStringLiteral("http://127.0.0.1:9/w"),
                                          m_tree, b});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(second.exitCode, 0);
        // Without this, two runs that print no result line would compare as equal.
        QVERIFY(!infoHashOf(first).isEmpty());
        QCOMPARE(infoHashOf(second), infoHashOf(first));
        // Defaults of the creation page when nothing is given.
        const lt::entry torrent = decodeFile(a);
        QCOMPARE(stringAt(torrent, "publisher"), QStringLiteral("Vorla"));
        // runProgram() sets no environment of its own, so the child inherits the variable this
        // expectation is read from.
        QCOMPARE(stringAt(torrent, "publisher-url"), qEnvironmentVariable("VORLA_SERVER_URL"));
        QVERIFY(stringAt(torrent, "comment").contains(qEnvironmentVariable("VORLA_SERVER_URL")));
    }

    // A folder must keep the layout with a "files" list even when it holds one file; the
    // single-file layout has "length" instead and would lose the folder. No piece size is given,
    // so the last check also fixes the default for 50000 bytes: 32768, two pieces.
    void folderWithOneFileKeepsItsFolder()
    {
        QDir root(m_dir.path());
        QVERIFY(root.mkpath(QStringLiteral("single")));
        QVERIFY(writeRandomFile(root.filePath(QStringLiteral("single/only.bin")), 50000, 77));
        const QString out = nextOutput();
        const Run run = runTorrentgen({root.filePath(QStringLiteral("single")), out});
        QCOMPARE(run.exitCode, 0);
        const lt::entry torrent = decodeFile(out);
        QCOMPARE(stringAt(torrent["info"], "name"), QStringLiteral("single"));
        QVERIFY(torrent["info"].find_key("files"));
        QVERIFY(!torrent["info"].find_key("length"));
        QCOMPARE(torrent["info"]["piece length"].integer(), lt::entry::integer_type(32768));
    }

    // Exit code 2 stands for arguments that are refused, 1 for a generation that fails although
    // its arguments are accepted.
    void failuresAndBadArguments_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("extraArgs");
        QTest::addColumn<int>("exitCode");

        // The test adds source and target to the arguments of every row, so this one runs with an
        // option and both paths. Its source doesn't exist, yet 2 is expected, not the 1 of a
        // missing source.
        QTest::newRow("no arguments") << QString() << QStringList{QStringLiteral("--only-one")} << 2;
        QTest::newRow("piece size not a power of two")
            << QStringLiteral("file") << QStringList{QStringLiteral("--piece-size"), QStringLiteral("50000")} << 2;
        QTest::newRow("unknown option") << QStringLiteral("file") << QStringList{QStringLiteral("--seed")} << 2;
        // This name matches no branch of the setup, so the source is never created.
        QTest::newRow("missing source") << QStringLiteral("missing") << QStringList() << 1;
        QTest::newRow("empty folder") << QStringLiteral("empty folder") << QStringList() << 1;
        QTest::newRow("only empty files") << QStringLiteral("empty files") << QStringList() << 1;
        // Opening a FIFO that has no writer blocks, so a generator that tried to read it would
        // hang until runProgram() kills it, and the row would fail with -1 instead of 1.
        QTest::newRow("FIFO in the tree") << QStringLiteral("fifo") << QStringList() << 1;
        QTest::newRow("torrent in a missing folder") << QStringLiteral("no target folder") << QStringList() << 1;
    }

    // Besides the exit code, every row must give a message on standard error, print no result line
    // and leave the target folder as it was.
    void failuresAndBadArguments()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, extraArgs);
        QFETCH(int, exitCode);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString source = dir.filePath(QStringLiteral("source"));
        QString torrent = dir.filePath(QStringLiteral("source.torrent"));
        if (setup == QLatin1String("file")) {
            QVERIFY(writeRandomFile(source, 1000, 3));
        } else if (setup == QLatin1String("empty folder")) {
            // Creates the source with only a folder inside, so there are entries to walk but no
            // file.
            QVERIFY(QDir().mkpath(source + QStringLiteral("/inner")));
        } else if (setup == QLatin1String("empty files")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeRandomFile(source + QStringLiteral("/a"), 0, 1));
            QVERIFY(writeRandomFile(source + QStringLiteral("/b"), 0, 1));
        } else if (setup == QLatin1String("fifo")) {
            QVERIFY(QDir().mkpath(source));
            QVERIFY(writeRandomFile(source + QStringLiteral("/a"), 1000, 1));
            QCOMPARE(::mkfifo(QFile::encodeName(source + QStringLiteral("/pipe")).constData(), 0600), 0);
        } else if (setup == QLatin1String("no target folder")) {
            QVERIFY(writeRandomFile(source, 1000, 3));
            torrent = dir.filePath(QStringLiteral("missing/source.torrent"));
        }
        // A torrent already there stays as it was when the generation fails.
        QByteArray before("previous torrent");
        // In this row the target's folder doesn't exist, so no earlier torrent can be placed
        // there.
        const bool keepOld = setup != QLatin1String("no target folder");
        if (keepOld) {
            // The inner scope closes the file, which writes the buffered bytes to disk before the
            // generator starts.
            QFile old(torrent);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        // Taken after all setup and before the run, so that any difference later comes from the
        // generator. It lists folders too, so creating the missing target folder would also show.
        const QStringList before_entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const Run run = runTorrentgen(QStringList(extraArgs) << source << torrent);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!run.err.trimmed().isEmpty());
        QVERIFY(!run.out.contains(QStringLiteral("result:")));
        if (keepOld) {
            QFile old(torrent);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
        } else {
            // With no earlier torrent to preserve, the failed run must not have created one.
            QVERIFY(!QFileInfo::exists(torrent));
        }
        // No temporary file left beside the torrent.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before_entries);
    }
};

VORLA_TEST_MAIN(TestTorrentgen)
#include "test_torrentgen.moc"
