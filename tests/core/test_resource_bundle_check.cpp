// The check of a resource collection from outside before the toolkit's reader sees it: the
// shipped bundle passes, and files whose offsets or counts point outside fail without a crash.
#include "support/vorla_test.h"

#include "core/ap_resource_bundle_check.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

namespace {

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be16(quint16 v)
{
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// Version 1 header with the tree, data and names sections at the given offsets.
QByteArray header(quint32 version, quint32 tree, quint32 data, quint32 names)
{
    return "qres" + be32(version) + be32(tree) + be32(data) + be32(names);
}

// A folder node of version 1.
QByteArray folder(quint32 name, quint32 count, quint32 first)
{
    return be32(name) + be16(0x02) + be32(count) + be32(first);
}

// A file node of version 1, for any country and the "C" language.
QByteArray fileNode(quint32 name, quint32 dataOffset, quint16 flags = 0)
{
    return be32(name) + be16(flags) + be16(0) + be16(1) + be32(dataOffset);
}

// The name hash the toolkit's resource lookup compares.
quint32 nameHash(const QString& text)
{
    quint32 h = 0;
    for (const QChar c : text) {
        h = (h << 4) + c.unicode();
        h ^= (h & 0xf0000000) >> 23;
        h &= 0x0fffffff;
    }
    return h;
}

QByteArray name(const QString& text)
{
    QByteArray b = be16(quint16(text.size())) + be32(nameHash(text));
    for (const QChar c : text)
        b += be16(c.unicode());
    return b;
}

// A well-formed version 1 collection with one file "a" holding "hi".
QByteArray smallBundle()
{
    const QByteArray names = name(QStringLiteral("a"));
    const QByteArray data = be32(2) + "hi";
    const quint32 tree = 20;
    const quint32 dataAt = tree + 2 * 14;
    const quint32 namesAt = dataAt + quint32(data.size());
    return header(1, tree, dataAt, namesAt) + folder(0, 1, 1) + fileNode(0, 0) + data + names;
}

} // namespace

class TestResourceBundleCheck : public QObject
{
    Q_OBJECT

private slots:
    void shippedBundlePasses()
    {
        QFile shipped(QStringLiteral(VORLA_PROGRAM_DIR "/sview.vrlr"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        QVERIFY(ApUtilities::isWellFormedResourceBundle(bytes));
        QVERIFY(ApUtilities::isWellFormedResourceBundle(smallBundle()));
        // Cut anywhere inside its last block, or in its header, it fails.
        for (const int cut : {0, 3, 19, 23, int(bytes.size() / 2)})
            QVERIFY2(!ApUtilities::isWellFormedResourceBundle(bytes.left(cut)), qPrintable(QString::number(cut)));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = smallBundle();
        // The crash case: a 60-byte file whose root folder names 0x7fffffff children.
        QTest::newRow("huge child count") << (header(1, 20, 20, 20) + folder(0, 0x7fffffff, 1)).leftJustified(60, '\0');
        QTest::newRow("first child outside") << header(1, 20, 20, 20) + folder(0, 1, 1000);
        QTest::newRow("tree outside") << header(1, 0xfffffff0, 20, 20) + folder(0, 0, 0);
        QTest::newRow("root is a file") << header(1, 20, 34, 40) + fileNode(0, 0) + be32(0);
        QTest::newRow("folder contains itself") << header(1, 20, 20, 48) + folder(0, 2, 0) + folder(0, 0, 0)
                                                       + name(QStringLiteral("x"));
        QTest::newRow("name outside") << header(1, 20, 48, 54) + folder(0, 1, 1) + fileNode(500, 0) + be32(2) + "hi";
        QTest::newRow("data block longer than the file")
            << header(1, 20, 48, 54) + folder(0, 1, 1) + fileNode(0, 0) + be32(1000) + "hi" + name("a");
        QTest::newRow("unknown version") << QByteArray(good).replace(4, 4, be32(4));
        QTest::newRow("other magic") << QByteArray(good).replace(0, 4, "qrez");
    }

    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ApUtilities::isWellFormedResourceBundle(bytes));
    }

    // What passes the check is read by the toolkit as it should be.
    void acceptedBundleRegisters()
    {
        static const QByteArray bytes = smallBundle();
        QVERIFY(QResource::registerResource(reinterpret_cast<const uchar*>(bytes.constData()), QStringLiteral("/t")));
        QFile a(QStringLiteral(":/t/a"));
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray("hi"));
    }
};

VORLA_TEST_MAIN(TestResourceBundleCheck)
#include "test_resource_bundle_check.moc"
