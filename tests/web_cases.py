"""The page as people use web pages, one case per row: two tabs saving into one folder,
a full disk, a browser without storage or with storage that never answers, leaving
with a change not saved. Each case gets a server of its own, so its folder (the
storage of one origin) starts empty, and is judged by what a user sees: the screen's
pixels and words, the files L lists, the page's messages."""
import time

from web_page import Failure, Keys, Page, check, serve, wait_for

# Screen points of the editor: the WHITE and BLACK swatches, and the middle of grid
# cell (10, 10), whose pixels show the pen it was painted with.
WHITE_SWATCH = (344, 150)
BLACK_SWATCH = (344, 182)
CELL = (190, 190)
WHITE, BLACK = 15, 0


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

    def open(self, name, script=None):
        """A new tab with the page; script, when given, runs in it before the page's."""
        self.driver.switch_to.new_window("tab")
        self.handles[name] = self.driver.current_window_handle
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
    save(page, "MEMORY.BIN")
    check(page.file_names() == ["MEMORY.BIN"], "the save in memory is not listed: %s"
          % page.file_names())


def no_indexeddb(tabs):
    without_storage(tabs, "Object.defineProperty(window, 'indexedDB', "
                          "{get: function() { return undefined; }});", 10)


def silent_storage(tabs):
    # A database that never answers, as in Chromium's one-shot headless mode.
    without_storage(tabs, "IDBFactory.prototype.open = function() { return {}; };", 10)


def leaving_unsaved(tabs):
    # Leaving with a change never saved asks first (headless Chromium answers the
    # question itself, so the test asks the page whether it would ask); a hidden page
    # keeps the image as UNSAVED.BIN, which another tab then lists and loads.
    page = tabs.open("a")
    asks = ("var e = new Event('beforeunload', {cancelable: true});"
            "window.dispatchEvent(e); return e.defaultPrevented;")
    check(not page.js(asks), "the page asks before leaving with nothing to lose")
    paint(page, WHITE_SWATCH)
    check(page.js(asks), "the page would leave with a change not saved without a word")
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


CASES = [("two tabs", two_tabs), ("full disk", full_disk), ("no IndexedDB", no_indexeddb),
         ("storage that never answers", silent_storage), ("leaving unsaved", leaving_unsaved)]


def run_cases(driver, site):
    """Runs every case; returns the failures as (case, message)."""
    failures = []
    for name, case in CASES:
        server = serve(site)
        tabs = Tabs(driver, "http://127.0.0.1:%d/index.html" % server.server_address[1])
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
