#!/usr/bin/env python3
"""Serves the browser build's site on this machine only.

    serve.py SITE [--port N] [--host 127.0.0.1] [--verbose]

Prints http://HOST:PORT/ on its first line (--port 0 picks a free port). The wasm, the manifest and scripts get
their proper types; index.html, sw.js and packs.json are revalidated on every load; files named by their content
(a hash in the name, or ?v=HASH matching the file) are immutable. Where pack.py wrote X.gz beside X and the
browser takes gzip, X.gz is sent with Content-Encoding gzip; X.br (brotli) goes first where there is one and
the browser takes br. Python standard library only.
"""

import argparse
import email.utils
import hashlib
import http.server
import ipaddress
import os
import re
import socket
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
    ".txt": "text/plain; charset=utf-8",
}
ALWAYS_FRESH = {"index.html", "sw.js", "packs.json"}
HASHED_NAME = re.compile(r"\.[0-9a-f]{16}\.(data|json)$")
IMMUTABLE = "public, max-age=31536000, immutable"


class Hashes:
    """The short content hash of a file, remembered while its size and time stay the same."""

    def __init__(self):
        self.lock = threading.Lock()
        self.known = {}

    def short(self, path):
        st = os.stat(path)
        key = (path, st.st_size, st.st_mtime_ns)
        with self.lock:
            if key in self.known:
                return self.known[key]
        h = hashlib.sha256()
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
        digest = h.hexdigest()[:12]
        with self.lock:
            self.known[key] = digest
        return digest


def make_handler(site, verbose):
    hashes = Hashes()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def version_string(self):
            return "zelvorin-serve"

        def log_message(self, fmt, *args):
            if verbose:
                sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

        def do_GET(self):
            self.respond(send_body=True)

        def do_HEAD(self):
            self.respond(send_body=False)

        def resolve(self):
            """The file under the site a request names, or None (no directories, nothing outside the site)."""
            parts = urllib.parse.urlsplit(self.path)
            rel = urllib.parse.unquote(parts.path)
            if rel.endswith("/"):
                rel += "index.html"
            rel = rel.lstrip("/")
            if "\\" in rel or "\x00" in rel:
                return None, None, parts.query
            clean = os.path.normpath(rel) if rel else "index.html"
            if clean.startswith("..") or os.path.isabs(clean):
                return None, None, parts.query
            full = os.path.join(site, clean)
            if not os.path.isfile(full):
                return None, None, parts.query
            return clean.replace(os.sep, "/"), full, parts.query

        def cache_control(self, rel, full, query):
            name = rel.rsplit("/", 1)[-1]
            if name in ALWAYS_FRESH:
                return "no-cache"
            if HASHED_NAME.search(name):
                return IMMUTABLE
            version = urllib.parse.parse_qs(query).get("v", [""])[0]
            if version and version == hashes.short(full):
                return IMMUTABLE
            return "no-cache"

        def respond(self, send_body):
            rel, full, query = self.resolve()
            if full is None:
                body = b"not found\n"
                self.send_response(404)
                self.send_header("Content-Type", "text/plain; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                if send_body:
                    self.wfile.write(body)
                return
            ext = os.path.splitext(rel)[1].lower()
            ctype = TYPES.get(ext, "application/octet-stream")
            # the precompressed twin the browser takes: brotli's (smaller) before gzip's
            accepts = self.headers.get("Accept-Encoding", "")
            encoding, send = None, full
            if not rel.endswith((".gz", ".br")):
                for name, ext in (("br", ".br"), ("gzip", ".gz")):
                    if os.path.isfile(full + ext) and re.search(r"\b%s\b" % name, accepts) is not None:
                        encoding, send = name, full + ext
                        break
            st = os.stat(full)
            last_modified = email.utils.formatdate(st.st_mtime, usegmt=True)
            etag = '"%s%s"' % (hashes.short(full), "-" + encoding if encoding else "")
            cache = self.cache_control(rel, full, query)
            # a revalidation that finds the same file: nothing to send again
            if self.headers.get("If-None-Match") == etag:
                self.send_response(304)
                self.send_header("ETag", etag)
                self.send_header("Cache-Control", cache)
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            size = os.path.getsize(send)
            self.send_response(200)
            self.send_header("Content-Type", ctype)
            self.send_header("Content-Length", str(size))
            self.send_header("Cache-Control", cache)
            self.send_header("ETag", etag)
            self.send_header("Last-Modified", last_modified)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("X-Content-Type-Options", "nosniff")
            if encoding:
                self.send_header("Content-Encoding", encoding)
            if rel == "sw.js":
                self.send_header("Service-Worker-Allowed", "/")
            self.end_headers()
            if not send_body:
                return
            with open(send, "rb") as f:
                while True:
                    block = f.read(1 << 16)
                    if not block:
                        break
                    try:
                        self.wfile.write(block)
                    except (BrokenPipeError, ConnectionResetError):
                        return

    return Handler


def loopback(host):
    if host == "localhost":
        return True
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return False


def main():
    ap = argparse.ArgumentParser(description="Serves the browser build's site on 127.0.0.1.")
    ap.add_argument("site", help="the site folder pack.py wrote (build/web/site)")
    ap.add_argument("--port", type=int, default=8080, help="the port (0: a free one)")
    ap.add_argument("--host", default="127.0.0.1", help="a loopback address (the site is for this machine)")
    ap.add_argument("--verbose", action="store_true", help="log every request")
    args = ap.parse_args()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        print("serve.py: %s has no index.html (run tools/web/pack.py first)" % site, file=sys.stderr)
        return 1
    if not loopback(args.host):
        print("serve.py: %s is not a loopback address; the server listens on this machine only" % args.host,
              file=sys.stderr)
        return 2

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True
        allow_reuse_address = True
        address_family = socket.AF_INET6 if ":" in args.host else socket.AF_INET

    try:
        httpd = Server((args.host, args.port), make_handler(site, args.verbose))
    except OSError as e:
        print("serve.py: cannot listen on %s:%d: %s" % (args.host, args.port, e), file=sys.stderr)
        return 1
    port = httpd.server_address[1]
    shown = "[%s]" % args.host if ":" in args.host else args.host
    print("http://%s:%d/" % (shown, port), flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        httpd.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
