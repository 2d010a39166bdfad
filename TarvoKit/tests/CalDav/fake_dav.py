#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Narrow fakes of CalDAV servers for the sync's tests, on 127.0.0.1 at a free port (printed on
# the first line of standard output):
#   fake_dav.py no-sync-token TARGET  a proxy to the server at TARGET that hides its sync-tokens
#                                     and refuses sync-collection, as servers without RFC 6578 do
#   fake_dav.py no-texts-in-sync TARGET
#                                     a proxy to the server at TARGET that refuses (400) a
#                                     sync-collection report asking for calendar-data
#   fake_dav.py read-only TARGET      a proxy to the server at TARGET that refuses every change
#                                     with 403, as a shared calendar one may only read
#   fake_dav.py redirect TARGET       sends every request to TARGET (another origin) with 301
#   fake_dav.py tls CERT KEY          HTTPS with the given (self-signed) certificate
#   fake_dav.py digest TARGET USER PASSWORD ALGORITHMS LOG
#                                     a proxy to the server at TARGET (which takes USER and
#                                     PASSWORD by Basic) that asks its clients for HTTP Digest
#                                     (RFC 7616, qop=auth) with the ALGORITHMS given ("SHA-256,MD5",
#                                     the first preferred); a nonce goes stale after 2 requests.
#                                     Every Authorization header it is sent goes to the file LOG,
#                                     and a line "stale" for each nonce it found too old.
import base64
import hashlib
import http.server
import secrets
import threading
import re
import socketserver
import ssl
import sys
import urllib.error
import urllib.request

mode = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def answer(self, status, data=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def digest_refusal(self):
        """None when the request carries valid Digest credentials, else the 401 to send."""
        user, password, algorithms, log = sys.argv[3], sys.argv[4], sys.argv[5].split(","), sys.argv[6]
        header = self.headers.get("Authorization") or ""
        with lock:
            with open(log, "a") as written:
                written.write(header + "\n")
        stale = False
        if header.startswith("Digest "):
            fields = dict((key, value.strip('"')) for key, value in re.findall(
                r'(\w+)=("[^"]*"|[^,\s]*)', header[7:]))
            algorithm = fields.get("algorithm", "MD5")
            hashing = {"MD5": hashlib.md5, "SHA-256": hashlib.sha256}.get(algorithm)
            def h(text):
                return hashing(text.encode()).hexdigest()
            nonce = fields.get("nonce", "")
            with lock:
                uses = nonces.get(nonce)
                counted = (nonce, fields.get("nc"), fields.get("cnonce"))
                replayed = counted in seen
                seen.add(counted)
                if uses is not None:
                    nonces[nonce] = uses + 1
            if (hashing and algorithm in algorithms and uses is not None and not replayed
                    and fields.get("username") == user and fields.get("qop") == "auth"
                    and fields.get("uri") == self.path and fields.get("opaque") == opaque):
                expected = h(":".join([h(f"{user}:{realm}:{password}"), nonce, fields["nc"],
                                       fields.get("cnonce", ""), "auth",
                                       h(f"{self.command}:{self.path}")]))
                if fields.get("response") == expected:
                    if uses < 2:
                        return None
                    stale = True
                    with lock:
                        with open(log, "a") as written:
                            written.write("stale\n")
        with lock:
            nonce = secrets.token_hex(16)
            nonces[nonce] = 0
        challenges = [("WWW-Authenticate",
                       f'Digest realm="{realm}", qop="auth", algorithm={algorithm}, '
                       f'nonce="{nonce}", opaque="{opaque}"' + (", stale=true" if stale else ""))
                      for algorithm in algorithms]
        return challenges

    def handle_any(self):
        data = self.body()
        if mode == "digest":
            refusal = self.digest_refusal()
            if refusal is not None:
                return self.answer(401, b"unauthorized", refusal)
        if mode == "redirect":
            return self.answer(301, headers=[("Location", sys.argv[2].rstrip("/") + self.path)])
        if mode == "tls":
            return self.answer(207, b"<?xml version='1.0'?><multistatus xmlns='DAV:'/>",
                               [("Content-Type", "application/xml")])
        if mode == "read-only" and self.command in ("PUT", "DELETE", "PROPPATCH", "MKCALENDAR"):
            return self.answer(403, b"read only")
        if (mode == "no-texts-in-sync" and self.command == "REPORT" and b"sync-collection" in data
                and b"calendar-data" in data):
            return self.answer(400, b"no calendar-data in sync-collection here")
        if mode == "no-sync-token" and self.command == "REPORT" and b"sync-collection" in data:
            return self.answer(403, b"no sync-collection here")
        request = urllib.request.Request(sys.argv[2].rstrip("/") + self.path, data=data or None,
                                         method=self.command)
        for name in ("Authorization", "Depth", "Content-Type", "If-Match", "If-None-Match"):
            if self.headers.get(name) is not None:
                request.add_header(name, self.headers.get(name))
        if mode == "digest":
            basic = base64.b64encode(f"{sys.argv[3]}:{sys.argv[4]}".encode()).decode()
            request.add_header("Authorization", "Basic " + basic)
        try:
            response = urllib.request.urlopen(request)
            status, answer, headers = response.status, response.read(), response.headers
        except urllib.error.HTTPError as error:
            status, answer, headers = error.code, error.read(), error.headers
        if mode == "no-sync-token":
            answer = re.sub(rb"<(\w+:)?sync-token[^>]*>[^<]*</(\w+:)?sync-token>", b"", answer)
            answer = re.sub(rb"<(\w+:)?sync-token\s*/>", b"", answer)
        passed = [(name, headers[name]) for name in ("Content-Type", "ETag", "WWW-Authenticate")
                  if headers.get(name) is not None]
        self.answer(status, answer, passed)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCALENDAR = handle_any
    do_PROPPATCH = do_OPTIONS = handle_any


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


lock = threading.Lock()
nonces = {}
seen = set()
realm = "tasks@127.0.0.1"
opaque = secrets.token_hex(8)
server = Server(("127.0.0.1", 0), Handler)
if mode == "tls":
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
