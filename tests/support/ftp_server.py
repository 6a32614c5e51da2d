#!/usr/bin/python3
"""FTP server for tests: listens on 127.0.0.1 at a free port and prints the port.

Serves ROOT to an anonymous account and to one user account, and appends every
command line it receives (and a "#connect" line per connection) to LOG.
Exits when its standard input closes, so it never outlives the test that
started it, even one that crashed.
"""
import argparse
import logging
import os
import socket
import struct
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, PassiveDTP, ThrottledDTPHandler
from pyftpdlib.ioloop import AsyncChat
from pyftpdlib.servers import FTPServer


def exit_when_stdin_closes():
    while sys.stdin.buffer.read(4096):
        pass
    os._exit(0)


# How far the SIZE answer of each lying variant is from the file's real size.
LYING_SIZES = {"size-short": -1000, "size-short-paused": -1000, "size-long": 1000}

# What a client needs to fetch a file: with --strict, every other command is answered 502.
NEEDED_COMMANDS = {"USER", "PASS", "TYPE", "SIZE", "REST", "EPSV", "PASV", "RETR", "ABOR", "QUIT"}

# Data connections the "data-never-opens" variant took and never served.
HELD_SOCKETS = []

# The reply after a file the "cut-*" variants send only half of (closing the data connection
# first), and whether their SIZE tells the size.
CUT_REPLIES = {"cut-426": ("426 Connection closed; transfer aborted.", True),
               "cut-426-no-size": ("426 Connection closed; transfer aborted.", False),
               "cut-451": ("451 Local error in processing.", True)}
CUT_REPLY_DELAY = 0.5

# What the "trickle-*" variants send a byte at a time, over and over, never ending the reply:
# a "120" line in place of the greeting, or lines of a "226" reply after the whole file. Every
# line comes sooner than the tests' inactivity limit, every byte far sooner.
TRICKLE_SECONDS = 0.1
TRICKLES = {"trickle-greeting": b"120 Wait\r\n", "trickle-reply": b"226-ok\r\n"}



def hostile_reply(code):
    """A refusal holding a terminal's escape sequence, a bell, a right-to-left override, a
    Latin-1 line and 60 KB of lines."""
    return (b"\r\n".join([code + b"-\x1b[31mDenied\x07 \xe2\x80\xaefdp.exe", b" f\xfcr alle"]
                          + [b" " + b"x" * 98] * 600 + [code + b" end"]) + b"\r\n")


# The hostile variants and the reply each sends such a refusal in place of: "SIZE" (550), the
# greeting (421), the password (530) and "RETR" (550).
HOSTILE = {"hostile-reply": b"550", "hostile-greeting": b"421", "hostile-login": b"530", "hostile-retr": b"550"}


class CutProducer:
    """Yields the first `first` bytes of a file, then calls `at_cut` once, then the rest."""

    def __init__(self, fd, first, at_cut):
        self.fd = fd
        self.first = first
        self.at_cut = at_cut

    def more(self):
        if self.first > 0:
            data = self.fd.read(min(self.first, 65536))
            self.first -= len(data)
            return data
        if self.at_cut:
            self.at_cut()
            self.at_cut = None
        return self.fd.read(65536)


class CutDTP(DTPHandler):
    """Ends a transfer that was sent only in part with a reply of its own in place of 226, a
    while after the data connection has closed: a client that takes the close for the end has
    ended by then. The reply is the variant's, or the one ftp_RETR chose for this transfer; the
    reply "reset" resets the data connection instead of closing it, then answers 426. A transfer
    sent whole waits with its 226 while the --hold-final file is missing."""
    reply = ""
    hold_final = None

    def handle_close(self):
        if self._closed:
            return
        control = self.cmd_channel
        reply = getattr(control, "cut_reply", None) or self.reply
        control.cut_reply = None
        if reply == "reset":
            # Once the bytes sent have arrived: a reset drops what is still under way.
            control.call_later(CUT_REPLY_DELAY, self.reset)
        elif reply:
            self._resp = None
            self.close()
            control.call_later(CUT_REPLY_DELAY, control.respond, reply)
        elif self.hold_final and len(self.producer_fifo) == 0:
            self._resp = None
            self.transfer_finished = True
            self.close()
            wait_for_file(control, self.hold_final, "226 Transfer complete.")
        else:
            super().handle_close()

    def reset(self):
        if self._closed:
            return
        self._resp = None
        control = self.cmd_channel
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.close()
        control.call_later(CUT_REPLY_DELAY, control.respond, "426 Connection reset; transfer aborted.")


