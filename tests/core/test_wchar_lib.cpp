// UTF-8 codec, file-system helpers, torrent file list and bencode writers.
#include "support/vorla_test.h"

#include "core/ap_wchar_lib.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/torrent_info.hpp>

namespace wl = ap_wchar_lib;
namespace fs = std::filesystem;

namespace {

// Opens in binary and truncating mode so a file holds exactly the bytes of `data`; the stream
// closes on return, so the next call under test already sees the complete file.
void writeFile(const std::string& path, const std::string& data)
{
    std::ofstream out(fs::path(path), std::ios::binary | std::ios::trunc);
    out << data;
}

// Reads through raw stream buffer iterators, which skip no whitespace and change no bytes. A file
// that cannot be opened yields an empty string, just as an empty file does.
std::string readFile(const std::string& path)
{
    std::ifstream in(fs::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bytes(const QByteArray& a) { return std::string(a.constData(), size_t(a.size())); }

// Collects the paths into a set because the order in which a folder is walked is not fixed.
// Duplicates would collapse here, so addFiles also compares the total size.
std::set<std::string> fileNames(const libtorrent::file_storage& storage)
{
    std::set<std::string> names;
    for (int i = 0; i < storage.num_files(); ++i)
        names.insert(storage.file_path(libtorrent::file_index_t(i)));
    return names;
}

// Returns an empty string when `f` does not throw, which matches the empty error column of the
// codec rows. fs::filesystem_error derives from std::runtime_error and is caught too; exceptions
// of other types pass through and fail the test.
std::string runtimeErrorText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

} // namespace

// Qt Test calls initTestCase first and then runs the slots in order, with codec_data supplying the
// rows of codec. The tests share one temporary folder but use different names inside it, so none
// depends on what another left behind. A new test needs a name of its own as well.
class TestWcharLib : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // UTF-8 path of the temporary folder without a trailing slash, set once in initTestCase; the
    // tests append "/name" to it.
    std::string m_base;

private slots:
    void initTestCase()
    {
        // Non-ASCII names must work without a UTF-8 locale.
        std::setlocale(LC_ALL, "C");
        QVERIFY(m_tmp.isValid());
        m_base = m_tmp.path().toStdString();
    }

    // A row with a non-empty error expects decoding to throw that text, and its wide and roundTrip
    // values are then not used. The other rows list one number per expected wchar_t.
    void codec_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QVector<uint>>("wide");
        QTest::addColumn<bool>("roundTrip");
        QTest::addColumn<QString>("error");

        QTest::newRow("ascii") << QByteArray("aZ") << QVector<uint>{'a', 'Z'} << true << QString();
        QTest::newRow("two bytes") << QByteArray("\xC3\xBC") << QVector<uint>{0xFC} << true << QString();
        // The payload bits join as 0x2 << 12, 0x02 << 6 and 0x2C, giving 0x2000 + 0x80 + 0x2C =
        // 0x20AC.
        QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC") << QVector<uint>{0x20AC} << true << QString();
        QTest::newRow("mixed") << QByteArray("x\xC3\xBC\xE2\x82\xACy") << QVector<uint>{'x', 0xFC, 0x20AC, 'y'}
                               << true << QString();
        // Both bytes carry zero payload bits, so the decoder accepts this overlong form and gives
        // U+0000. Encoding back to the same two bytes is not required, hence roundTrip is false.
        QTest::newRow("overlong nul") << QByteArray("\xC0\x80", 2) << QVector<uint>{0} << false << QString();
        // 0xD << 12 plus 0x20 << 6 gives 0xD800. A strict UTF-8 decoder refuses surrogates, but
        // this codec has to carry them through unchanged in both directions.
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QVector<uint>{0xD800} << true
                                           << QString();
        // These bytes encode U+1F600, which lies beyond the BMP. The decoder must throw instead of
        // producing a surrogate pair, and a stray continuation byte in lead position gets the same
        // message.
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << QVector<uint>{} << false
                                    << "UTF-8 not convertable to UTF-16";
        QTest::newRow("lone continuation") << QByteArray("a\x80") << QVector<uint>{} << false
                                           << "UTF-8 not convertable to UTF-16";
        QTest::newRow("cut two-byte") << QByteArray("a\xC3") << QVector<uint>{} << false
                                      << "incomplete UTF-8 sequence";
        QTest::newRow("cut three-byte") << QByteArray("\xE2\x82") << QVector<uint>{} << false
                                        << "incomplete UTF-8 sequence";
        // Here the following byte is present but 0x41 lacks the leading bits 10 of a continuation
        // byte, so the message differs from that of input which simply ends too early.
        QTest::newRow("bad continuation") << QByteArray("\xC3\x41") << QVector<uint>{} << false
                                          << "invalid UTF-8 sequence";
        QTest::newRow("bad third byte") << QByteArray("\xE2\x82\x41") << QVector<uint>{} << false
                                        << "invalid UTF-8 sequence";
    }

