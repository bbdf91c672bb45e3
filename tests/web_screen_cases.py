"""The page's screen on the devices people have: its size and place on phones, tablets
and desktop windows, in device pixels, with nothing moving after the first paint; two
fingers on it; a name typed on a phone with its soft keyboard up."""
from web_cases import WHITE_SWATCH, cdp, grid_row_colours, touch
from web_page import ActionChains, Keys, check, wait_for

# Runs before the page's own scripts: the layout shift the page causes, as a phone's or
# a desktop browser's metric counts it.
LAYOUT_SHIFT = ("window.glyphShift = 0; new PerformanceObserver(function(list) {"
                "  list.getEntries().forEach(function(e) {"
                "    if (!e.hadRecentInput) window.glyphShift += e.value; });"
                "}).observe({type: 'layout-shift', buffered: true});")
MOST_SHIFT = 0.05


def geometry(page):
    """The screen's box in CSS and device pixels, and the page around it."""
    return page.driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        var canvas = document.getElementById('screen');
        new ResizeObserver(function(entries, observer) {
          observer.disconnect();
          var device = entries[0].devicePixelContentBoxSize[0];
          var c = canvas.getBoundingClientRect();
          var p = document.getElementById('panel').getBoundingClientRect();
          var r = devicePixelRatio;
          done({deviceWidth: device.inlineSize, deviceHeight: device.blockSize,
                left: c.left * r, top: c.top * r, width: c.width, right: c.right,
                bottom: c.bottom, innerWidth: innerWidth, innerHeight: innerHeight,
                zoom: visualViewport.scale, ratio: r,
                sideways: document.documentElement.scrollWidth > innerWidth,
                panelBelow: p.top >= c.bottom, shift: window.glyphShift});
        }).observe(canvas, {box: 'device-pixel-content-box'});""")


def device(width, height, touch_screen):
    """A device of the browser's own ratio (the cases run in a browser of theirs)."""
    return {"width": width, "height": height, "deviceScaleFactor": 0,
            "mobile": touch_screen, "touch": touch_screen}


def layout(width, height, ratio, touch_screen, panel_below):
    """The page opened on a device: the screen fits without scrolling, its box is a
    whole number of device pixels on a device pixel, and nothing moved once shown.
    With a mouse, every screen pixel is the same whole number of device pixels, the
    largest that fits; on a touch screen held upright the screen fills the width."""
    def case(tabs):
        page = tabs.open("a", LAYOUT_SHIFT, device(width, height, touch_screen))
        check(page.js("return devicePixelRatio;") == ratio, "the browser's ratio is not %s"
              % ratio)
        got = geometry(page)
        where = "at %d x %d (DPR %s): %s" % (width, height, ratio, got)
        check(abs(got["left"] - round(got["left"])) < 0.01 and
              abs(got["top"] - round(got["top"])) < 0.01,
              "the screen is not on device pixels " + where)
        check(got["right"] <= got["innerWidth"] and got["bottom"] <= got["innerHeight"],
              "the screen is cut off " + where)
        check(not got["sideways"] and got["zoom"] == 1, "the page scrolls sideways " + where)
        check(got["panelBelow"] == panel_below, "the panel is %s the screen %s"
              % ("below" if got["panelBelow"] else "beside", where))
        scale = got["deviceWidth"] / 640
        if touch_screen and height > width:
            check(got["width"] >= 0.95 * width, "the screen takes %.0f %% of the width %s"
                  % (100 * got["width"] / width, where))
        elif scale >= 1:
            check(scale == int(scale) and got["deviceHeight"] == 480 * scale,
                  "screen pixels are not all %d device pixels %s" % (scale, where))
            room = width - (0 if panel_below else 260)
            check(640 * (scale + 1) / ratio > room or 480 * (scale + 1) / ratio > height,
                  "the screen could be larger " + where)
        check(abs(got["deviceHeight"] - got["deviceWidth"] * 3 / 4) <= 1,
              "the screen is not 4:3 " + where)
        # What moved is read after the program's first screen and the panel's list.
        page.wait_idle()
        shift = page.js("return window.glyphShift;")
        check(shift < MOST_SHIFT, "the layout shifted by %.3f %s" % (shift, where))
    return case


def sideways_phone(tabs):
    # A phone held sideways keeps the keys a screen without a keyboard needs in sight.
    page = tabs.open("a", None, device(844, 390, True))
    hidden = page.js("""
        return ['ArrowLeft', 'ArrowUp', 'ArrowDown', 'ArrowRight', 'Enter', 'Escape']
            .map(function(key) { return document.querySelector('[data-key=' + key + ']'); })
            .concat([document.getElementById('typing')])
            .filter(function(e) { var r = e.getBoundingClientRect();
                                  return r.bottom > innerHeight || r.right > innerWidth; })
            .map(function(e) { return e.dataset.key || e.id; });""")
    check(not hidden, "on an 844 x 390 phone these are out of sight: %s" % hidden)


