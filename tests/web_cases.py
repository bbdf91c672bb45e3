"""The page as people use web pages, one case per row: two tabs saving into one folder,
a full disk, a browser without storage or with storage that never answers, leaving
with a change not saved. Each case gets a server of its own, so its folder (the
storage of one origin) starts empty, and is judged by what a user sees: the screen's
pixels and words, the files L lists, the page's messages."""
import os
import time

from web_page import ActionChains, Failure, Keys, Page, check, serve, wait_for

# Screen points of the editor: the WHITE and BLACK swatches, and the middle of grid
# cell (10, 10), whose pixels show the pen it was painted with.
WHITE_SWATCH = (344, 150)
BLACK_SWATCH = (344, 182)
CELL = (190, 190)
WHITE, BLACK = 15, 0


# Whether the page would ask before it is left. Headless Chromium answers the question
# itself, so the test asks the page's handler.
ASKS_BEFORE_LEAVING = ("var e = new Event('beforeunload', {cancelable: true});"
                       "window.dispatchEvent(e); return e.defaultPrevented;")


def screen_text(page):
    """The words on the screen, as the page's live region reads them."""
    return page.js("return Module.screenText ? Module.screenText() : '';")


def said(page):
    return page.js("return document.getElementById('status').textContent;")


def paint(page, swatch, cell=CELL):
    page.pointer(*swatch, press=True)
    page.pointer(*cell, press=True)
    page.pointer(600, 400)


def save(page, name):
    page.keys("s")
    page.keys("1")
    page.keys(name)
    page.keys(Keys.ENTER)


def cell_colour(page):
    return page.frame()[CELL[1] * 640 + CELL[0]]


def load(page, name):
    """L, then the name picked by its place in the list, which is L's order."""
    names = page.file_names()
    check(name in names, "L cannot offer %s: the folder holds %s" % (name, names))
    page.keys("l")
    page.keys(Keys.ARROW_DOWN * names.index(name))
    page.keys(Keys.ENTER)
    page.pointer(600, 400)


class Tabs:
    """Pages of one origin, each in a tab of its own in the one browser; closed
    together at the end of the case without a word, as the browser ends them."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.home = driver.current_window_handle
        self.handles = {}

    def open(self, name, script=None, device=None):
        """A new tab with the page; script, when given, runs in it before the page's;
        device, when given, is the screen it opens on: Emulation.setDeviceMetricsOverride's
        parameters, and "touch" for a touch screen."""
        self.driver.switch_to.new_window("tab")
        self.handles[name] = self.driver.current_window_handle
        if device:
            metrics = {key: value for key, value in device.items() if key != "touch"}
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
            if device.get("touch"):
                self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                            {"enabled": True, "maxTouchPoints": 5})
        if script:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": script})
        page = Page(self.driver, self.url)
        page.open()
        return page

    def use(self, name):
        self.driver.switch_to.window(self.handles[name])
        page = Page(self.driver, self.url)
        page.js("document.getElementById('screen').focus()")
        return page

    def close(self):
        for handle in self.handles.values():
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(self.home)


def two_tabs(tabs):
    # A saves SAME.BIN; B saves SAME.BIN (another image) and ONLYB.BIN; A saves
    # ONLYA.BIN. Nothing is lost: every name is there, SAME.BIN as B saved it last.
    a = tabs.open("a")
    paint(a, WHITE_SWATCH)
    save(a, "SAME.BIN")
    b = tabs.open("b")
    paint(b, BLACK_SWATCH)
    save(b, "SAME.BIN")
    save(b, "ONLYB.BIN")
    a = tabs.use("a")
    save(a, "ONLYA.BIN")
    wait_for(lambda: a.js("return window.glyphPage.pending === 0;"), "A's save to be stored")
    # A's next L lists B's file, and loads B's SAME.BIN.
    a.keys("l")
    listed = screen_text(a)
    for name in ["ONLYA.BIN", "ONLYB.BIN", "SAME.BIN"]:
        check(name in listed, "tab A's L does not list %s:\n%s" % (name, listed.strip()))
    a.keys(Keys.ESCAPE)
    load(a, "SAME.BIN")
    check(cell_colour(a) == BLACK, "tab A's L loaded its own SAME.BIN, not B's later save")
    c = tabs.open("c")
    check(c.file_names() == ["ONLYA.BIN", "ONLYB.BIN", "SAME.BIN"],
          "a third tab lists %s" % c.file_names())
    load(c, "SAME.BIN")
    check(cell_colour(c) == BLACK, "a third tab's SAME.BIN is not B's last save")


def earlier_folder(tabs):
    # The folder an earlier page kept whole (emscripten's IDBFS) comes over once.
    page = tabs.open("a")
    page.driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        var request = indexedDB.open('/pointers', 21);
        request.onupgradeneeded = function() {
          request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
        };
        request.onsuccess = function() {
          var db = request.result, t = db.transaction('FILE_DATA', 'readwrite');
          var store = t.objectStore('FILE_DATA');
          store.put({timestamp: new Date(), mode: 16877}, '/pointers');
          store.put({timestamp: new Date(), mode: 33188,
                     contents: new TextEncoder().encode('kept\\r\\n')}, '/pointers/OLD.BIN');
          t.oncomplete = function() {
            db.close();
            var gone = indexedDB.deleteDatabase('glyphmonger');
            gone.onsuccess = gone.onerror = function() { done(); };
          };
        };""")
    page.open(reload=True)
    check(page.file_names() == ["OLD.BIN"], "the earlier folder came over as %s"
          % page.file_names())


