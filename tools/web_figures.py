#!/usr/bin/python3
"""Figures of the web page measured in headless Chromium, each beside a blank page's on
the same server and link, and beside its goal, in one run: the site's bytes (compressed
and not), the first visit's bytes on the wire, the time from navigation to the first
frame on localhost and on two throttled links (10 Mbit/s + 40 ms, 1.6 Mbit/s + 150 ms)
from the site's own server (tools/web_serve.py, compressed copies) and from a plain
`python3 -m http.server` (nothing compressed), and the main thread's time for a drag
over the screen. Then the CPU time of the browser over an idle stretch next to a blank
page's; with --screenshot, a picture of the page after a short painting session.

Usage: tools/web_figures.py [--site build-web/site] [--idle-seconds 30] [--screenshot PNG]"""
import argparse
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import web_e2e  # noqa: E402  (the test's server, browser and page helpers)

def descendants(root):
    """The process ids under root, read from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                continue
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def cpu_ticks(pids):
    """User and system time of the processes, with their waited-for children."""
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += sum(int(v) for v in fields[11:15])
        except OSError:
            continue
    return total


def idle_cpu_percent(driver, seconds):
    """CPU of the whole browser over `seconds` with nothing happening, in % of a core."""
    root = driver.service.process.pid
    time.sleep(2)  # let loading settle
    before_pids = descendants(root)
    before = cpu_ticks(before_pids)
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    pids = set(before_pids) | set(descendants(root))
    after = cpu_ticks(pids)
    return 100.0 * (after - before) / os.sysconf("SC_CLK_TCK") / elapsed


# The links of the goals, each way.
LINKS = {"10 Mbit/s + 40 ms": {"offline": False, "latency": 40,
                               "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8},
         "1.6 Mbit/s + 150 ms": {"offline": False, "latency": 150,
                                 "downloadThroughput": 1.6e6 / 8,
                                 "uploadThroughput": 1.6e6 / 8}}


def throttled_load(work, profile, url, editor, link):
    """Milliseconds from navigation to the editor's first frame (or to the blank page's
    load event) on the link, in a fresh browser."""
    driver, _ = web_e2e.start_browser(work, profile)
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", LINKS[link])
        if editor:
            page = web_e2e.Page(driver, url)
            page.open()
            return page.js("return window.glyphPage.firstFrame_ms;")
        driver.get(url)
        return driver.execute_script(
            "return performance.getEntriesByType('navigation')[0].loadEventEnd;")
    finally:
        driver.quit()


def plain_host(folder):
    """python3 -m http.server on the folder, answering; the process and its address."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    host = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1",
                             str(port), "--directory", folder],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return host, "http://127.0.0.1:%d/" % port
        except OSError:
            time.sleep(0.05)
    host.kill()
    raise RuntimeError("python3 -m http.server did not answer")


def site_bytes(site):
    """The bytes of the site's files, as they are and as the smallest copy beside each."""
    plain = packed = 0
    for name in os.listdir(site):
        path = os.path.join(site, name)
        if name.endswith((".gz", ".br")) or not os.path.isfile(path) or name == "blank.html":
            continue
        size = os.path.getsize(path)
        plain += size
        packed += min([size] + [os.path.getsize(path + s) for s in (".br", ".gz")
                                if os.path.exists(path + s)])
    return plain, packed


class Table:
    """Figures printed as one table: the editor's, a blank page's, the goal."""

    def __init__(self):
        self.rows = []

    def add(self, figure, editor, blank, goal, unit, most=None):
        self.rows.append((figure, editor, blank, goal, unit, most))

    def show(self):
        print("%-70s %10s %11s %12s  %s" % ("figure", "editor", "blank page", "goal", "met"))
        for figure, editor, blank, goal, unit, most in self.rows:
            def shown(value):
                if value is None:
                    return "-"
                return ("%.0f " if value >= 100 else "%.1f ") % value + unit
            met = "" if most is None else "yes" if editor <= most else "NO"
            print("%-70s %10s %11s %12s  %s" % (figure, shown(editor), shown(blank), goal, met))


