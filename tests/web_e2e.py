#!/usr/bin/python3
"""The web page in a real headless Chromium: the window test's session (first screen,
paint, try the pointer out, restore), the three saves downloaded and compared with the
desktop program's files for the same session, then a reload and L loading the saved
file back from the browser's storage. Every screen checkpoint is compared pixel for
pixel, as palette indices, with the desktop program's screen at the same point."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
from web_page import (SKIP, Failure, Keys, ActionChains, Page, Select, check,  # noqa: E402
                      compare_frames, reference_frame, serve, start_browser, wait_for)
import web_cases  # noqa: E402
import web_firefox  # noqa: E402
import web_screen_cases  # noqa: E402
import web_update_case  # noqa: E402
import web_words_cases  # noqa: E402

ALL_CASES = (web_cases.CASES + web_screen_cases.BY_RATIO[1] + web_words_cases.CASES +
             web_update_case.CASES)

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
# V: the preview and the test area in 320 x 200 x 256, in 640 x 200 x 2 three presses on,
# and in the editor's own mode again after the fifth.
STEPS += ["key:v", "move:600,400", "shot:mode-13h", "key:v", "key:v", "key:v", "shot:mode-06h",
          "key:v", "shot:mode-12h"]
# Keyboard painting: cell (1,1) painted BLACK with Space, then WHITE again, as saved.
STEPS += ["key:k", "key:3", "key: ", "move:600,400", "shot:keyboard", "key:2", "key: ",
          "key:k"]
# The gallery's second pointer, then Ctrl+Z brings the saved image back, so that
# nothing is left unsaved.
STEPS += ["key:n", "key:down", "key:enter", "move:600,400", "shot:gallery",
          "key:ctrl-z", "move:601,400", "move:600,400", "shot:undone"]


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
    name = os.path.basename(path)
    page.driver.find_element("id", "upload").send_keys(path)
    wait_for(lambda: name in page.file_names() and page.js("return window.glyphPage.pending "
                                                           "=== 0;"),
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

    wait_for(lambda: page.js("return window.glyphPage.pending === 0;"), "the folder to be stored")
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
        if want:
            # The screen's size comes from the full-screen box, whatever the display.
            inside = wait_for(lambda: page.js(
                "var b = document.getElementById('screen-box'),"
                "c = document.getElementById('screen').getBoundingClientRect();"
                "return c.width > 0 && [c.right <= b.clientWidth && c.bottom <= b.clientHeight,"
                "c.width, c.height, b.clientWidth, b.clientHeight];"), "the full-screen size")
            check(inside[0], "in full screen the screen overflows its box: %s" % inside[1:])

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
                             "s.pending === 0;"), "the program to end")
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
        failures = web_cases.run_cases(driver, args.site, work, ALL_CASES)
        count = len(ALL_CASES)
        # Devices of other ratios, each in a browser whose display has that ratio.
        for ratio, cases in web_screen_cases.BY_RATIO.items():
            if ratio == 1:
                continue
            other, reason = start_browser(downloads, os.path.join(work, "profile-%s" % ratio),
                                          ratio)
            check(other is not None, "Chromium at DPR %s cannot start: %s" % (ratio, reason))
            try:
                failures += web_cases.run_cases(other, args.site, work, cases)
            finally:
                other.quit()
            count += len(cases)
        # The core cases again in Firefox ESR, on a server (and so a folder) of their own.
        firefox_server = serve(args.site)
        try:
            refused = web_firefox.run("http://127.0.0.1:%d/index.html"
                                      % firefox_server.server_address[1], work)
        finally:
            firefox_server.shutdown()
        if refused:
            print("Firefox ESR core cases: FAIL: %s" % refused)
            failures.append(("Firefox ESR core cases", refused))
        count += 1
        check(not failures, "%d of %d cases failed: %s" % (
            len(failures), count, ", ".join(name for name, _ in failures)))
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
