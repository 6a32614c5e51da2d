#pragma once
// A disk that lags behind the network, for a program a test starts (support/held_writes/
// held_writes.c, loaded with LD_PRELOAD): every write into a file whose path holds `match`
// waits while the gate file exists, so the test decides when those writes happen. Only for
// tests built with vorla_use_held_writes (tests/CMakeLists.txt).
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace VorlaTest {

class HeldWrites
{
public:
    // The gate is closed (its file written) until release().
    HeldWrites(const QString& match, const QString& gate) : m_match(match), m_gate(gate)
    {
        QFile file(gate);
        m_closed = file.open(QIODevice::WriteOnly);
    }
    ~HeldWrites() { release(); }
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;

    bool closed() const { return m_closed; }
    void release()
    {
        QFile::remove(m_gate);
        m_closed = false;
    }
    // The environment of a program whose writes are held.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const
    {
        base.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VORLA_HELD_WRITES));
        base.insert(QStringLiteral("VORLA_HELD_WRITES_MATCH"), m_match);
        base.insert(QStringLiteral("VORLA_HELD_WRITES_GATE"), m_gate);
        // An AddressSanitizer build wants its runtime first among the loaded libraries.
        base.insert(QStringLiteral("ASAN_OPTIONS"),
                    base.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        return base;
    }

private:
    QString m_match;
    QString m_gate;
    bool m_closed = false;
};

} // namespace VorlaTest
