#pragma once
// Where an HTTP/1.1 reply's body ends. Bytes come in as they arrive; the body bytes come out
// and the framing bytes stay behind. A chunked body whose framing breaks, or that ends before
// its last chunk, is a broken reply, never a shorter file.

#include <QByteArray>
#include <QString>

class ApHttpFraming {
public:
    enum Kind {
        NoBody, // HEAD, 1xx, 204, 304
        Length, // Content-Length
        Chunked, // Transfer-Encoding ending in chunked
        UntilClose // no length: the body ends where the server closes
    };
    enum Result { NeedMore, Done, Broken };

    void start(Kind kind, qint64 length = 0);
    Kind kind() const { return m_kind; }

    // Takes framing bytes from the front of `in` and appends at most `room` body bytes to `out`.
    // What it cannot use yet stays in `in`.
    Result take(QByteArray& in, QByteArray& out, qint64 room);
    // The server closed the connection with `in` empty: Done for a body that ends there,
    // Broken for one whose end was still to come.
    Result atClose();

    // Body bytes the framing would take as they come, with no framing bytes among them: the
    // caller may read that many straight from the connection and hand them to tookBody().
    qint64 bodyWanted() const;
    void tookBody(qint64 n);

    bool isDone() const { return m_state == StateDone; }
    // Body bytes still to come by the framing; -1 when the framing does not tell.
    qint64 remainingLength() const { return m_kind == Length ? m_left : -1; }
    // Why the framing broke, in the program's words; empty when the close cut the body short.
    QString problem() const { return m_problem; }

    // The longest chunk-size or trailer line taken; a longer one breaks the framing.
    static constexpr int MaxLineLength = 4096;
    static constexpr int MaxTrailerLength = 64 * 1024;

private:
    enum State { StateSize, StateData, StateDataEnd, StateTrailer, StateDone, StateBroken };

    // One line ending in LF (a CR before it is dropped); false while it is not all there.
    bool takeLine(QByteArray& in, QByteArray* line);
    Result broken(const QString& why);
    bool parseSize(const QByteArray& line);

    Kind m_kind = NoBody;
    State m_state = StateDone;
    qint64 m_left = 0;
    qint64 m_trailerTaken = 0;
    QString m_problem;
};
