"""Prints the v1 info hash that a plain libtorrent builds for a file or folder.

usage: torrentgen_reference.py SOURCE PIECE_SIZE [private]

Files are added in byte-wise order of their paths, so the hash does not depend on the order in
which the file system lists a folder.
"""
import hashlib
import os
import sys

import libtorrent as lt


def listed_files(source):
    source = os.path.abspath(source).rstrip("/")
    parent = os.path.dirname(source)
    name = os.fsencode(os.path.basename(source))
    if not os.path.isdir(source):
        return parent, [(name, os.path.getsize(source))]
    files = []
    for root, _dirs, names in os.walk(os.fsencode(source)):
        for n in names:
            full = os.path.join(root, n)
            files.append((os.path.relpath(full, os.fsencode(parent)), os.path.getsize(full)))
    files.sort()
    return parent, files


def main():
    source, piece = sys.argv[1], int(sys.argv[2])
    private = len(sys.argv) > 3 and sys.argv[3] == "private"
    parent, files = listed_files(source)
    fs = lt.file_storage()
    for path, size in files:
        fs.add_file(path.decode("utf-8"), size)
    ct = lt.create_torrent(fs, piece, flags=lt.create_torrent.v1_only)
    if private:
        ct.set_priv(True)
    lt.set_piece_hashes(ct, parent)
    info = ct.generate()[b"info"]
    print(hashlib.sha1(lt.bencode(info)).hexdigest())


if __name__ == "__main__":
    main()
