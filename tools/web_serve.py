#!/usr/bin/python3
"""Serves the web page's site folder over HTTP, as `make web-serve` does: each file with
its type, and the brotli or gzip copy beside it (NAME.br, NAME.gz) instead where the
browser takes it and the copy is not older than the file, so the page crosses a slow
link in a third of the bytes. Every answer asks the browser
to check back before it uses its copy; the page's service worker keeps it for offline.

Usage: tools/web_serve.py [--bind 127.0.0.1] [--port 8000] SITE"""
import argparse
import email.utils
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript",
         ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
         ".psf": "application/octet-stream", ".txt": "text/plain; charset=utf-8",
         ".html": "text/html; charset=utf-8", ".png": "image/png"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepted = [part.split(";")[0].strip()
                    for part in self.headers.get("Accept-Encoding", "").split(",")]
        if not os.path.isfile(path):
            return super().send_head()
        # The smallest copy the browser takes; one older than its file is of an earlier
        # build, and the file itself is sent.
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            packed = path + suffix
            if (encoding in accepted and os.path.isfile(packed) and
                    os.stat(packed).st_mtime >= os.stat(path).st_mtime):
                break
        else:
            return super().send_head()
        try:
            file = open(packed, "rb")
        except OSError:
            return super().send_head()
        info = os.fstat(file.fileno())
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(info.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    file.close()
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(info.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(info.st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("site")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print("%s has no index.html: build the page with 'make web'" % args.site, file=sys.stderr)
        return 1
    handler = functools.partial(SiteHandler, directory=args.site)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