def full_disk(tabs):
    # A store the browser refuses is the save's own error, and the editor goes on.
    page = tabs.open("a")
    paint(page, WHITE_SWATCH)
    before = page.frame()
    origin = page.js("return location.origin;")
    page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin",
                                {"origin": origin, "quotaSize": 1})
    try:
        save(page, "Q.BIN")
        check("Disk full" in screen_text(page),
              "the screen does not say Disk full:\n%s" % screen_text(page).strip())
        check("not kept" in said(page), "the message line says '%s'" % said(page))
        page.keys("x")
        page.pointer(600, 400)
        after = page.frame()
        check(all(after[y * 640:y * 640 + 330] == before[y * 640:y * 640 + 330]
                  for y in range(330)),
              "after the refused save the grid does not show the image it had")
        check("Q.BIN" not in page.file_names(), "the refused file is listed")
    finally:
        page.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin})
    page.open(reload=True)
    check(page.file_names() == [], "after a reload the folder holds %s" % page.file_names())


def without_storage(tabs, script, most_s):
    """The page with storage taken away by script before its own scripts run: the
    editor starts within most_s seconds, says so plainly and saves in memory."""
    started = time.monotonic()
    page = tabs.open("a", script)
    took_s = time.monotonic() - started
    check(took_s < most_s, "the editor took %.1f s to start" % took_s)
    message = said(page)
    check("in this tab only" in message and "Error" not in message,
          "the message line says '%s'" % message)
    notice = page.js("var n = document.getElementById('notice'), r = n.getBoundingClientRect();"
                     "return n.hidden ? '' : r.bottom <= innerHeight && n.textContent;")
    check(notice and "in this tab only" in notice,
          "the panel's top shows no notice in sight: '%s'" % notice)
    check(not page.js(ASKS_BEFORE_LEAVING), "the page asks before leaving an empty folder")
    save(page, "MEMORY.BIN")
    check(page.file_names() == ["MEMORY.BIN"], "the save in memory is not listed: %s"
          % page.file_names())
    check(page.js(ASKS_BEFORE_LEAVING), "the page would leave its files in memory without "
          "a word")


def no_indexeddb(tabs):
    without_storage(tabs, "Object.defineProperty(window, 'indexedDB', "
                          "{get: function() { return undefined; }});", 10)


def silent_storage(tabs):
    # A database that never answers, as in Chromium's one-shot headless mode.
    without_storage(tabs, "IDBFactory.prototype.open = function() { return {}; };", 10)


def leaving_unsaved(tabs):
    # Leaving with a change never saved asks first; a hidden page keeps the image as
    # UNSAVED.BIN, which another tab then lists and loads.
    page = tabs.open("a")
    check(not page.js(ASKS_BEFORE_LEAVING), "the page asks before leaving with nothing to lose")
    paint(page, WHITE_SWATCH)
    check(page.js(ASKS_BEFORE_LEAVING), "the page would leave with a change not saved "
          "without a word")
    other = tabs.open("b")
    wait_for(lambda: "UNSAVED.BIN" in other.file_names(),
             "the hidden page's UNSAVED.BIN in another tab")
    load(other, "UNSAVED.BIN")
    check(cell_colour(other) == WHITE, "UNSAVED.BIN does not hold the change")


def dismissed_dialog(driver):
    """Whether a dialog of the page was showing; it is answered "stay"."""
    try:
        driver.execute_cdp_cmd("Page.handleJavaScriptDialog", {"accept": False})
        return True
    except Exception:  # "No dialog is showing"
        return False


