#!/usr/bin/python3
"""Figures of the web page measured in headless Chromium from a local server (the one
of make web-serve, with its gzip copies): time from navigation to the first frame, on
localhost and on a throttled link (10 Mbit/s, 40 ms) next to a blank page's load on the
same link; bytes transferred for the page; the main thread's time for a drag over the
screen next to the same drag over a blank page; and the CPU time of the browser's
processes over an idle stretch next to a blank page's. With --screenshot it also writes
a picture of the page after a short painting session.

Usage: tools/web_figures.py [--site build-web/site] [--idle-seconds 30] [--screenshot PNG]"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import web_e2e  # noqa: E402  (the test's server, browser and page helpers)

PAGE_FILES = ["index.html", "page.js", "storage.js", "controls.js", "glyphmonger.js", "glyphmonger.wasm", "default8x16.psf"]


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


# The slow link of the goals: 10 Mbit/s both ways, 40 ms each way.
SLOW_LINK = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8,
             "uploadThroughput": 10e6 / 8}


def throttled_load(work, profile, url, editor):
    """Milliseconds from navigation to the editor's first frame (or to the blank page's
    load event) on the slow link, in a fresh browser."""
    driver, _ = web_e2e.start_browser(work, profile)
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
        if editor:
            page = web_e2e.Page(driver, url)
            page.open()
            return page.js("return window.glyphPage.firstFrame_ms;")
        driver.get(url)
        return driver.execute_script(
            "return performance.getEntriesByType('navigation')[0].loadEventEnd;")
    finally:
        driver.quit()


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
    try:
        first_frames = []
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
            driver.quit()
        print("navigation to first frame, %d fresh loads: median %.0f ms, max %.0f ms"
              % (len(first_frames), statistics.median(first_frames), max(first_frames)))
        total = 0
        for name, transferred, body in sizes:
            print("  %-20s %7d bytes transferred, %7d bytes body" % (name, transferred, body))
            total += body
        on_disk = sum(os.path.getsize(os.path.join(args.site, f)) for f in PAGE_FILES)
        transferred_total = sum(transferred for _, transferred, _ in sizes)
        print("page + js + wasm + font: %d bytes (%.1f KB) fetched, %d bytes on disk, "
              "%d bytes (%.1f KB) transferred" % (total, total / 1024, on_disk,
                                                  transferred_total, transferred_total / 1024))

        # The slow link, the editor and a blank page alternating in fresh browsers.
        slow_editor, slow_blank = [], []
        for load in range(3):
            slow_blank.append(throttled_load(work, os.path.join(work, "sb%d" % load),
                                             base + "blank.html", False))
            slow_editor.append(throttled_load(work, os.path.join(work, "se%d" % load),
                                              base + "index.html", True))
        print("on a 10 Mbit/s, 40 ms link: editor's first frame median %.0f ms (%s), "
              "blank page loaded median %.0f ms" % (
                  statistics.median(slow_editor), " ".join("%.0f" % v for v in slow_editor),
                  statistics.median(slow_blank)))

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
        print("main thread for a 60-move drag: editor median %.1f ms, blank page median "
              "%.1f ms" % (statistics.median(drag_editor), statistics.median(drag_blank)))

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
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
