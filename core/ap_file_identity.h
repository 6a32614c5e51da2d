#pragma once
// Which file on disk an HTTP or FTP task made, kept in the task's record. A name says nothing
// about whose file stands there: a user can move or copy another file to it at any time. The
// file is the task's own only while it is the very file the task created (same device and
// inode, and same birth time where the file system keeps one, so a reused inode is not taken
// for it) and, once the task has let go of it, only while nothing has changed it since (same
// size and modification time).
#include <QString>

struct ApFileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birthNs = 0; // 0: the file system keeps none
    // The task has let go of the file: it was left with this size and modification time.
    bool atRest = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool isValid() const { return inode != 0; }

    // The regular file at `path`, never through a link; invalid when there is none.
    static ApFileIdentity ofPath(const QString& path);
    // The regular file open as the descriptor `fd`; invalid when it is none.
    static ApFileIdentity ofDescriptor(int fd);

    // `onDisk` (read just now) is this very file.
    bool sameFile(const ApFileIdentity& onDisk) const;
    // `onDisk` is this very file and, when this one was left at rest, unchanged since.
    bool holds(const ApFileIdentity& onDisk) const;
    // The file at `path` is this one (as `holds` tells).
    bool standsAt(const QString& path) const { return holds(ofPath(path)); }
    // This file as `onDisk` shows it now, left at rest.
    ApFileIdentity leftAtRest(const ApFileIdentity& onDisk) const;
    // The same file, written to again.
    ApFileIdentity inUse() const;

    // The record's text: "device:inode:birth", and ":size:modified" when at rest; empty when
    // invalid. Text that is not of this form reads as invalid: no file is then the task's.
    QString toText() const;
    static ApFileIdentity fromText(const QString& text);
};