def pinch(tabs):
    # Two fingers that pinch over the grid paint nothing, and leave nothing to undo; a
    # finger after them paints again.
    page = tabs.open("a", None, device(390, 844, True))
    page.keys("c")
    touch(page, "touchStart", *WHITE_SWATCH)
    touch(page, "touchEnd", *WHITE_SWATCH)
    page.wait_idle()
    blank = grid_row_colours(page, 8)

    def fingers(kind, *points):
        at = [dict(zip(("x", "y"), page.canvas_point(*point)), id=i)
              for i, point in enumerate(points)]
        cdp(page, "Input.dispatchTouchEvent", {"type": kind, "touchPoints": at})

    for late in (False, True):
        fingers("touchStart", (30, 150))
        if late:  # the first finger has begun a stroke when the second comes
            fingers("touchMove", (50, 150))
            page.wait_idle()
        fingers("touchStart", (50 if late else 30, 150), (290, 150))
        for step in range(1, 6):
            fingers("touchMove", (30 + 10 * step, 150), (290 - 10 * step, 150))
        fingers("touchEnd", (80, 150))
        fingers("touchEnd")
        page.wait_idle()
        row = grid_row_colours(page, 8)
        painted = [column + 1 for column, colour in enumerate(row) if colour != blank[column]]
        allowed = [2, 3] if late else []  # the stroke before the second finger
        check(painted == allowed, "a pinch%s painted cells %s of row 8" %
              (" after a stroke" if late else "", painted))
    # The late pinch's stroke is one step.
    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
    page.wait_idle()
    check(grid_row_colours(page, 8) == blank, "the pinch's stroke took more than one undo")
    touch(page, "touchStart", 30, 190)
    touch(page, "touchEnd", 30, 190)
    page.wait_idle()
    check(grid_row_colours(page, 10)[1] == 15, "a tap after the pinch did not paint")


def name_on_phone(tabs):
    # On a phone the field shows what the name entry holds, and with the soft keyboard
    # up (the page as tall as what it leaves) the entry's row and the field stay in sight.
    page = tabs.open("a", None, device(390, 844, True))
    field = page.driver.find_element("id", "typing")
    field.send_keys("s")
    page.wait_idle()
    field.send_keys("1")
    wait_for(lambda: page.js("return document.getElementById('typing').value === '';"),
             "the format's digit to leave the field")
    field.send_keys("AB")
    page.wait_idle()
    field.send_keys(Keys.BACKSPACE + "CD")
    wait_for(lambda: "Enter a name: ACD" in page.js("return Module.screenText();"),
             "the name typed into the field on the screen")
    wait_for(lambda: field.get_attribute("value") == "ACD",
             "the field to show ACD, not '%s'" % field.get_attribute("value"), 5)
    cdp(page, "Emulation.setDeviceMetricsOverride", {"width": 390, "height": 420,
                                                     "deviceScaleFactor": 0, "mobile": True})
    wait_for(lambda: page.js("return innerHeight === 420;"), "the soft keyboard's room")
    in_sight = page.js("""
        var c = document.getElementById('screen').getBoundingClientRect();
        var f = document.getElementById('typing').getBoundingClientRect();
        var rowTop = c.top + 9 * c.height / 30, rowBottom = c.top + 10 * c.height / 30;
        var v = visualViewport;
        return [rowTop >= v.offsetTop && rowBottom <= v.offsetTop + v.height,
                f.top >= v.offsetTop && f.bottom <= v.offsetTop + v.height];""")
    check(in_sight == [True, True], "with the keyboard up, [entry row, field] in sight: %s"
          % in_sight)
    field.send_keys(Keys.ESCAPE)
    page.wait_idle()


# The cases by the ratio of device to CSS pixels of the browser they run in.
BY_RATIO = {
    1: [("800 x 600 window", layout(800, 600, 1, False, True)),
        ("800 x 457 page area", layout(800, 457, 1, False, True)),
        ("wide window", layout(1280, 900, 1, False, False)),
        ("1920 x 1080 window", layout(1920, 1080, 1, False, False))],
    1.5: [("1280 x 900 at DPR 1.5", layout(1280, 900, 1.5, False, False))],
    2: [("360 x 740 phone at DPR 2", layout(360, 740, 2, True, True))],
    3: [("500 x 700 at DPR 3", layout(500, 700, 3, False, True)),
        ("390 x 844 phone at DPR 3", layout(390, 844, 3, True, True)),
        ("360 x 740 phone at DPR 3", layout(360, 740, 3, True, True)),
        ("844 x 390 phone sideways", sideways_phone),
        ("two-finger pinch", pinch), ("a name typed on a phone", name_on_phone)],
}
