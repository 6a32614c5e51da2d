#!/usr/bin/python3
"""Plain libtorrent peers for bench/bt-local.sh, all on 127.0.0.1 with uTP, DHT, LSD, UPnP
and NAT-PMP off.

  bt_peer.py make DATA TORRENT              write a v1 torrent of DATA (a file or a folder)
  bt_peer.py seed TORRENT DATA_DIR          seed; prints "listening: HOST:PORT", then "ready" once
                                            the data is checked; dials every HOST:PORT read from
                                            stdin until connected to it
  bt_peer.py leech TORRENT SAVE_DIR [PEER]  download; prints "listening: HOST:PORT" and at the end
                                            "result: state=completed bytes=N seconds_to_file=T
                                            file_at=EPOCH" (T from the interpreter's start, EPOCH
                                            on the wall clock); dials PEER (HOST:PORT), when
                                            given, at once and every 0.2 s until connected
"""
import os
import select
import sys
import time

START = time.monotonic()

import libtorrent as lt  # noqa: E402  (the clock starts before the import, as a program's would)


def session():
    pack = {
        "listen_interfaces": "127.0.0.1:0",
        "enable_incoming_utp": False,
        "enable_outgoing_utp": False,
        "enable_dht": False,
        "enable_lsd": False,
        "enable_upnp": False,
        "enable_natpmp": False,
        # Every leecher comes from 127.0.0.1; without this the seeder would take them for one peer.
        "allow_multiple_connections_per_ip": True,
        "alert_mask": lt.alert.category_t.status_notification | lt.alert.category_t.error_notification,
    }
    s = lt.session(pack)
    for _ in range(250):
        if s.listen_port():
            break
        time.sleep(0.02)
    print(f"listening: 127.0.0.1:{s.listen_port()}", flush=True)
    return s


def make(data_file, torrent_path):
    fs = lt.file_storage()
    lt.add_files(fs, data_file)
    ct = lt.create_torrent(fs, 0, lt.create_torrent.v1_only)
    lt.set_piece_hashes(ct, os.path.dirname(os.path.abspath(data_file)))
    with open(torrent_path, "wb") as out:
        out.write(lt.bencode(ct.generate()))


def seed(torrent_path, data_dir):
    s = session()
    info = lt.torrent_info(torrent_path)
    # A full check up front: seed mode would hash each piece on its first request instead.
    h = s.add_torrent({"ti": info, "save_path": data_dir})
    while not h.status().is_seeding:
        time.sleep(0.05)
    print("ready", flush=True)
    pending = {}  # (host, port) -> time of the last dial
    while True:
        ready, _, _ = select.select([sys.stdin], [], [], 0.05 if pending else 0.2)
        if ready:
            line = sys.stdin.readline()
            if not line:
                break
            host, _, port = line.strip().rpartition(":")
            if host and port.isdigit():
                pending[(host, int(port))] = 0.0
        if not pending:
            continue
        # Incoming peers use their own ephemeral port; the connected ones we dialled keep theirs.
        connected = {(p.ip[0], p.ip[1]) for p in h.get_peer_info()}
        now = time.monotonic()
        for target in list(pending):
            if target in connected:
                del pending[target]
            # Often: a leecher prints its address before its torrent is added, and refuses
            # peers for that torrent until then.
            elif now - pending[target] >= 0.2:
                pending[target] = now
                h.connect_peer(target)
        for a in s.pop_alerts():
            if a.category() & lt.alert.category_t.error_notification:
                print(f"seed: {a.message()}", file=sys.stderr, flush=True)


def leech(torrent_path, save_dir, peer=None):
    s = session()
    info = lt.torrent_info(torrent_path)
    h = s.add_torrent({"ti": info, "save_path": save_dir})
    last_dial = None
    while True:
        s.wait_for_alert(50)
        for a in s.pop_alerts():
            if a.category() & lt.alert.category_t.error_notification:
                print(f"leech: {a.message()}", file=sys.stderr, flush=True)
        st = h.status()
        if st.total_wanted > 0 and st.total_wanted_done == st.total_wanted:
            elapsed = time.monotonic() - START
            print(f"result: state=completed bytes={st.total_wanted_done} seconds_to_file={elapsed:.3f} "
                  f"file_at={time.time():.6f}", flush=True)
            return
        now = time.monotonic()
        if peer and st.num_peers == 0 and (last_dial is None or now - last_dial >= 0.2):
            last_dial = now
            host, _, port = peer.rpartition(":")
            h.connect_peer((host, int(port)))


def main():
    commands = {"make": (make, (4,)), "seed": (seed, (4,)), "leech": (leech, (4, 5))}
    if len(sys.argv) < 2 or sys.argv[1] not in commands or len(sys.argv) not in commands[sys.argv[1]][1]:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    commands[sys.argv[1]][0](*sys.argv[2:])


if __name__ == "__main__":
    main()