    void codec()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QVector<uint>, wide);
        QFETCH(bool, roundTrip);
        QFETCH(QString, error);

        const std::string in = bytes(utf8);
        // The old content shows whether a successful decode replaces the output string or appends
        // to it; `back` below does the same for the encoder.
        std::wstring out = L"stale";
        const std::string what = runtimeErrorText([&] { wl::utf8_wchar(in, out); });
        QCOMPARE(QString::fromStdString(what), error);
        if (!error.isEmpty()) {
            // Errors reach the file-system calls before anything is touched.
            const std::string path = m_base + "/" + in;
            libtorrent::entry e(std::string("data"));
            QCOMPARE(QString::fromStdString(runtimeErrorText([&] { wl::bt::generate_resume_file(path, e); })),
                     error);
            QVERIFY(!fs::exists(fs::path(path)));
            return;
        }
        QCOMPARE(out, std::wstring(wide.begin(), wide.end()));
        QCOMPARE(wl::utf8_wchar(in), out);
        if (roundTrip) {
            std::string back = "stale";
            wl::wchar_utf8(out, back);
            QCOMPARE(back, in);
        }
    }

    // The encoder silently skips what it cannot represent, whereas the decoder throws. The test
    // needs a wchar_t wide enough for 0x1F600; in 16 bits the cast would leave 0xF600, an ordinary
    // BMP value.
    void encodeDropsBeyondBmp()
    {
        const std::wstring w{L'a', wchar_t(0x1F600), L'b'};
        QCOMPARE(wl::wchar_utf8(w), std::string("ab"));
        std::string out;
        wl::detail::encode_wchar(wchar_t(0x1F600), std::back_inserter(out));
        QVERIFY(out.empty());
    }

    void nonAsciiFileInCLocale()
    {
        const std::string dir = m_base + "/d\xC3\xBC";
        QVERIFY(wl::create_directory(dir));
        // Creating a folder that already exists is reported by false, not by an exception.
        QVERIFY(!wl::create_directory(dir));
        QVERIFY(wl::is_directory(dir));

        const std::string name = dir + "/\xC3\xBC\xE2\x82\xAC";
        libtorrent::entry e(std::string("12345"));
        wl::bt::generate_resume_file(name, e);
        QVERIFY(wl::file_exists(name));
        QVERIFY(!wl::is_directory(name));
        QCOMPARE(wl::file_size(name), std::uint64_t(7)); // "5:12345"

        const std::string moved = dir + "/\xE2\x82\xAC\xC3\xBC";
        wl::rename_file(name, moved);
        QVERIFY(!wl::file_exists(name));
        QCOMPARE(readFile(moved), std::string("5:12345"));
        QCOMPARE(wl::dir_size(dir), std::uint64_t(7));
        QVERIFY(wl::space_info(dir).capacity > 0);

        // The order matters: the folder must still hold the moved file for this call to throw.
        // Once that file is gone the same function removes the folder, while removing a missing
        // path just returns false.
        QVERIFY_EXCEPTION_THROWN(wl::remove_file(dir), fs::filesystem_error); // not empty
        QVERIFY(wl::remove_file(moved));
        QVERIFY(!wl::remove_file(moved));
        QVERIFY(wl::remove_file(dir));
        QVERIFY_EXCEPTION_THROWN(wl::file_size(moved), fs::filesystem_error);

        // The folder itself was removed above, so this call has to create three levels: the
        // folder, "a" and "b".
        QVERIFY(wl::create_directories(dir + "/a/b"));
        QVERIFY(!wl::create_directories(dir + "/a/b"));
        QVERIFY(wl::is_directory(dir + "/a/b"));

        // The name reaches the disk as given: an overlong NUL does not end it
        // early, and a real NUL byte is refused.
        const std::string empty = dir + "/e";
        QVERIFY(wl::create_directory(empty));
        // The empty folder is the bait: if the overlong bytes ended the name early, the path would
        // shrink to the folder itself, which would be removed and true returned.
        QVERIFY(!wl::remove_file(empty + std::string("\xC0\x80", 2)));
        QVERIFY_EXCEPTION_THROWN(wl::remove_file(empty + std::string("\0x", 2)), fs::filesystem_error);
        QVERIFY(wl::is_directory(empty));
    }

    // A plain POSIX rename silently replaces an existing target file, so the refusal has to come
    // from the helper. Both files are read afterwards to show that neither was changed.
    void renameNeverReplaces()
    {
        const std::string a = m_base + "/ren-a";
        const std::string b = m_base + "/ren-b";
        writeFile(a, "first");
        writeFile(b, "second");
        QVERIFY_EXCEPTION_THROWN(wl::rename_file(a, b), fs::filesystem_error);
        QCOMPARE(readFile(a), std::string("first"));
        QCOMPARE(readFile(b), std::string("second"));

        // Nor an existing folder.
        const std::string d = m_base + "/ren-dir";
        QVERIFY(wl::create_directory(d));
        QVERIFY_EXCEPTION_THROWN(wl::rename_file(a, d), fs::filesystem_error);
        QVERIFY(wl::is_directory(d));
        QCOMPARE(readFile(a), std::string("first"));

        QVERIFY_EXCEPTION_THROWN(wl::rename_file(m_base + "/ren-missing", m_base + "/ren-c"), fs::filesystem_error);
    }

    // Folders themselves count as zero and files are summed at every depth, here 1 + 2 = 3 bytes.
    // A path that names a file is an error, not a size.
    void dirSize()
    {
        const std::string d = m_base + "/size";
        QVERIFY(wl::create_directories(d + "/x/y"));
        QCOMPARE(wl::dir_size(d), std::uint64_t(0));
        writeFile(d + "/x/one", "1");
        writeFile(d + "/x/y/two", "22");
        QCOMPARE(wl::dir_size(d), std::uint64_t(3));
        QVERIFY_EXCEPTION_THROWN(wl::dir_size(d + "/x/one"), fs::filesystem_error);
    }

    void addFiles()
    {
        const std::string top = m_base + "/tree";
        const std::string music = top + "/M\xC3\xBCsic";
        QVERIFY(wl::create_directories(music + "/sub"));
        QVERIFY(wl::create_directories(top + "/outside"));
        QVERIFY(wl::create_directory(top + "/empty"));
        writeFile(music + "/x.mp3", "abc");
        writeFile(music + "/.hidden", "h");
        writeFile(music + "/sub/y.mp3", "yy");
        writeFile(top + "/outside/z", "z");
        // Neither link may be followed: "linked" would add the file z and "loop" leads back to the
        // folder being walked. The total of 3 + 1 + 2 = 6 bytes confirms that nothing extra came
        // in.
        fs::create_directory_symlink(fs::path(top + "/outside"), fs::path(music + "/linked"));
        fs::create_directory_symlink(fs::path(music), fs::path(music + "/sub/loop"));

        const std::set<std::string> expected{"M\xC3\xBCsic/x.mp3", "M\xC3\xBCsic/.hidden", "M\xC3\xBCsic/sub/y.mp3"};
        // Trailing slashes must not cost the folder its name, which is the first component of each
        // stored path.
        for (const std::string& arg : {music, music + "/", music + "//"}) {
            libtorrent::file_storage storage;
            wl::bt::add_files(storage, arg);
            QCOMPARE(fileNames(storage), expected);
            QCOMPARE(storage.total_size(), std::int64_t(6));
        }

        libtorrent::file_storage single;
        wl::bt::add_files(single, music + "/x.mp3");
        QCOMPARE(fileNames(single), std::set<std::string>{"x.mp3"});

        libtorrent::file_storage none;
        wl::bt::add_files(none, top + "/empty");
        QCOMPARE(none.num_files(), 0);
    }

    void writersTruncate()
    {
        libtorrent::entry e;
        e["k"] = "v";
        std::string expected;
        libtorrent::bencode(std::back_inserter(expected), e);
        using Writer = void (*)(const std::string&, libtorrent::entry&);
        for (Writer w : {&wl::bt::generate_resume_file, &wl::bt::generate_torrent_file}) {
            const std::string path = m_base + "/written";
            // The 200 bytes are far longer than the encoded entry "d1:k1:ve" of 8 bytes, so a
            // writer that did not truncate would leave a visible tail of x.
            writeFile(path, std::string(200, 'x'));
            w(path, e);
            QCOMPARE(readFile(path), expected);
        }
    }

    void resumeFileReplacedWhole()
    {
        libtorrent::entry e;
        e["k"] = std::string(5000, 'v');
        std::string expected;
        libtorrent::bencode(std::back_inserter(expected), e);
        const std::string path = m_base + "/whole.vrlbtr";
        writeFile(path, "old");
        wl::bt::generate_resume_file(path, e);
        QCOMPARE(readFile(path), expected);
        QVERIFY(!fs::exists(fs::path(path + ".tmp")));

        // When the temporary file cannot be written, the old file stays as it was.
        QVERIFY(wl::create_directory(path + ".tmp"));
        libtorrent::entry other(std::string("other"));
        wl::bt::generate_resume_file(path, other);
        QCOMPARE(readFile(path), expected);
    }

    void torrentKeepsInfoHash()
    {
        const std::string content = m_base + "/payload";
        QVERIFY(wl::create_directories(content + "/sub"));
        writeFile(content + "/a.bin", std::string(40000, 'a'));
        writeFile(content + "/sub/b.bin", std::string(123, 'b'));

        libtorrent::file_storage storage;
        wl::bt::add_files(storage, content);
        libtorrent::create_torrent ct(storage, 16384, libtorrent::create_torrent::v1_only);
        // Takes the parent of the content folder, because the stored paths already begin with
        // "payload/". The 40123 bytes make three pieces of up to 16384 bytes.
        libtorrent::set_piece_hashes(ct, m_base);
        std::vector<char> original;
        libtorrent::bencode(std::back_inserter(original), ct.generate());
        const libtorrent::torrent_info ti(original, libtorrent::from_span);

        const auto section = ti.info_section();
        libtorrent::entry rebuilt;
        // The v1 info hash is the SHA-1 of the encoded info dictionary, so its original bytes are
        // inserted verbatim. Decoding and encoding them again could alter a byte and thereby the
        // torrent's identity.
        rebuilt["info"] = libtorrent::entry::preformatted_type(section.begin(), section.end());
        rebuilt["announce"] = "http://127.0.0.1:1/announce";
        rebuilt["comment"] = "rebuilt";
        const std::string path = m_base + "/rebuilt \xC3\xBC.torrent";
        wl::bt::generate_torrent_file(path, rebuilt);

        std::vector<char> buffer(size_t(wl::file_size(path)));
        wl::ifstream_bin_read(path, buffer, int(buffer.size()));
        const std::string written(buffer.begin(), buffer.end());
        QVERIFY(written.find(std::string(section.begin(), section.end())) != std::string::npos);
        const libtorrent::torrent_info reloaded(buffer, libtorrent::from_span);
        QCOMPARE(reloaded.info_hashes().v1, ti.info_hashes().v1);
        QCOMPARE(reloaded.num_files(), 2);
    }

    void binReadStopsAtFileEnd()
    {
        const std::string path = m_base + "/short";
        writeFile(path, "hello");
        // The buffer is longer than the file on purpose: five bytes are overwritten and the
        // remaining # marks must survive, with the vector keeping its size.
        std::vector<char> buffer(10, '#');
        wl::ifstream_bin_read(path, buffer, 10);
        QCOMPARE(std::string(buffer.begin(), buffer.end()), std::string("hello#####"));

        // A missing file leaves the buffer alone; an empty one is no fault.
        std::vector<char> untouched(3, '#');
        wl::ifstream_bin_read(m_base + "/missing", untouched, 3);
        QCOMPARE(std::string(untouched.begin(), untouched.end()), std::string("###"));
        std::vector<char> empty;
        wl::ifstream_bin_read(path, empty, 0);
        QVERIFY(empty.empty());
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that include its meta-object would be undefined at link time.
VORLA_TEST_MAIN(TestWcharLib)
#include "test_wchar_lib.moc"
