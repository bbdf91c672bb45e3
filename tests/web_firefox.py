"""The browser test's core cases in Firefox ESR: the page starts, its screen sits on
whole device pixels, a click picks a pen and paints, S saves into the folder, the live
region reads the name screen, the file is still there after a reload and L loads it,
and Delete asks first. Debian has no geckodriver, so Firefox is driven through its own
remote protocol, Marionette, by the small client below (the WebDriver commands over a
socket, each message its length, a colon and JSON)."""
import base64
import json
import os
import shutil
import socket
import subprocess
import time

from web_page import FILE_NAMES_SCRIPT, FRAME_SCRIPT, Failure, check, to_indices, wait_for

# Firefox ESR on PATH (Debian's firefox-esr), or the one the setting names.
FIREFOX = os.environ.get("GLYPH_FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox")
ENTER = "\ue007"


class Marionette:
    def __init__(self, port, deadline_s=60):
        end = time.monotonic() + deadline_s
        while True:
            try:
                self.socket = socket.create_connection(("127.0.0.1", port), timeout=60)
                break
            except OSError:
                if time.monotonic() > end:
                    raise Failure("Firefox's Marionette did not answer on port %d" % port)
                time.sleep(0.1)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # the server's greeting

    def receive(self):
        while b":" not in self.buffer:
            self.read_more()
        length, _, rest = self.buffer.partition(b":")
        while len(rest) < int(length):
            self.read_more()
            length, _, rest = self.buffer.partition(b":")
        self.buffer = rest[int(length):]
        return json.loads(rest[:int(length)])

    def read_more(self):
        chunk = self.socket.recv(65536)
        if not chunk:
            raise Failure("Firefox closed its Marionette connection")
        self.buffer += chunk

    def command(self, name, parameters=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(body)).encode() + b":" + body)
        while True:
            kind, answer_id, error, result = self.receive()
            if kind == 1 and answer_id == self.next_id:
                break
        if error:
            raise Failure("Firefox's %s failed: %s" % (name, error.get("message", error)))
        return result

    def js(self, script, *args):
        return self.command("WebDriver:ExecuteScript",
                            {"script": script, "args": list(args)}).get("value")

    def keys(self, text):
        actions = []
        for character in text:
            actions += [{"type": "keyDown", "value": character},
                        {"type": "keyUp", "value": character}]
        self.command("WebDriver:PerformActions",
                     {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.wait_idle()

    def click(self, x, y):
        left, top, scale = self.js(
            "var r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width / 640];")
        at = {"type": "pointerMove", "origin": "viewport", "x": int(left + (x + 0.5) * scale),
              "y": int(top + (y + 0.5) * scale)}
        self.command("WebDriver:PerformActions", {"actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [at, {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}]})
        self.wait_idle()

    def wait_idle(self):
        wait_for(lambda: self.js("return !!(window.Module && Module.glyphIdle && "
                                 "Module.glyphIdle()) && !window.glyphPage.readPending;"),
                 "Firefox's editor to be idle")

    def open(self, url):
        self.command("WebDriver:Navigate", {"url": url})
        wait_for(lambda: self.js("var c = document.getElementById('screen');"
                                 "return c && Number(c.dataset.frames || 0) > 0;"),
                 "Firefox's first frame", 30)
        self.wait_idle()
        self.js("document.getElementById('screen').focus();")

    def frame(self):
        """The canvas as 640 x 480 palette indices."""
        return to_indices(base64.b64decode(self.js(FRAME_SCRIPT)), "Firefox's canvas")

    def file_names(self):
        return self.js(FILE_NAMES_SCRIPT)


def core_cases(firefox, url):
    firefox.open(url)
    place = firefox.js("var r = document.getElementById('screen').getBoundingClientRect(),"
                       "d = devicePixelRatio; return [r.width * d / 640, r.left * d, r.top * d];")
    check(place[0] == int(place[0]) and place[1] == int(place[1]) and place[2] == int(place[2]),
          "in Firefox the screen is not on whole device pixels: %s" % place)
    # WHITE, then cell (10, 10).
    firefox.click(344, 150)
    firefox.click(190, 190)
    firefox.click(600, 400)
    check(firefox.frame()[190 * 640 + 190] == 15, "in Firefox a click did not paint WHITE")
    firefox.keys("s1")
    said = firefox.js("return document.getElementById('screen-said').textContent;")
    check("Enter a name:" in said and "press 1" not in said,
          "in Firefox the live region says '%s'" % said)
    firefox.keys("FOX.BIN" + ENTER)
    wait_for(lambda: firefox.file_names() == ["FOX.BIN"] and
             firefox.js("return window.glyphPage.pending === 0;"), "Firefox's save to be kept")
    firefox.keys("c")
    firefox.open(url)
    check(firefox.file_names() == ["FOX.BIN"], "after a reload Firefox lists %s"
          % firefox.file_names())
    firefox.keys("l" + ENTER)
    firefox.click(600, 400)
    check(firefox.frame()[190 * 640 + 190] == 15, "in Firefox L did not load the saved image")
    asked = firefox.js("var asked = []; window.confirm = function(q) { asked.push(q); "
                       "return true; }; document.getElementById('delete').click(); return asked;")
    check(len(asked) == 1 and firefox.file_names() == [],
          "in Firefox Delete asked %s and left %s" % (asked, firefox.file_names()))


def run(url, work):
    """Runs the core cases in Firefox ESR; a message of what failed, or None."""
    if not FIREFOX:
        return "firefox-esr is not installed"
    profile = os.path.join(work, "firefox-profile")
    shutil.rmtree(profile, ignore_errors=True)
    os.makedirs(profile)
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in [("marionette.port", port), ("browser.shell.checkDefaultBrowser", False),
                            ("datareporting.policy.dataSubmissionEnabled", False),
                            ("browser.aboutwelcome.enabled", False)]:
            prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
    environment = dict(os.environ, MOZ_HEADLESS="1", HOME=work)
    browser = subprocess.Popen([FIREFOX, "-marionette", "-headless", "-no-remote",
                                "-profile", profile], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        firefox = Marionette(port)
        firefox.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {
            "acceptInsecureCerts": True, "unhandledPromptBehavior": "accept"}}})
        started = time.monotonic()
        core_cases(firefox, url)
        print("Firefox ESR core cases: passed in %.1f s" % (time.monotonic() - started))
        return None
    except Failure as failure:
        return str(failure)
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()
