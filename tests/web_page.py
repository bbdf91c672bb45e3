"""What the browser tests share: the page's server, a Chromium from Debian's package,
waiting on conditions, the page driven through trusted input, and its screen read back as
palette indices and compared with the desktop program's."""
import base64
import functools
import http.server
import os
import subprocess
import sys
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


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import web_serve  # noqa: E402  (the server of make web-serve, gzip copies and all)


class QuietHandler(web_serve.SiteHandler):
    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(downloads, profile, ratio=None):
    """A Chromium from Debian's package; None and a reason when it cannot start. With
    ratio, its display has that many device pixels to a CSS pixel: an emulated ratio
    leaves the device-pixel sizes the page reads (devicePixelContentBoxSize) in CSS
    pixels."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--window-size=1280,900", "--disable-dev-shm-usage",
                     "--user-data-dir=" + profile, "--no-first-run", "--disable-gpu"]:
        options.add_argument(argument)
    if ratio:
        options.add_argument("--force-device-scale-factor=%s" % ratio)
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
        return to_indices(base64.b64decode(self.js(FRAME_SCRIPT)), "the canvas")

    def file_names(self):
        return self.js(FILE_NAMES_SCRIPT)


# The canvas's pixels as base64 RGB, and the names the folder's list offers: read the
# same way in every browser.
FRAME_SCRIPT = ("var d = document.getElementById('screen').getContext('2d')"
                ".getImageData(0, 0, 640, 480).data; var s = '';"
                "for (var i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i+1], d[i+2]);"
                "return btoa(s);")
FILE_NAMES_SCRIPT = ("return Array.from(document.getElementById('files').options)"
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

