// The verifier's hash workers: published test vectors, files of block-edge sizes against
// md5sum, sha1sum and openssl, a sparse file beyond 4 GiB, and inputs that do not read as
// their size says.
#include "hash_test_util.h"
#include "plugins/sumcheck/ap_hash_states.h"
#include "support/vorla_test.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace SumcheckTest;


namespace {
constexpr qint64 kMiB = 1024 * 1024;

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QString();
    return path;
}

QByteArray randomBytes(qint64 size)
{
    QByteArray data(int(size), Qt::Uninitialized);
    QRandomGenerator gen(quint32(size) + 7);
    for (qint64 i = 0; i < size; ++i)
        data[int(i)] = char(gen.generate() & 0xff);
    return data;
}
} // namespace

class TestHashWorkers : public QObject
{
    Q_OBJECT
private slots:
    void vectors_data();
    void vectors();
    void filesMatchTheTools_data();
    void filesMatchTheTools();
    void digestCaseAndLength_data();
    void digestCaseAndLength();
    void sparseFileBeyond4GiB();
    void oddInputs();
};

void TestHashWorkers::vectors_data()
{
    QTest::addColumn<QCryptographicHash::Algorithm>("algorithm");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("digest");
    const QByteArray suite[] = {
        "", "a", "abc", "message digest", "abcdefghijklmnopqrstuvwxyz",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890"};
    const char* md4[] = {"31d6cfe0d16ae931b73c59d7e0c089c0", "bde52cb31de33e46245e05fbdbd6fb24",
                         "a448017aaf21d8525fc10ae87aa6729d", "d9130a8164549fe818874806e1c7014b",
                         "d79e1c308aa5bbcdeea8ed63df412da9", "043f8582f241db351ce627e153e7f0e4",
                         "e33b4ddc9c38f2199c3e7b164fcc0536"};
    const char* md5[] = {"d41d8cd98f00b204e9800998ecf8427e", "0cc175b9c0f1b6a831c399e269772661",
                         "900150983cd24fb0d6963f7d28e17f72", "f96b697d7cb7938d525a2f31aaf161d0",
                         "c3fcd3d76192e4007dfb496cca67e13b", "d174ab98d277d9f5a5611c2c9f419d9f",
                         "57edf4a22be3c955ac49da2e2107b67a"};
    for (int i = 0; i < 7; ++i) {
        QTest::addRow("MD4 %d", i) << QCryptographicHash::Md4 << suite[i] << QString::fromLatin1(md4[i]).toUpper();
        QTest::addRow("MD5 %d", i) << QCryptographicHash::Md5 << suite[i] << QString::fromLatin1(md5[i]).toUpper();
    }
    QTest::newRow("SHA-1 abc") << QCryptographicHash::Sha1 << QByteArray("abc")
                               << QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D");
    QTest::newRow("SHA-1 448 bits") << QCryptographicHash::Sha1
                                    << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                    << QStringLiteral("84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    QTest::newRow("SHA-1 million a") << QCryptographicHash::Sha1 << QByteArray(1000000, 'a')
                                     << QStringLiteral("34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
}

void TestHashWorkers::vectors()
{
    QFETCH(QCryptographicHash::Algorithm, algorithm);
    QFETCH(QByteArray, input);
    QFETCH(QString, digest);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("v"), input);
    QVERIFY(!path.isEmpty());
    const HashOutcome hash = runHash(algorithm, path);
    QCOMPARE(hash.states, QList<int>{HashComputed});
    QCOMPARE(hash.digest, digest);
    QCOMPARE(runVerify(algorithm, path, digest.toLower()).states, QList<int>{VerifyPassed});
}

void TestHashWorkers::filesMatchTheTools_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Progress>("progress");
    QTest::newRow("0") << qint64(0) << Progress();
    QTest::newRow("1") << qint64(1) << Progress{{1, 0}};
    QTest::newRow("4 MiB - 1") << 4 * kMiB - 1 << Progress{{1, 0}};
    QTest::newRow("4 MiB") << 4 * kMiB << Progress{{1, 1}};
    QTest::newRow("4 MiB + 1") << 4 * kMiB + 1 << Progress{{1, 1}, {2, 1}};
    QTest::newRow("10 MiB") << 10 * kMiB << Progress{{1, 2}, {2, 2}, {3, 2}};
}

void TestHashWorkers::filesMatchTheTools()
{
    QFETCH(qint64, size);
    QFETCH(Progress, progress);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("random.bin"), randomBytes(size));
    QVERIFY(!path.isEmpty());
    for (auto algorithm : {QCryptographicHash::Md4, QCryptographicHash::Md5, QCryptographicHash::Sha1}) {
        const QString expected = toolDigest(algorithm, path);
        QVERIFY2(!expected.isEmpty(), "the system tool gave no digest");
        const HashOutcome hash = runHash(algorithm, path);
        QCOMPARE(hash.states, QList<int>{HashComputed});
        QCOMPARE(hash.digest, expected.toUpper());
        QCOMPARE(hash.progress, progress);
        const VerifyOutcome verify = runVerify(algorithm, path, expected);
        QCOMPARE(verify.states, QList<int>{VerifyPassed});
        QCOMPARE(verify.progress, progress);
    }
}