def wait_for_file(control, path, reply):
    """Sends the reply once the file exists."""
    if control._closed:
        return
    if os.path.exists(path):
        control.respond(reply)
    else:
        control.call_later(0.05, wait_for_file, control, path, reply)


def drop_control_for_good(control):
    """Closes the control connection and stops the server for good, so the data connection
    stays open and silent."""
    control.shutdown(socket.SHUT_RDWR)
    threading.Event().wait()


class NeverServingPassiveDTP(PassiveDTP):
    """Takes the data connection and never sends a byte on it, nor a reply on the control
    connection."""

    def handle_accepted(self, sock, addr):
        HELD_SOCKETS.append(sock)
        self.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--variant", default="normal",
                   choices=["normal", "refuse-size", "size-zero", "no-epsv", "multiline-epsv", "slow",
                            "size-short", "size-short-paused", "size-long", "drop-control",
                            "data-never-opens"] + list(HOSTILE) + list(CUT_REPLIES) + list(TRICKLES))
    p.add_argument("--strict", action="store_true")
    # Transfers of any variant: their rate, cuts and the reply that ends them.
    p.add_argument("--rate", type=int, default=0, help="bytes per second of every transfer")
    p.add_argument("--cut-retr", type=int, default=0, help="the RETR (counted from 1) that --cut-after cuts")
    p.add_argument("--cut-after", type=int, default=0, help="bytes that transfer sends")
    p.add_argument("--cut-at-offset", type=int, default=-1, help="every transfer stops at this file offset")
    p.add_argument("--cut-reply", default="426 Connection closed; transfer aborted.",
                   help="the reply after a cut transfer; \"reset\" resets the data connection")
    p.add_argument("--refuse-retr-after", type=float, default=-1,
                   help="every RETR is refused with 550 this many seconds after it came")
    p.add_argument("--hold-final", help="a transfer sent whole says 226 only once this file exists")
    a = p.parse_args()
    retr_count = [0]

    logging.basicConfig(level=logging.WARNING)
    # A name's bytes that are not UTF-8 (a Latin-1 server's) pass through as they are.
    log = open(a.log, "a", encoding="utf-8", errors="surrogateescape", buffering=1)

    class Handler(FTPHandler):
        unicode_errors = "surrogateescape"

        def push(self, s):
            AsyncChat.push(self, s.encode("utf8", self.unicode_errors))

        def trickle(self, pattern, at=0):
            if self._closed:
                return
            AsyncChat.push(self, pattern[at % len(pattern):at % len(pattern) + 1])
            self.call_later(TRICKLE_SECONDS, self.trickle, pattern, at + 1)

        def handle(self):
            if a.variant == "hostile-greeting":
                self.on_connect()
                AsyncChat.push(self, hostile_reply(HOSTILE[a.variant]))
                return
            if a.variant != "trickle-greeting":
                super().handle()
                return
            self.on_connect()
            self.trickle(TRICKLES[a.variant])

        def on_connect(self):
            log.write("#connect\n")

        def pre_process_command(self, line, cmd, arg):
            log.write(line + "\n")
            if a.strict and cmd not in NEEDED_COMMANDS:
                self.respond("502 Command not implemented.")
                return
            super().pre_process_command(line, cmd, arg)

        def ftp_SIZE(self, path):
            if a.variant == "refuse-size":
                self.respond("550 SIZE not allowed here.")
            elif a.variant == "hostile-reply":
                AsyncChat.push(self, hostile_reply(HOSTILE[a.variant]))
            elif a.variant == "size-zero" or (a.variant in CUT_REPLIES and not CUT_REPLIES[a.variant][1]):
                self.respond("213 0")
            elif a.variant in LYING_SIZES:
                self.respond("213 %d" % (self.fs.getsize(path) + LYING_SIZES[a.variant]))
            else:
                super().ftp_SIZE(path)

        def ftp_PASS(self, line):
            if a.variant == "hostile-login":
                AsyncChat.push(self, hostile_reply(HOSTILE[a.variant]))
                return
            super().ftp_PASS(line)

        def ftp_RETR(self, file):
            retr_count[0] += 1
            if a.refuse_retr_after >= 0:
                self._restart_position = 0
                self.call_later(a.refuse_retr_after, self.respond, "550 Not available here any more.")
                return None
            rest = self._restart_position
            cut = None
            if a.cut_retr and retr_count[0] == a.cut_retr:
                cut = a.cut_after
            if a.cut_at_offset >= 0 and rest < a.cut_at_offset:
                cut = a.cut_at_offset - rest
            if cut is not None:
                self._restart_position = 0
                with open(file, "rb") as fd:
                    fd.seek(rest)
                    part = fd.read(cut)
                self.cut_reply = a.cut_reply
                self.push_dtp_data(part, cmd="RETR")
                return file
            if a.variant == "hostile-retr":
                AsyncChat.push(self, hostile_reply(HOSTILE[a.variant]))
                return None
            if a.variant in CUT_REPLIES:
                fd = open(file, "rb")
                half = fd.read(self.fs.getsize(file) // 2)
                fd.close()
                self.push_dtp_data(half, cmd="RETR")
                return file
            if a.variant == "drop-control":
                fd = open(file, "rb")
                half = self.fs.getsize(file) // 2
                cut = CutProducer(fd, half, lambda: drop_control_for_good(self.socket))
                self.push_dtp_data(cut, isproducer=True, file=fd, cmd="RETR")
                return file
            if a.variant != "size-short-paused":
                return super().ftp_RETR(file)
            # The announced bytes first; the rest only after a pause, so that the client has
            # taken every announced byte before the first of the others comes.
            rest = self._restart_position
            self._restart_position = 0
            fd = open(file, "rb")
            fd.seek(rest)
            announced = max(0, self.fs.getsize(file) + LYING_SIZES[a.variant] - rest)
            self.push_dtp_data(CutProducer(fd, announced, lambda: time.sleep(1.5)), isproducer=True, file=fd,
                               cmd="RETR")
            return file

        def respond(self, resp, *args, **kwargs):
            if a.variant == "trickle-reply" and resp.startswith("226 "):
                self.trickle(TRICKLES[a.variant])
                return
            if a.variant == "multiline-epsv" and resp.startswith("229 "):
                self.push("229-Extended passive mode (as asked for).\r\n")
                self.push(" The port follows on the last line.\r\n")
            super().respond(resp, *args, **kwargs)

        def ftp_EPSV(self, line):
            if a.variant == "no-epsv":
                self.respond("502 EPSV not implemented.")
            else:
                super().ftp_EPSV(line)

    if a.variant == "no-epsv":
        # A reply naming an address the data socket is not bound to.
        Handler.masquerade_address = "127.0.0.2"

    if a.variant in ("size-short-paused", "drop-control"):
        # Every byte through the producer; sendfile() would bypass it.
        Handler.use_sendfile = False

    if a.variant == "data-never-opens":
        Handler.passive_dtp = NeverServingPassiveDTP

    Handler.cut_reply = None
    if a.variant in CUT_REPLIES:
        CutDTP.reply = CUT_REPLIES[a.variant][0]
    CutDTP.hold_final = a.hold_final
    if a.variant in CUT_REPLIES or a.cut_retr or a.cut_at_offset >= 0 or a.hold_final:
        Handler.dtp_handler = CutDTP
    if a.rate > 0:
        class Throttled(ThrottledDTPHandler, CutDTP):
            write_limit = a.rate
        Handler.dtp_handler = Throttled

    if a.variant == "slow":
        # Downloads stay under way for minutes: for tests that act on a running transfer.
        # (What the server sends is its write limit; the read limit is for uploads.)
        class Slow(ThrottledDTPHandler):
            write_limit = 32768
        Handler.dtp_handler = Slow

    auth = DummyAuthorizer()
    auth.add_anonymous(a.root, perm="elr")
    auth.add_user(a.user, a.password, a.root, perm="elr")
    Handler.authorizer = auth

    threading.Thread(target=exit_when_stdin_closes, daemon=True).start()
    server = FTPServer(("127.0.0.1", 0), Handler)
    sys.stdout.write("%d\n" % server.address[1])
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