def cdp(page, command, parameters):
    return page.driver.execute_cdp_cmd(command, parameters)


def touch(page, kind, x, y):
    px, py = page.canvas_point(x, y)
    cdp(page, "Input.dispatchTouchEvent",
        {"type": kind, "touchPoints": [] if kind == "touchEnd" else [{"x": px, "y": py}]})


def grid_row_colours(page, row):
    """The colour of each of the 16 cells of a grid row (1-16), read near the cell's
    top left corner, where the pointer (drawn right of and below its hot spot) is not."""
    frame = page.frame()
    return [frame[(20 * row - 16) * 640 + 20 * column - 16] for column in range(1, 17)]


def touch_drag(tabs):
    # A tap picks WHITE and paints one cell; a drag that jumps across the grid paints
    # every cell between, and the page does not take the drag for a gesture.
    page = tabs.open("a")
    page.keys("c")
    for x, y in [WHITE_SWATCH, (30, 70)]:
        touch(page, "touchStart", x, y)
        touch(page, "touchEnd", x, y)
        page.wait_idle()
    check(grid_row_colours(page, 4) == [11, WHITE] + [11] * 14,
          "a tap on cell (2, 4) painted %s" % grid_row_colours(page, 4))
    touch(page, "touchStart", 30, 150)
    for x in (130, 230, 250):
        touch(page, "touchMove", x, 150)
    touch(page, "touchEnd", 250, 150)
    page.wait_idle()
    check(grid_row_colours(page, 8) == [11] + [WHITE] * 12 + [11] * 3,
          "the drag from cell (2, 8) to (13, 8) painted %s" % grid_row_colours(page, 8))
    check(page.js("return scrollX === 0 && scrollY === 0;"), "the drag scrolled the page")


def focused(page):
    return page.js("var e = document.activeElement; "
                   "return e.id || e.getAttribute('aria-label') || e.textContent;")


def keyboard_focus(tabs):
    # Tab leaves the screen for the panel's controls and Shift+Tab comes back, with a
    # ring around what has the keys; in the name entry Tab stays the editor's.
    page = tabs.open("a")
    check(focused(page) == "screen", "the screen does not have the keys at the start")
    ring = "return getComputedStyle(document.getElementById('screen-box')).outlineColor;"
    check(page.js(ring) == "rgb(85, 255, 255)", "no ring shows that the screen has the keys")
    page.keys(Keys.TAB)
    check(focused(page) == "Left", "Tab went to '%s'" % focused(page))
    ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
        Keys.SHIFT).perform()
    check(focused(page) == "screen", "Shift+Tab went to '%s'" % focused(page))
    page.keys("s")
    page.keys("1")
    page.keys(Keys.TAB)
    check(focused(page) == "screen", "Tab left the name entry for '%s'" % focused(page))
    page.keys(Keys.ESCAPE)


def buttons_and_typing(tabs):
    # Without a keyboard: the buttons for C and S, the field for the format and name.
    page = tabs.open("a")
    paint(page, WHITE_SWATCH)
    page.driver.find_element("css selector", "[data-key=c]").click()
    page.wait_idle()
    check(cell_colour(page) == 11, "the Clear button did not clear the grid")
    paint(page, WHITE_SWATCH)
    page.driver.find_element("css selector", "[data-key=s]").click()
    page.wait_idle()
    page.driver.find_element("id", "typing").send_keys("1TYPED.BIN" + Keys.ENTER)
    wait_for(lambda: "TYPED.BIN" in page.file_names(), "the save typed into the field")


def altgr_and_end(tabs):
    # AltGr, as Windows reports it (Ctrl+Alt), types its character into the name; after
    # Q the system's pointer shows over the screen again.
    page = tabs.open("a")
    page.keys("s")
    page.keys("1")
    cdp(page, "Input.dispatchKeyEvent", {"type": "keyDown", "modifiers": 3, "key": "@",
                                         "code": "KeyQ", "text": "@",
                                         "windowsVirtualKeyCode": 81})
    cdp(page, "Input.dispatchKeyEvent", {"type": "keyUp", "modifiers": 3, "key": "@",
                                         "code": "KeyQ", "windowsVirtualKeyCode": 81})
    page.keys("A.BIN" + Keys.ENTER)
    wait_for(lambda: "@A.BIN" in page.file_names(), "the file named with AltGr's @ (%s)"
             % page.file_names())
    page.keys("q")
    wait_for(lambda: page.js("return window.glyphPage.ended === 0;"), "the program to end")
    cursor = page.js("return getComputedStyle(document.getElementById('screen')).cursor;")
    check(cursor != "none", "the pointer stays hidden over the ended screen")


