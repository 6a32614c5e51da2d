// The generator's own torrent text against what libtorrent's create_torrent writes for the same
// files, hashes and fields: byte for byte, so the info hash and every other key stay the same.
#include "support/vorla_test.h"

#include "engine/torrentgen/ap_torrent_text.h"

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/file_storage.hpp>

#include <iterator>

using FileList = std::vector<std::pair<std::string, std::int64_t>>;

// Test columns carry their values in a QVariant, which needs these types declared. The alias is
// required because the macro cannot take a type name with a comma in it.
Q_DECLARE_METATYPE(FileList)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Builds the reference text from the same record that apTorrentText() gets. The record must hold
// 20 bytes of hash for each piece the library counts, as they are copied without a check.
std::vector<char> libraryText(const ApTorrentTextParams& params)
{
    lt::file_storage storage;
    for (const auto& file : *params.files)
        storage.add_file(file.first, file.second);
    lt::create_torrent builder(storage, params.pieceLength, lt::create_torrent::v1_only);
    // Each tracker goes into tier 0, empty and repeated ones included; what becomes of those is
    // left to the library.
    for (const std::string& tracker : params.trackers)
        builder.add_tracker(tracker, 0);
    for (const std::string& seed : params.webSeeds)
        builder.add_url_seed(seed);
    for (const auto& node : params.nodes)
        builder.add_node(node);
    builder.set_comment(params.comment.c_str());
    builder.set_creator(params.creator.c_str());
    builder.set_creation_date(params.creationDate);
    builder.set_priv(params.privateFlag);
    // The hashes lie end to end, so piece 2 starts at byte 40. They have to be set before
    // generate() puts them into the text.
    for (int i = 0; i < builder.num_pieces(); ++i)
        builder.set_hash(lt::piece_index_t(i), lt::sha1_hash(params.pieceHashes.data() + 20 * i));
    lt::entry torrent = builder.generate();
    // Added beside the info dictionary and not in it, so the info hash does not change. The entry
    // keeps its keys sorted, so they still come out in the right order.
    torrent["publisher"] = params.publisher;
    torrent["publisher-url"] = params.publisherUrl;
    std::vector<char> text;
    lt::bencode(std::back_inserter(text), torrent);
    return text;
}

} // namespace

class TestTorrentText : public QObject
{
    Q_OBJECT

private slots:
    // The rows vary what changes the text's shape: one file or a folder, lists that are empty,
    // single or longer, and a last piece that is full or short.
    void sameAsTheLibrary_data()
    {
        QTest::addColumn<FileList>("files");
        QTest::addColumn<int>("pieceLength");
        QTest::addColumn<std::vector<std::string>>("trackers");
        QTest::addColumn<std::vector<std::string>>("webSeeds");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("privateFlag");
        const std::vector<std::string> none;
        QTest::newRow("single file, nothing optional")
            << FileList{{"film.mkv", 100000}} << 16384 << none << none << QString() << false;
        // The file is exactly one piece long, the edge where rounding up must not add a second.
        QTest::newRow("single file, one tracker, one web seed, private")
            << FileList{{"film.mkv", 65536}} << 65536 << std::vector<std::string>{"http://127.0.0.1:9/announce"}
            << std::vector<std::string>{"http://127.0.0.1:9/film.mkv"} << QStringLiteral("a comment") << true;
        // Empty files stand first and last. The total of 4000001 bytes makes four pieces of 1 MiB,
        // the last one short.
        QTest::newRow("tree, empty files, deep paths, non-ASCII names")
            << FileList{{"Musik/a", 0},
                        {"Musik/b/c/d/Änderung – 1.flac", 4000000},
                        {"Musik/b/e", 1},
                        {"Musik/z", 0}}
            << 1048576 << none << none << QStringLiteral("ü") << false;
        // A folder with a single file must still be written as a folder. The empty tracker and the
        // repeated one check that both sides treat them alike.
        QTest::newRow("folder of one file, trackers with gaps and a repeat, two web seeds")
            << FileList{{"folder/only.bin", 40000}} << 32768
            << std::vector<std::string>{"http://127.0.0.1:9/a", "", "udp://127.0.0.1:9", "http://127.0.0.1:9/a"}
            << std::vector<std::string>{"http://127.0.0.1:9/x/", "http://127.0.0.1:8/y/"} << QStringLiteral("c") << true;
    }

    void sameAsTheLibrary()
    {
        QFETCH(FileList, files);
        QFETCH(int, pieceLength);
        QFETCH(std::vector<std::string>, trackers);
        QFETCH(std::vector<std::string>, webSeeds);
        QFETCH(QString, comment);
        QFETCH(bool, privateFlag);
        ApTorrentTextParams params;
        // Only the address is stored, so files has to outlive both calls below.
        params.files = &files;
        params.pieceLength = pieceLength;
        std::int64_t total = 0;
        for (const auto& file : files)
            total += file.second;
        // Rounds up to whole pieces, 20 bytes each: 100000 bytes at 16384 give 7 pieces and 140
        // bytes. The values are a mere pattern, since neither side hashes any content here.
        for (std::int64_t i = 0; i < (total + pieceLength - 1) / pieceLength * 20; ++i)
            params.pieceHashes.push_back(char(i * 7 + 1));
        params.trackers = trackers;
        params.webSeeds = webSeeds;
        // Nodes go with the private rows only, so the text is compared both with and without them.
        // One of the two is an IPv6 address.
        if (privateFlag)
            params.nodes = {{"127.0.0.1", 6881}, {"::1", 1}};
        params.comment = comment.toStdString();
        params.creator = "Vorla/1.3.5";
        params.publisher = "Vorla";
        params.publisherUrl = "http://127.0.0.1:9";
        // A fixed time, so both texts carry the same date whenever the test runs.
        params.creationDate = 1765000000;
        params.privateFlag = privateFlag;

        const std::vector<char> ours = apTorrentText(params);
        const std::vector<char> library = libraryText(params);
        // Compared by length as well as content, because the raw hash bytes may contain zeros that
        // would end a plain C string early.
        QCOMPARE(QByteArray(ours.data(), int(ours.size())), QByteArray(library.data(), int(library.size())));
    }
};

VORLA_TEST_MAIN(TestTorrentText)
#include "test_torrent_text.moc"
