"""A new build on a plain static host (python3 -m http.server: no compression, no
"check back", each file dated by its copy) reaches a returning visitor at the next start,
and a host caught half way through the upload never gives a start of two builds."""
import gzip
import os
import shutil
import socket
import subprocess
import sys
import time
import urllib.request

from web_page import check, serve, wait_for

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
THIRTY_DAYS_S = 30 * 24 * 3600


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def age(folder, seconds):
    """Dates every file of the folder that long ago, as an old copy on a host is."""
    when = time.time() - seconds
    for name in os.listdir(folder):
        os.utime(os.path.join(folder, name), (when, when))


def second_build(site, folder):
    """The site again, as a later build that changed page.js: its page, service worker
    and compressed copies made by the build's own last step."""
    shutil.copytree(site, folder)
    with open(os.path.join(folder, "page.js"), "a") as file:
        file.write("\nwindow.glyphTestBuild = 'second';\n")
    web = os.path.join(SOURCE, "src", "platform", "web", "page")
    subprocess.run(["cmake", "-DSITE=" + folder,
                    "-DTEMPLATE=" + os.path.join(web, "service_worker.js"),
                    "-DINDEX=" + os.path.join(web, "index.html"),
                    "-P", os.path.join(SOURCE, "cmake", "web_site.cmake")], check=True)


def shown_build(page):
    """The build of the page showing, and whether its page.js is the second build's;
    None while the page is between two loads."""
    try:
        return page.js("return document.readyState === 'complete' && "
                       "[document.documentElement.dataset.build, "
                       "window.glyphTestBuild === 'second'];") or None
    except Exception:  # the page went away under the script: it is reloading
        return None


# The page's registration checks for a new service worker; the new worker's end state:
# "redundant" when its install failed, "none" when there was nothing new.
UPDATE = """
    var done = arguments[arguments.length - 1];
    navigator.serviceWorker.getRegistration().then(function(r) {
      return r.update().then(function() {
        var w = r.installing || r.waiting;
        if (!w) return 'none';
        if (w.state !== 'installing') return w.state;
        return new Promise(function(resolve) {
          w.addEventListener('statechange', function() {
            if (w.state !== 'installing') resolve(w.state);
          });
        });
      });
    }).then(done, function(error) { done('error: ' + error); });"""


def cached_builds(page):
    return page.driver.execute_async_script(
        "var done = arguments[arguments.length - 1];"
        "caches.keys().then(function(k) { done(k.sort()); });")


def plain_host(tabs):
    first = os.path.join(tabs.work, "plain-first")
    served = os.path.join(tabs.work, "plain-served")
    later = os.path.join(tabs.work, "plain-second")
    for folder in (first, served, later):
        shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(tabs.site, first)
    shutil.copytree(first, served)
    second_build(first, later)
    age(served, THIRTY_DAYS_S)
    port = free_port()
    host = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1",
                             str(port), "--directory", served],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        url = "http://127.0.0.1:%d/index.html" % port

        def answers():
            try:
                return urllib.request.urlopen(url, timeout=1).status == 200
            except OSError:
                return False
        wait_for(answers, "python3 -m http.server to answer", 10)
        tabs.url = url
        page = tabs.open("a")
        old = shown_build(page)
        wait_for(lambda: page.js("return !!navigator.serviceWorker.controller;"),
                 "the service worker to take the page")
        old_caches = cached_builds(page)
        check(old_caches == ["glyphmonger-" + old[0]], "the first visit cached %s" % old_caches)

        # Half an upload: the new service worker and page.js, the old index.html. The
        # new worker refuses the set, and the next starts are the first build whole.
        for name in ("sw.js", "page.js"):
            shutil.copy2(os.path.join(later, name), os.path.join(served, name))
        age(served, THIRTY_DAYS_S - 60)
        page.open(reload=True)
        check(shown_build(page) == old, "half an upload started %s, not the first build %s"
              % (shown_build(page), old))
        outcome = page.driver.execute_async_script(UPDATE)
        check(outcome == "redundant", "the new service worker took half an upload: %s" % outcome)
        page.open(reload=True)
        check(shown_build(page) == old, "after the refused update the page is %s, not %s"
              % (shown_build(page), old))
        check(cached_builds(page) == old_caches, "half an upload left the caches %s"
              % cached_builds(page))

        # The rest of the upload: the next start is the second build, every file of it.
        for name in os.listdir(later):
            shutil.copy2(os.path.join(later, name), os.path.join(served, name))
        age(served, THIRTY_DAYS_S - 120)
        page.open(reload=True)
        new = wait_for(lambda: (shown_build(page) or [0, False])[1] and shown_build(page),
                       "the second build to start (the page shows %s)" % (shown_build(page),))
        check(new[0] != old[0], "the second build names itself as the first")
        wait_for(lambda: cached_builds(page) == ["glyphmonger-" + new[0]],
                 "the first build's cache to go (%s)" % cached_builds(page))
        page.open(reload=True)
        check(page.js("return Number(document.getElementById('screen').dataset.frames) > 0;"),
              "the second build does not run")
        check(shown_build(page) == new, "the start after the update is %s" % (shown_build(page),))
    finally:
        host.terminate()
        host.wait(10)


def stale_copy(tabs):
    # The site's own server sends a compressed copy only while it is as new as its file:
    # a copy left from an earlier build is never sent for the file that replaced it.
    folder = os.path.join(tabs.work, "stale")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, text in (("page.js", b"new"), ("page.js.gz", gzip.compress(b"old")),
                       ("page.js.br", b"not brotli")):
        with open(os.path.join(folder, name), "wb") as file:
            file.write(text)
    age(folder, 60)
    os.utime(os.path.join(folder, "page.js"))
    server = serve(folder)
    try:
        request = urllib.request.Request("http://127.0.0.1:%d/page.js" % server.server_address[1],
                                         headers={"Accept-Encoding": "gzip, br"})
        with urllib.request.urlopen(request, timeout=5) as answer:
            got = (answer.headers.get("Content-Encoding"), answer.read())
    finally:
        server.shutdown()
    check(got == (None, b"new"), "with its copies older, page.js came as %s" % (got,))


CASES = [("a new build on a plain static host", plain_host),
         ("a compressed copy older than its file", stale_copy)]
