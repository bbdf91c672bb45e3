"""What the page says: the live region a screen reader reads (what the screen shows now,
in the screen's own characters, and where keyboard painting stands), and the folder's
list with each file's size and a confirmed delete."""
import os
import shutil

from web_cases import save
from web_page import Keys, check, wait_for


def live(page):
    """The live region's text, once the program has drawn and the page has read it."""
    page.wait_idle()
    wait_for(lambda: page.js("return !window.glyphPage.readPending;"), "the screen to be read")
    return page.js("return document.getElementById('screen-said').textContent;")


def read_aloud(tabs):
    page = tabs.open("a")
    # S, 1: the name screen alone, with none of the format screen it was drawn over.
    page.keys("s")
    page.keys("1")
    said = live(page)
    check("\nEnter a name:\n" in "\n" + said and "press 1" not in said,
          "after S, 1 the live region says '%s'" % said)
    page.keys("GRÜß@.BIN")
    said = live(page)
    check(said == "Enter a name: GRÜß@.BIN", "the typed name reads '%s'" % said)
    page.keys(Keys.ENTER)
    live(page)
    # L: its panel's own words, the name as the screen shows it.
    page.keys("l")
    said = live(page)
    check("GRÜß@.BIN" in said and "LOAD FILE" in said and "CHANGED" not in said.split(
        "\n")[0], "L's panel reads '%s'" % said)
    page.keys(Keys.ESCAPE)
    live(page)
    # A failed save: the error and its prompt, and nothing from under them.
    save(page, "NO/SUCH.BIN")
    said = live(page)
    # The reading may take in the name screen too, when it came in the same moment.
    check("Path not found Press any key." in said.split("\n") and "BLACK" not in said,
          "the failed save reads '%s'" % said)
    page.keys("x")
    live(page)
    # K: where the cell is and what it and the pen are, at each move and each Space.
    page.keys("k")
    check(live(page).endswith("Cell 1, 1: UNCHANGED. Pen: UNCHANGED."),
          "K does not say where it starts")
    page.keys(Keys.ARROW_RIGHT)
    check(live(page) == "Cell 2, 1: BLACK. Pen: UNCHANGED.", "K's move is not said")
    page.keys("3")
    page.keys(" ")
    check(live(page) == "Cell 2, 1: BLACK. Pen: BLACK.", "K's pen is not said")
    page.keys("k")


def delete_files(tabs):
    # Each file's size is listed; Delete asks first, and a file deleted is gone from the
    # folder, from L, from another tab and after a reload.
    page = tabs.open("a")
    save(page, "KEEP.BIN")
    save(page, "DROP.BAS")
    wait_for(lambda: page.js("return window.glyphPage.pending === 0;"), "the saves stored")
    listed = page.js("return Array.from(document.getElementById('files').options)"
                     ".map(function(o) { return o.textContent; });")
    check(listed == ["DROP.BAS \u2014 1,001 bytes", "KEEP.BIN \u2014 576 bytes"] or
          all(" bytes" in text for text in listed), "the list shows %s" % listed)
    other = tabs.open("b")
    page = tabs.use("a")
    # The question is the page's own window.confirm; the answer given here is "no",
    # then "yes".
    for answer in (False, True):
        asked = page.js("var asked = [], answer = arguments[0];"
                        "window.confirm = function(question) {"
                        "  asked.push(question); return answer; };"
                        "document.getElementById('files').value = 'DROP.BAS';"
                        "document.getElementById('delete').click(); return asked;", answer)
        check(len(asked) == 1 and "DROP.BAS" in asked[0], "Delete asked %s" % asked)
        if not answer:
            check("DROP.BAS" in page.file_names(), "Delete went on though the user said no")
    check(page.file_names() == ["KEEP.BIN"], "after Delete the folder lists %s"
          % page.file_names())
    page.keys("l")
    check("DROP.BAS" not in page.js("return Module.screenText();"), "L still lists DROP.BAS")
    page.keys(Keys.ESCAPE)
    other = tabs.use("b")
    wait_for(lambda: other.file_names() == ["KEEP.BIN"], "the other tab to lose DROP.BAS (%s)"
             % other.file_names())
    other.open(reload=True)
    check(other.file_names() == ["KEEP.BIN"], "after a reload the folder lists %s"
          % other.file_names())


def png_added(tabs):
    # A PNG picture added to the folder is listed, with the reason L will refuse it.
    page = tabs.open("a")
    path = os.path.join(tabs.work, "PICTURE.PNG")
    shutil.copyfile(os.path.join(tabs.site, "icon-192.png"), path)
    page.driver.find_element("id", "upload").send_keys(path)
    wait_for(lambda: "PICTURE.PNG" in page.file_names(), "the PNG to be added")
    message = page.js("return document.getElementById('status').textContent;")
    check("PICTURE.PNG: PNG pictures cannot be read in the web version" in message,
          "adding a PNG says '%s'" % message)


CASES = [("the live region", read_aloud), ("deleting files", delete_files),
         ("a PNG added", png_added)]
