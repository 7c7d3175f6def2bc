#!/usr/bin/env python3
"""Loopback HTTP server for the web service tests.

usage: loopback_http.py ROUTES_FILE REQUEST_LOG [CERT_FILE KEY_FILE]

Listens on 127.0.0.1 at a free port and prints the port on its first line.
Each GET is appended to REQUEST_LOG (path and query, one line each) and
answered from ROUTES_FILE, a JSON object read again for every request:
    {"/path": {"status": 200, "body": "text", "repeat": 1, "delay": 0,
               "noLength": false, "chunks": 1, "chunkDelay": 0, "location": ""}}
The body is sent in "chunks" parts with "chunkDelay" seconds between them.
The route is chosen by the path without its query. With a certificate and
its key the server speaks HTTPS. The server stops when its
standard input closes or after ten minutes, whichever comes first.
"""
import http.server
import json
import os
import ssl
import sys
import threading
import time

ROUTES, LOG = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(LOG, "a", encoding="utf-8") as log:
            log.write(self.path + "\n")
        with open(ROUTES, encoding="utf-8") as f:
            routes = json.load(f)
        route = routes.get(self.path.split("?", 1)[0])
        if route is None:
            route = {"status": 404, "body": "not found"}
        time.sleep(min(float(route.get("delay", 0)), 30))
        body = route.get("body", "").encode("utf-8") * int(route.get("repeat", 1))
        try:
            self.send_response(int(route.get("status", 200)))
            self.send_header("Content-Type", "application/octet-stream")
            if route.get("location"):
                self.send_header("Location", route["location"])
            if not route.get("noLength", False):
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            chunks = max(1, min(int(route.get("chunks", 1)), 1000))
            step = (len(body) + chunks - 1) // chunks or 1
            for start in range(0, len(body), step):
                self.wfile.write(body[start:start + step])
                self.wfile.flush()
                time.sleep(min(float(route.get("chunkDelay", 0)), 1))
        except (BrokenPipeError, ConnectionResetError):
            pass


def stop_on_eof():
    sys.stdin.read()
    os._exit(0)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
if len(sys.argv) > 4:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[3], sys.argv[4])
    server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=stop_on_eof, daemon=True).start()
threading.Timer(600, lambda: os._exit(0)).start()
print(server.server_address[1], flush=True)
server.serve_forever()