def drag_main_thread_ms(driver, points):
    """The renderer main thread's task time for a left-button drag through points (CSS
    pixels), until the page has handled it."""
    def task_ms():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return 1000 * next(m["value"] for m in metrics if m["name"] == "TaskDuration")
    driver.execute_cdp_cmd("Performance.enable", {})
    before = task_ms()
    x, y = points[0]
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y,
                                                         "button": "left", "clickCount": 1})
    for x, y in points[1:]:
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": "mouseMoved", "x": x, "y": y, "button": "left",
                                "buttons": 1})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x,
                                                         "y": y, "button": "left",
                                                         "clickCount": 1})
    driver.execute_script("return new Promise(function(done) {"
                          "  requestAnimationFrame(function() { setTimeout(done, 50); }); });")
    return task_ms() - before


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default="build-web/site")
    parser.add_argument("--loads", type=int, default=7)
    parser.add_argument("--idle-seconds", type=float, default=30.0)
    parser.add_argument("--screenshot")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="glyph-figures-")
    # The blank page is served from a copy of the site, so the server stays the same.
    site = os.path.join(work, "site")
    shutil.copytree(args.site, site, ignore=shutil.ignore_patterns("CMake*", "*.cmake", "Makefile"))
    with open(os.path.join(site, "blank.html"), "w") as blank_page:
        blank_page.write("<!doctype html><html><head><title>blank</title>"
                         "<link rel='icon' href='data:,'></head><body></body></html>")
    server = web_e2e.serve(site)
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    table = Table()
    plain_site = os.path.join(work, "plain")
    shutil.copytree(site, plain_site, ignore=shutil.ignore_patterns("*.gz", "*.br"))
    host, plain_base = plain_host(plain_site)
    try:
        plain_bytes, packed_bytes = site_bytes(site)
        table.add("the whole site, uncompressed (a plain host)", plain_bytes / 1024, None,
                  "300 KB", "KB", 300)
        table.add("the whole site, compressed", packed_bytes / 1024, None, "100 KB", "KB", 100)

        first_frames, blank_loads = [], []
        for load in range(args.loads):
            driver, reason = web_e2e.start_browser(work, os.path.join(work, "p%d" % load))
            if driver is None:
                print("Chromium cannot start: " + reason)
                return 1
            page = web_e2e.Page(driver, base + "index.html")
            page.open()
            first_frames.append(page.js("return window.glyphPage.firstFrame_ms;"))
            if load == 0:
                sizes = page.js(
                    "return performance.getEntriesByType('navigation').concat("
                    "performance.getEntriesByType('resource')).map(function(e) {"
                    "  return [e.name.split('/').pop(), e.transferSize, e.decodedBodySize]; });")
            driver.get(base + "blank.html")
            blank_loads.append(driver.execute_script(
                "return performance.getEntriesByType('navigation')[0].loadEventEnd;"))
            driver.quit()
        wire = sum(transferred for _, transferred, _ in sizes)
        decoded = sum(body for _, _, body in sizes)
        table.add("first visit on the wire (tools/web_serve.py)", wire / 1024, None, "", "KB")
        table.add("first visit decoded", decoded / 1024, None, "", "KB")
        table.add("first frame, localhost (median of %d)" % args.loads,
                  statistics.median(first_frames), statistics.median(blank_loads), "", "ms")

        # Each link, from each host, the editor and a blank page alternating in fresh
        # browsers.
        goals = {("web_serve", "10 Mbit/s + 40 ms"): 250, ("web_serve", "1.6 Mbit/s + 150 ms"): 700,
                 ("plain", "10 Mbit/s + 40 ms"): 500, ("plain", "1.6 Mbit/s + 150 ms"): 2000}
        for (host_name, link), most in goals.items():
            url = base if host_name == "web_serve" else plain_base
            editor, blank = [], []
            for load in range(3):
                profile = os.path.join(work, "%s-%d-%d" % (host_name, len(link), load))
                blank.append(throttled_load(work, profile + "b", url + "blank.html", False, link))
                editor.append(throttled_load(work, profile + "e", url + "index.html", True, link))
            table.add("first frame, %s, %s (median of 3)" % (
                "tools/web_serve.py" if host_name == "web_serve" else "python3 -m http.server",
                link), statistics.median(editor), statistics.median(blank), "%d ms" % most, "ms",
                most)

        # One drag across the grid, 60 moves, over the editor and over a blank page.
        driver, _ = web_e2e.start_browser(work, os.path.join(work, "drag"))
        page = web_e2e.Page(driver, base + "index.html")
        page.open()
        page.pointer(344, 150, press=True)
        points = [page.canvas_point(10 + 5 * i, 10 + 5 * i) for i in range(61)]
        drag_editor = [drag_main_thread_ms(driver, points) for _ in range(3)]
        driver.get(base + "blank.html")
        drag_blank = [drag_main_thread_ms(driver, points) for _ in range(3)]
        driver.quit()
        table.add("main thread for a 60-move drag (median of 3)", statistics.median(drag_editor),
                  statistics.median(drag_blank), "1.5 x blank", "ms",
                  1.5 * statistics.median(drag_blank))
        table.add("Lighthouse mobile performance", None, None, "95", "",
                  None)
        table.show()
        print("(Lighthouse is not installed here; its figure is not measured.)")
        print("files of the first visit:")
        for name, transferred, body in sizes:
            print("  %-36s %7d bytes transferred, %7d bytes body" % (name, transferred, body))

        if args.idle_seconds <= 0:
            return 0
        # Blank, editor, blank, editor in one browser, so that neither side gets the
        # quiet (or the busy) minute after start-up.
        driver, _ = web_e2e.start_browser(work, os.path.join(work, "idle"))
        page = web_e2e.Page(driver, base + "index.html")
        blank, editor = [], []
        for _ in range(2):
            driver.get(base + "blank.html")
            blank.append(idle_cpu_percent(driver, args.idle_seconds))
            page.open()
            editor.append(idle_cpu_percent(driver, args.idle_seconds))
        driver.quit()
        print("idle CPU over %.0f s, whole browser, %% of a core: blank page %s, editor %s"
              % (args.idle_seconds, " ".join("%.2f" % v for v in blank),
                 " ".join("%.2f" % v for v in editor)))

        if args.screenshot:
            driver, _ = web_e2e.start_browser(work, os.path.join(work, "shot"))
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 1000, "height": 560, "deviceScaleFactor": 1,
                                    "mobile": False})
            page = web_e2e.Page(driver, base + "index.html")
            page.open()
            # A plain white arrow on a cleared grid, saved, tried out over the test area.
            page.keys("c")
            page.pointer(344, 150, press=True)
            cells = [(n, n) for n in range(1, 11)] + [(n, 1) for n in range(2, 7)] + \
                    [(1, n) for n in range(2, 7)]
            for column, row in cells:
                page.pointer(20 * column - 10, 20 * row - 10, press=True)
            for key in ["s", "1", "ARROW.BIN", web_e2e.Keys.ENTER]:
                page.keys(key)
            page.keys("t")
            page.pointer(560, 200)
            driver.save_screenshot(args.screenshot)
            driver.quit()
            print("screenshot: " + args.screenshot)
    finally:
        host.terminate()
        host.wait(10)
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