void TestHashWorkers::digestCaseAndLength_data()
{
    QTest::addColumn<QString>("known");
    QTest::addColumn<int>("state");
    // MD5 of "abc".
    QTest::newRow("lower") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72") << int(VerifyPassed);
    QTest::newRow("upper") << QStringLiteral("900150983CD24FB0D6963F7D28E17F72") << int(VerifyPassed);
    QTest::newRow("mixed") << QStringLiteral("900150983cD24Fb0d6963f7D28e17F72") << int(VerifyPassed);
    QTest::newRow("SHA-1 length") << QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d") << int(VerifyMismatch);
    QTest::newRow("inner blank") << QStringLiteral("900150983cd24fb0 d6963f7d28e17f72") << int(VerifyMismatch);
    QTest::newRow("prefix") << QStringLiteral("0x900150983cd24fb0d6963f7d28e17f72") << int(VerifyMismatch);
}

void TestHashWorkers::digestCaseAndLength()
{
    QFETCH(QString, known);
    QFETCH(int, state);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("abc"), "abc");
    QCOMPARE(runVerify(QCryptographicHash::Md5, path, known).states, QList<int>{state});
}

void TestHashWorkers::sparseFileBeyond4GiB()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sparse.img"));
    const qint64 size = 4096 * kMiB + 4 * kMiB + 1;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!f.resize(size))
            QSKIP("the temporary folder cannot hold a sparse file of 4 GiB");
        // Bytes beyond 4 GiB, so a 32-bit size or offset would miss them.
        QVERIFY(f.seek(4096 * kMiB + 12345));
        QVERIFY(f.write("non-zero bytes beyond 4 GiB") > 0);
        QVERIFY(f.seek(size - 1));
        QVERIFY(f.write("\x7f", 1) == 1);
    }
    const QString expected = toolDigest(QCryptographicHash::Sha1, path);
    QVERIFY(!expected.isEmpty());
    const HashOutcome hash = runHash(QCryptographicHash::Sha1, path);
    QCOMPARE(hash.states, QList<int>{HashComputed});
    QCOMPARE(hash.digest, expected.toUpper());
    QCOMPARE(hash.progress.size(), 1026);
    QCOMPARE(hash.progress.last(), qMakePair(1026, 1025));

    QString mixed = expected;
    for (int i = 0; i < mixed.size(); i += 2)
        mixed[i] = mixed[i].toUpper();
    QCOMPARE(runVerify(QCryptographicHash::Sha1, path, mixed).states, QList<int>{VerifyPassed});
    QString changed = expected;
    changed[5] = changed[5] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(runVerify(QCryptographicHash::Sha1, path, changed).states, QList<int>{VerifyMismatch});
}

void TestHashWorkers::oddInputs()
{
    // Size 0 with content: the total read differs from the size.
    const HashOutcome proc = runHash(QCryptographicHash::Md5, QStringLiteral("/proc/self/status"));
    QCOMPARE(proc.states, QList<int>{HashReadIncomplete});
    QVERIFY(proc.digest.isEmpty());
    QCOMPARE(runVerify(QCryptographicHash::Md5, QStringLiteral("/proc/self/status"), QStringLiteral("00")).states,
             QList<int>{VerifyReadIncomplete});

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const HashOutcome hash = runHash(QCryptographicHash::Sha1, missing);
    QCOMPARE(hash.states, QList<int>{HashOpenFailed});
    QVERIFY(hash.progress.isEmpty());
    const VerifyOutcome verify = runVerify(QCryptographicHash::Sha1, missing, QStringLiteral("00"));
    QCOMPARE(verify.states, QList<int>{VerifyOpenFailed});
    QVERIFY(verify.progress.isEmpty());
}

VORLA_TEST_MAIN(TestHashWorkers)
#include "test_hash_workers.moc"
