#!/usr/bin/python3
"""The web page in a real headless Chromium: the window test's session (first screen,
paint, try the pointer out, restore), the three saves downloaded and compared with the
desktop program's files for the same session, then a reload and L loading the saved
file back from the browser's storage. Every screen checkpoint is compared pixel for
pixel, as palette indices, with the desktop program's screen at the same point."""
import argparse
import base64
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError as missing:
    # make test installs python3-selenium; without it this is a broken set-up, not a
    # machine where Chromium cannot run.
    print("FAIL: python3-selenium is missing (%s)" % missing)
    sys.exit(1)

SKIP = 77  # ctest's SKIP_RETURN_CODE for this test

PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
INDEX_OF = {((c >> 16) & 255, (c >> 8) & 255, c & 255): i for i, c in enumerate(PALETTE)}
NAMES = ["PAINTED.BIN", "PAINTED.HEX", "PAINTED.BAS"]

# One session for both programs: pick WHITE, paint cell (1,1), try the pointer out
# with T, restore it with R, save in the three formats, fail to save once.
STEPS = ["move:600,400", "shot:first",
         "click:344,150", "click:10,10", "move:600,400", "shot:painted",
         "key:t", "shot:tried",
         "key:r", "move:601,400", "move:600,400", "shot:restored"]
for number, name in enumerate(NAMES, start=1):
    STEPS += ["key:s", "key:%d" % number, "type:" + name, "key:enter"]
# A name in a directory that does not exist: the error in the dialog's panel, then any
# key back to the editor.
STEPS += ["key:s", "key:1", "type:NO/SUCH.BIN", "key:enter", "shot:save-error", "key:x",
          "move:600,400", "shot:saved"]
# Keyboard painting: cell (1,1) painted BLACK with Space, then WHITE again, as saved.
STEPS += ["key:k", "key:3", "key: ", "move:600,400", "shot:keyboard", "key:2", "key: ",
          "key:k"]
