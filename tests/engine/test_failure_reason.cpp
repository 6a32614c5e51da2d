#include "support/vorla_test.h"

#include "engine/net/ap_failure_reason.h"

#include <QCoreApplication>
#include <QNetworkReply>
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
    // Both clients name the same failure in the same words, and the library's lines become one.
    void transportTexts_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        const QString detail = QStringLiteral("  first line\n second line ");
        const auto http = [&](QNetworkReply::NetworkError error) {
            return ApFailureReason::httpTransport(int(error), detail);
        };
        QTest::newRow("http refused") << http(QNetworkReply::ConnectionRefusedError) << "Connection refused";
        QTest::newRow("http host") << http(QNetworkReply::HostNotFoundError) << "Host not found";
        QTest::newRow("http timeout") << http(QNetworkReply::TimeoutError) << "Connection timed out";
        QTest::newRow("http cancelled") << http(QNetworkReply::OperationCanceledError) << "Connection timed out";
        QTest::newRow("http closed") << http(QNetworkReply::RemoteHostClosedError) << "Server closed the connection";
        QTest::newRow("http tls") << http(QNetworkReply::SslHandshakeFailedError)
                                  << "Secure connection failed: first line second line";
        QTest::newRow("http proxy") << http(QNetworkReply::ProxyAuthenticationRequiredError)
                                    << "Proxy error: first line second line";
        QTest::newRow("http other") << http(QNetworkReply::ProtocolFailure) << "Network error: first line second line";
        QTest::newRow("ftp refused") << ApFailureReason::ftpTransport(QStringLiteral("Connection REFUSED by peer"))
                                     << "Connection refused";
        QTest::newRow("ftp timed out, over lines")
            << ApFailureReason::ftpTransport(QStringLiteral("Login timed\nout")) << "Connection timed out";
        QTest::newRow("ftp other") << ApFailureReason::ftpTransport(detail) << "FTP error: first line second line";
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
        const QString http = ApFailureReason::httpTransport(int(QNetworkReply::ProtocolFailure), QStringLiteral("x"));
        const QString ftpOther = ApFailureReason::ftpTransport(QStringLiteral("x"));
        const QString ftpRefused = ApFailureReason::ftpTransport(QStringLiteral("refused"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(http, QStringLiteral("<ApFailureReason|Network error: x>"));
        QCOMPARE(ftpOther, QStringLiteral("<ApFailureReason|FTP error: x>"));
        QCOMPARE(ftpRefused, QStringLiteral("<ApFailureReason|Connection refused>"));
    }
};

VORLA_TEST_MAIN(TestFailureReason)
#include "test_failure_reason.moc"