def large_upload(tabs):
    # A file L could not load is refused when it is added, not at L.
    page = tabs.open("a")
    path = os.path.join(tabs.work, "LARGE.BIN")
    with open(path, "wb") as file:
        file.truncate(17 * 1024 * 1024)
    page.driver.find_element("id", "upload").send_keys(path)
    wait_for(lambda: "File too large" in said(page), "the upload's refusal (%s)" % said(page))
    check(page.file_names() == [], "the large file is listed")


def offline(tabs):
    # The files come compressed; after the first visit the page starts with the server
    # gone, with the folder as it was.
    page = tabs.open("a")
    sizes = page.js("var e = performance.getEntriesByType('resource').filter(function(e) {"
                    "  return /glyphmonger.wasm[?]/.test(e.name); })[0];"
                    "return e && [e.encodedBodySize, e.decodedBodySize];")
    check(sizes and sizes[0] < sizes[1] * 0.5, "the WebAssembly came uncompressed: %s" % sizes)
    page_sizes = page.js("var e = performance.getEntriesByType('navigation')[0];"
                         "return [e.encodedBodySize, e.decodedBodySize];")
    check(page_sizes[0] < page_sizes[1] * 0.5, "index.html came uncompressed: %s" % page_sizes)
    paint(page, WHITE_SWATCH)
    save(page, "OFFLINE.BIN")
    wait_for(lambda: page.js("return !!navigator.serviceWorker.controller;"),
             "the service worker to take the page")
    errors = cdp(page, "Page.getInstallabilityErrors", {})["installabilityErrors"]
    check(not errors, "the page cannot be installed as an app: %s" % errors)
    tabs.server.shutdown()
    tabs.server.server_close()
    page.open(reload=True)
    check(page.file_names() == ["OFFLINE.BIN"], "offline, the folder holds %s"
          % page.file_names())
    load(page, "OFFLINE.BIN")
    check(cell_colour(page) == WHITE, "offline, L did not load the saved image")


def ctrl(page, key):
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()
    page.wait_idle()


def clipboard_text(page):
    return page.driver.execute_async_script(
        "var done = arguments[0];"
        "navigator.clipboard.readText().then(done, function(e) { done('refused: ' + e); });")


def clipboard(tabs):
    # Ctrl+C puts the frame on the browser's clipboard as the binary format's rows and
    # the hot spot line; Ctrl+V after C brings it back into the grid.
    page = tabs.open("a")
    cdp(page, "Browser.grantPermissions",
        {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
         "origin": page.js("return location.origin;")})
    paint(page, WHITE_SWATCH)
    ctrl(page, "c")
    copied = wait_for(lambda: (lambda text: text if "HOTSPOT" in text else None)(
        clipboard_text(page)), "Ctrl+C to fill the clipboard", 5.0)
    lines = copied.replace("\r", "").strip().split("\n")
    check(len(lines) == 33 and lines[-1] == "HOTSPOT 1 1",
          "Ctrl+C copied %r" % copied[:80])
    page.keys("c")
    check(cell_colour(page) == 11, "C did not clear the grid")
    ctrl(page, "v")
    wait_for(lambda: cell_colour(page) == 15, "Ctrl+V to paste the WHITE cell back", 5.0)


CASES = [("two tabs", two_tabs), ("earlier folder", earlier_folder), ("full disk", full_disk), ("no IndexedDB", no_indexeddb),
         ("storage that never answers", silent_storage), ("leaving unsaved", leaving_unsaved),
         ("touch drag", touch_drag),
         ("Tab and Shift+Tab", keyboard_focus), ("buttons and typing", buttons_and_typing),
         ("AltGr and after Q", altgr_and_end), ("17 MB upload", large_upload),
         ("offline reload", offline), ("the browser's clipboard", clipboard)]


def run_cases(driver, site, work, cases=None):
    """Runs every case (of CASES, unless given); returns the failures as (case, message)."""
    failures = []
    for name, case in cases or CASES:
        server = serve(site)
        tabs = Tabs(driver, "http://127.0.0.1:%d/index.html" % server.server_address[1])
        tabs.work = work
        tabs.site = site
        tabs.server = server
        started = time.monotonic()
        try:
            case(tabs)
            print("case '%s': passed in %.1f s" % (name, time.monotonic() - started))
        except Failure as failure:
            failures.append((name, str(failure)))
            print("case '%s': FAIL: %s" % (name, failure))
        finally:
            tabs.close()
            server.shutdown()
    return failures