# The gallery's second pointer, then Ctrl+Z brings the saved image back, so that
# nothing is left unsaved.
STEPS += ["key:n", "key:down", "key:enter", "move:600,400", "shot:gallery",
          "key:ctrl-z", "move:601,400", "move:600,400", "shot:undone"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript"})

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(downloads, profile):
    """A Chromium from Debian's package; None and a reason when it cannot start."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--window-size=1280,900", "--disable-dev-shm-usage",
                     "--user-data-dir=" + profile, "--no-first-run", "--disable-gpu"]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
    options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    try:
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    except Exception as error:  # any failure to launch is the environment's
        return None, str(error).strip().splitlines()[0] if str(error).strip() else repr(error)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": downloads,
                            "eventsEnabled": False})
    return driver, None


def wait_for(condition, what, timeout_s=20.0):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.01)
    raise Failure("timed out waiting for " + what)


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, reload=False):
        if reload:
            self.driver.refresh()
        else:
            self.driver.get(self.url)
        wait_for(lambda: self.js("var c = document.getElementById('screen');"
                                 "return c && Number(c.dataset.frames || 0) > 0;"),
                 "the first frame")
        self.wait_idle()
        self.js("document.getElementById('screen').focus()")

    def wait_idle(self):
        wait_for(lambda: self.js("return !!(window.Module && Module.glyphIdle && "
                                 "Module.glyphIdle()) || window.glyphPage.ended !== null;"),
                 "the editor to be idle")

    def canvas_point(self, x, y):
        left, top, scale = self.js(
            "var r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width / 640];")
        return int(left + (x + 0.5) * scale), int(top + (y + 0.5) * scale)

    def pointer(self, x, y, press=False):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*self.canvas_point(x, y))
        if press:
            actions.pointer_action.pointer_down().pointer_up()
        actions.perform()
        self.wait_idle()

    def keys(self, text):
        ActionChains(self.driver).send_keys(text).perform()
        self.wait_idle()

    def frame(self):
        """The canvas as 640 x 480 palette indices."""
        encoded = self.js(
            "var d = document.getElementById('screen').getContext('2d')"
            ".getImageData(0, 0, 640, 480).data; var s = '';"
            "for (var i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i+1], d[i+2]);"
            "return btoa(s);")
        return to_indices(base64.b64decode(encoded), "the canvas")

    def file_names(self):
        return self.js("return Array.from(document.getElementById('files').options)"
                       ".map(function(o) { return o.value; });")


def to_indices(rgb, where):
    indices = bytearray(len(rgb) // 3)
    for i in range(len(indices)):
        colour = (rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2])
        check(colour in INDEX_OF, "%s: pixel (%d,%d) is %02x%02x%02x, not a palette colour"
              % ((where, i % 640, i // 640) + colour))
        indices[i] = INDEX_OF[colour]
    return bytes(indices)


def reference_frame(path):
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    check(len(rgb) == 640 * 480 * 3, "%s is not a 640 x 480 picture" % path)
    return to_indices(rgb, path)


def compare_frames(name, browser, native, region=(0, 0, 640, 480)):
    left, top, right, bottom = region
    differing = [(x, y) for y in range(top, bottom) for x in range(left, right)
                 if browser[y * 640 + x] != native[y * 640 + x]]
    if differing:
        x, y = differing[0]
        raise Failure("%s: %d pixels differ from the desktop program's screen, first at "
                      "(%d,%d): colour %d in the browser, %d on the desktop"
                      % (name, len(differing), x, y, browser[y * 640 + x], native[y * 640 + x]))


def run_steps(page, steps, reference):
    for step in steps:
        kind, _, value = step.partition(":")
        if kind in ("move", "click"):
            x, y = (int(v) for v in value.split(","))
            page.pointer(x, y, press=kind == "click")
        elif kind == "key" and value == "ctrl-z":
            ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("z").key_up(
                Keys.CONTROL).perform()
            page.wait_idle()
        elif kind == "key":
            named = {"enter": Keys.ENTER, "escape": Keys.ESCAPE, "down": Keys.ARROW_DOWN,
                     "up": Keys.ARROW_UP}
            page.keys(named.get(value, value))
        elif kind == "type":
            page.keys(value)
        elif kind == "shot":
            compare_frames("screen '%s'" % value, page.frame(),
                           reference_frame(os.path.join(reference, value + ".png")))


def download(page, downloads, name):
    Select(page.driver.find_element("id", "files")).select_by_value(name)
    page.driver.find_element("id", "download").click()
    path = os.path.join(downloads, name)
    wait_for(lambda: os.path.exists(path) and not os.path.exists(path + ".crdownload"),
             "the download of %s (the folder holds %s)" % (name, os.listdir(downloads)))
    with open(path, "rb") as file:
        return file.read()


def upload(page, path):
    """Adds a file through the panel's file input, as "Add files" does."""
    before = page.js("return window.glyphPage.changes;")
    page.driver.find_element("id", "upload").send_keys(path)
    wait_for(lambda: page.js("var s = window.glyphPage; return s.changes > arguments[0] && "
                             "s.stored === s.changes && !s.syncing;", before),
             "the added file to be stored")


def session(page, reference, downloads, work):
    page.open()
    run_steps(page, STEPS, reference)

    # The failed save rang the bell once: a tone, as keys have been typed on the page,
    # or the frame's flash where audio is refused.
    bells = page.js("var d = document.getElementById('screen-box').dataset;"
                    "return [Number(d.audibleBells || 0), Number(d.visibleBells || 0)];")
    check(sum(bells) == 1, "one bell for the failed save, got %d audible and %d seen"
          % tuple(bells))
    print("the bell rang %s" % ("as a tone" if bells[0] else "as a flash"))

    # The try-out pointer, checked on its own as the window test does: with the painted
    # shape, the white pixel of cell (1,1) sits one pixel above-left of the hot spot.
    check(reference_frame(os.path.join(reference, "tried.png"))[399 * 640 + 599] == 15,
          "the desktop program's try-out pointer should put white at (599,399)")

    wait_for(lambda: page.js("var s = window.glyphPage; return s.stored === s.changes "
                             "&& !s.syncing && s.changes > 0;"), "the folder to be stored")
    offered = page.js("return document.getElementById('files').value;")
    check(offered == NAMES[-1], "the file list should offer the last saved file, %s, not '%s'"
          % (NAMES[-1], offered))
    for name in NAMES:
        with open(os.path.join(reference, name), "rb") as file:
            native = file.read()
        got = download(page, downloads, name)
        check(got == native, "%s: the page's %d bytes differ from the desktop program's %d"
              % (name, len(got), len(native)))

    # After a reload the folder comes back from IndexedDB and L loads the binary file:
    # the grid shows the painted shape again.
    page.open(reload=True)
    names = page.file_names()
    check(sorted(names) == sorted(NAMES), "after the reload the folder holds %s" % names)
    # The page lists the folder in L's order, so a name's place there is its place in L.
    page.keys("l")
    page.keys(Keys.ARROW_DOWN * names.index(NAMES[0]))
    page.keys(Keys.ENTER)
    page.pointer(600, 400)
    compare_frames("the grid after the reload and L", page.frame(),
                   reference_frame(os.path.join(reference, "painted.png")), (0, 0, 330, 330))

    # A press and its release that reach the page in one task, before the program
    # wakes, still make a click: pick BLACK, then paint the white cell (1,1) black.
    for x, y in [(344, 182), (10, 10)]:
        page.js("var c = document.getElementById('screen'), r = c.getBoundingClientRect();"
                "var s = r.width / 640, x = arguments[0], y = arguments[1];"
                "['pointermove', 'pointerdown', 'pointerup'].forEach(function(type) {"
                "  c.dispatchEvent(new PointerEvent(type, {clientX: r.left + (x + 0.5) * s,"
                "    clientY: r.top + (y + 0.5) * s, button: 0, buttons: type === 'pointerdown'"
                "    ? 1 : 0, pointerId: 7, bubbles: true}));"
                "});", x, y)
        page.wait_idle()
    check(page.frame()[5 * 640 + 5] == 0, "a click delivered in one task was lost")

    # Alt+Enter puts the screen in full screen and takes it out again.
    for want in (True, False):
        ActionChains(page.driver).key_down(Keys.ALT).send_keys(Keys.ENTER).key_up(
            Keys.ALT).perform()
        wait_for(lambda: page.js("return document.fullscreenElement === "
                                 "document.getElementById('screen-box');") == want,
                 "full screen to be " + ("on" if want else "off"), 5.0)

    # A file added from the computer joins the folder, stays after a reload, and comes
    # back out unchanged.
    added = os.path.join(work, "ADDED.BIN")
    shutil.copyfile(os.path.join(reference, NAMES[0]), added)
    upload(page, added)
    page.open(reload=True)
    check("ADDED.BIN" in page.file_names(), "the added file is gone after a reload")
    with open(added, "rb") as file:
        check(download(page, downloads, "ADDED.BIN") == file.read(),
              "the added file came back changed")

    # Q with a change not saved ends the program and keeps the image in the folder.
    page.js("document.getElementById('screen').focus()")
    page.pointer(344, 150, press=True)
    page.pointer(310, 310, press=True)
    page.keys("q")
    wait_for(lambda: page.js("var s = window.glyphPage; return s.ended === 0 && "
                             "s.stored === s.changes && !s.syncing;"), "the program to end")
    said = page.js("return document.getElementById('status').textContent;")
    check("UNSAVED.BIN" in page.file_names(), "Q did not keep the unsaved image: the folder "
          "holds %s, and the page says '%s'" % (page.file_names(), said))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", help="the built page's directory (build-web)")
    parser.add_argument("reference", help="the web_reference_session program")
    args = parser.parse_args()
    for needed in ["index.html", "page.js", "glyphmonger.js", "glyphmonger.wasm",
                   "default8x16.psf"]:
        if not os.path.exists(os.path.join(args.site, needed)):
            print("FAIL: %s has no %s: build the page with 'make web'" % (args.site, needed))
            return 1

    work = tempfile.mkdtemp(prefix="glyph-web-")
    server = None
    driver = None
    try:
        reference = os.path.join(work, "native")
        downloads = os.path.join(work, "downloads")
        os.makedirs(reference)
        os.makedirs(downloads)
        native = subprocess.run([args.reference, reference] + STEPS)
        check(native.returncode == 0, "the desktop program's session ended with status %d"
              % native.returncode)
        driver, reason = start_browser(downloads, os.path.join(work, "profile"))
        if driver is None:
            print("SKIP: Chromium cannot start here: " + reason)
            return SKIP
        server = serve(args.site)
        page = Page(driver, "http://127.0.0.1:%d/index.html" % server.server_address[1])
        session(page, reference, downloads, work)
        errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        check(not errors, "the page logged errors: %s" % errors)
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    finally:
        if driver is not None:
            driver.quit()
        if server is not None:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print("browser end-to-end: 1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
