#!/usr/bin/python3
"""HTTPS file server for tests that keeps its TLS sessions: listens on 127.0.0.1 at a free port
and prints the port.

Serves the files of ROOT to GET requests, whole (200) or from a "bytes=N-" or "bytes=N-M"
range (206), and closes each connection after its reply. One TLS context serves every
connection, so that a client can resume a session it was given. Appends one line per
connection to LOG once its handshake is done: "full" or "resumed". Exits when its standard
input closes, so it never outlives the test that started it.
"""
import argparse
import os
import re
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def exit_when_stdin_closes():
    while sys.stdin.buffer.read(4096):
        pass
    os._exit(0)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--root", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    a = p.parse_args()

    log = open(a.log, "a", encoding="utf-8", buffering=1)
    lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def setup(self):
            # The handshake runs in the connection's own thread, not in the one that accepts.
            self.request.do_handshake()
            with lock:
                log.write("resumed\n" if self.request.session_reused else "full\n")
            super().setup()

        def log_message(self, *args):
            pass

        def do_GET(self):
            name = os.path.basename(self.path.split("?", 1)[0])
            path = os.path.join(a.root, name)
            if not name or not os.path.isfile(path):
                self.send_error(404)
                return
            size = os.path.getsize(path)
            first, last = 0, size - 1
            match = re.fullmatch(r"bytes=(\d+)-(\d*)", self.headers.get("Range", ""))
            if match:
                first = int(match.group(1))
                if match.group(2):
                    last = min(last, int(match.group(2)))
                if first > last:
                    self.send_error(416)
                    return
                self.send_response(206)
                self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, size))
            else:
                self.send_response(200)
            self.send_header("Content-Length", str(last - first + 1))
            self.send_header("Connection", "close")
            self.end_headers()
            with open(path, "rb") as f:
                f.seek(first)
                left = last - first + 1
                while left > 0:
                    data = f.read(min(left, 65536))
                    if not data:
                        break
                    try:
                        self.wfile.write(data)
                    except OSError:
                        return
                    left -= len(data)
            self.close_connection = True

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(a.cert, a.key)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=exit_when_stdin_closes, daemon=True).start()
    sys.stdout.write("%d\n" % server.server_address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
