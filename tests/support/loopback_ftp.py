#!/usr/bin/env python3
"""Loopback FTP server for the log upload tests (pyftpdlib).

usage: loopback_ftp.py ROOT USER PASSWORD [CERT_FILE KEY_FILE]

Serves ROOT to one account on 127.0.0.1 at a free port and prints the port on
its first line. With a certificate and its key the server requires TLS on
both connections. Stops when its standard input closes or after ten minutes.
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
logging.disable(logging.CRITICAL)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
handler = FTPHandler
if len(sys.argv) > 5:
    from pyftpdlib.handlers import TLS_FTPHandler
    handler = TLS_FTPHandler
    handler.certfile = sys.argv[4]
    handler.keyfile = sys.argv[5]
    handler.tls_control_required = True
    handler.tls_data_required = True
handler.authorizer = authorizer
# A refused login answers at once (the default waits three seconds).
handler.auth_failed_timeout = 0.1
server = FTPServer(("127.0.0.1", 0), handler)


def stop_on_eof():
    sys.stdin.read()
    os._exit(0)


threading.Thread(target=stop_on_eof, daemon=True).start()
threading.Timer(600, lambda: os._exit(0)).start()
print(server.address[1], flush=True)
server.serve_forever()
