#include "support/vorla_test.h"

#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Marks every text it is asked for, so a test sees which were looked up and under which name.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("<%1|%2>").arg(QLatin1String(context), QLatin1String(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestFailureReason : public QObject
{
    Q_OBJECT

private slots:
    // The FTP client's failures read as the HTTP client's do, and the library's lines become one.
    void transportTexts_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        const QString detail = QStringLiteral("  first line\n second line ");
        QTest::newRow("ftp refused") << ApFailureReason::ftpTransport(QStringLiteral("Connection REFUSED by peer"))
                                     << ApFailureReason::connectionRefused();
        QTest::newRow("ftp timed out, over lines")
            << ApFailureReason::ftpTransport(QStringLiteral("Login timed\nout")) << ApFailureReason::timedOut();
        QTest::newRow("ftp other") << ApFailureReason::ftpTransport(detail) << "FTP error: first line second line";
        QTest::newRow("certificate, over lines") << ApFailureReason::secureConnectionFailed(detail)
                                                 << "Secure connection failed: first line second line";
        QTest::newRow("no cause given") << ApFailureReason::secureConnectionFailed(QString())
                                        << "Secure connection failed";
        QTest::newRow("code only") << ApFailureReason::networkError(56) << "Network error (code 56)";
    }
    void transportTexts()
    {
        QFETCH(QString, reason);
        QFETCH(QString, text);
        QCOMPARE(reason, text);
    }

    // A translation finds each text under the failure texts' own name, whichever client asks.
    void textsAreTranslated()
    {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString http = ApFailureReason::networkError(7);
        const QString ftpOther = ApFailureReason::ftpTransport(QStringLiteral("x"));
        const QString ftpRefused = ApFailureReason::ftpTransport(QStringLiteral("refused"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(http, QStringLiteral("<ApFailureReason|Network error (code 7)>"));
        QCOMPARE(ftpOther, QStringLiteral("<ApFailureReason|FTP error: x>"));
        QCOMPARE(ftpRefused, QStringLiteral("<ApFailureReason|Connection refused>"));
    }
};

VORLA_TEST_MAIN(TestFailureReason)
#include "test_failure_reason.moc"
