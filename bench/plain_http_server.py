#!/usr/bin/env python3
"""Python's own http.server, which answers every GET with 200 and the whole file (it ignores
Range), on 127.0.0.1. Prints its port, then logs one line per request to LOG:
"<start epoch> <path> <range or ->"."""
import functools
import http.server
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        with open(self.server.request_log, "a") as log:
            log.write(f"{time.time():.6f} {self.path} {self.headers.get('Range', '-')}\n")
        super().do_GET()

    def log_message(self, *args):
        pass


def main():
    root, request_log = sys.argv[1], sys.argv[2]
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.request_log = request_log
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
