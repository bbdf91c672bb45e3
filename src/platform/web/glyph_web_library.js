// The page's side of the web backend (linked with --js-library): the canvas, the
// mouse queue, the program's sleeps and wake-ups, the bell and the message line.
mergeInto(LibraryManager.library, {
  $GlyphWeb: {
    canvas: null,
    context: null,
    image: null,
    palette: null,
    events: [],
    waiter: null,
    wakePending: false,
    buttonsFromCanvas: 0,
    listeners: [],
    audio: null,
    firstFrame_ms: 0,

    // Screen pixels of a mouse event: the canvas is 640 x 480 pixels shown at a whole
    // number scale, so a CSS pixel maps back by the shown size.
    screenPoint: function(event) {
      var rect = GlyphWeb.canvas.getBoundingClientRect();
      return [Math.floor((event.clientX - rect.left) * 640 / rect.width),
              Math.floor((event.clientY - rect.top) * 480 / rect.height)];
    },
    push: function(kind, a, b) {
      GlyphWeb.events.push([kind, a, b]);
      GlyphWeb.wake();
    },
    // A wait ends after the handler that woke it has returned, never inside it, so
    // the program never resumes in the middle of a call into it; and after the page
    // has taken in what other tabs saved (its wakeGate), so that L lists it.
    wake: function() {
      if (!GlyphWeb.waiter || GlyphWeb.wakePending) return;
      GlyphWeb.wakePending = true;
      var gate = Module['wakeGate'] ? Module['wakeGate']() : null;
      Promise.resolve(gate).then(function() {
        GlyphWeb.wakePending = false;
        var waiter = GlyphWeb.waiter;
        if (waiter) waiter();
      });
    },
    listen: function(target, type, handler) {
      target.addEventListener(type, handler);
      GlyphWeb.listeners.push([target, type, handler]);
    },
    // The system's pointer is hidden over the canvas; the driver's is in the frame.
    // While a button pressed on the canvas is held, the canvas keeps the pointer, so a
    // drag that leaves it still reports where it goes and its release.
    //
    // A finger (or pen) on the screen is the mouse with its left button held. Its
    // moves come further apart than a mouse's, so the line between two reports is
    // filled in at steps smaller than a grid cell, and each point is a touch move that
    // a pass of the program sees by itself: a drag paints every cell it crosses.
    //
    // Two fingers are a gesture (a pinch), never a stroke: a finger's press is held back
    // for a moment, or until it moves, so a second finger that follows at once makes the
    // pair paint nothing; one that comes later ends the stroke where it was. No finger
    // paints again until all have lifted.
    touchFrom: null,
    touches: {},
    touchCount: 0,
    heldPress: null,
    gesture: false,
    HOLD_MS: 80,
    touchMove: function(event) {
      var moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
      if (!moves.length) moves = [event];
      moves.forEach(function(move) {
        var point = GlyphWeb.screenPoint(move);
        var from = GlyphWeb.touchFrom || point;
        var steps = Math.ceil(Math.max(Math.abs(point[0] - from[0]),
                                       Math.abs(point[1] - from[1])) / 4);
        for (var i = 1; i < steps; ++i) {
          GlyphWeb.push(4, Math.round(from[0] + (point[0] - from[0]) * i / steps),
                        Math.round(from[1] + (point[1] - from[1]) * i / steps));
        }
        GlyphWeb.push(4, point[0], point[1]);
        GlyphWeb.touchFrom = point;
      });
    },
    pressHeld: function() {
      var held = GlyphWeb.heldPress;
      if (!held) return;
      clearTimeout(held.timer);
      GlyphWeb.heldPress = null;
      GlyphWeb.touchFrom = held.point;
      GlyphWeb.push(1, held.point[0], held.point[1]);
      GlyphWeb.push(2, held.button, 0);
    },
    touchDown: function(event, point) {
      // The first finger of a new touch is the primary pointer: whatever an earlier
      // touch left behind (a lift the page never heard of) is forgotten.
      if (event.isPrimary) {
        if (GlyphWeb.heldPress) clearTimeout(GlyphWeb.heldPress.timer);
        GlyphWeb.heldPress = null;
        GlyphWeb.touches = {};
        GlyphWeb.touchCount = 0;
        GlyphWeb.gesture = false;
      }
      GlyphWeb.touches[event.pointerId] = true;
      GlyphWeb.touchCount += 1;
      if (GlyphWeb.touchCount > 1) {
        if (GlyphWeb.heldPress) {
          clearTimeout(GlyphWeb.heldPress.timer);
          GlyphWeb.heldPress = null;
        } else if (GlyphWeb.touchFrom && !GlyphWeb.gesture) {
          GlyphWeb.push(3, 0, 0);
        }
        GlyphWeb.touchFrom = null;
        GlyphWeb.gesture = true;
        return;
      }
      GlyphWeb.heldPress = {point: point, button: event.button,
                            timer: setTimeout(GlyphWeb.pressHeld, GlyphWeb.HOLD_MS)};
    },
    // Whether the touch's end is a release the program hears.
    touchUp: function(event) {
      if (!GlyphWeb.touches[event.pointerId]) return false;
      delete GlyphWeb.touches[event.pointerId];
      GlyphWeb.touchCount -= 1;
      if (GlyphWeb.gesture) {
        if (!GlyphWeb.touchCount) GlyphWeb.gesture = false;
        return false;
      }
      GlyphWeb.pressHeld();
      GlyphWeb.touchFrom = null;
      return true;
    },
    attach: function(canvas) {
      GlyphWeb.listen(canvas, 'pointermove', function(event) {
        if (event.pointerType !== 'mouse' && GlyphWeb.touches[event.pointerId]) {
          if (GlyphWeb.gesture) return;
          var held = GlyphWeb.heldPress;
          if (held) {
            var point = GlyphWeb.screenPoint(event);
            // Still within a few pixels of the press: not a move yet.
            if (Math.abs(point[0] - held.point[0]) + Math.abs(point[1] - held.point[1]) < 4) {
              return;
            }
            GlyphWeb.pressHeld();
          }
          GlyphWeb.touchMove(event);
          return;
        }
        var point = GlyphWeb.screenPoint(event);
        GlyphWeb.push(1, point[0], point[1]);
      });
      GlyphWeb.listen(canvas, 'pointerdown', function(event) {
        canvas.focus();
        try {
          canvas.setPointerCapture(event.pointerId);
        } catch (e) {
          // A pointer the browser no longer tracks cannot be captured; the press counts.
        }
        event.preventDefault();
        var point = GlyphWeb.screenPoint(event);
        if (event.pointerType !== 'mouse') {
          GlyphWeb.touchDown(event, point);
          return;
        }
        GlyphWeb.touchFrom = null;
        GlyphWeb.push(1, point[0], point[1]);
        GlyphWeb.push(2, event.button, 0);
      });
      GlyphWeb.listen(canvas, 'pointerup', function(event) {
        if (event.pointerType !== 'mouse' && !GlyphWeb.touchUp(event)) return;
        GlyphWeb.push(3, event.button, 0);
      });
      // A touch the browser takes back (a gesture of its own) ends the drag.
      GlyphWeb.listen(canvas, 'pointercancel', function(event) {
        if (event.pointerType !== 'mouse') {
          if (GlyphWeb.heldPress) {
            clearTimeout(GlyphWeb.heldPress.timer);
            GlyphWeb.heldPress = null;
            GlyphWeb.gesture = true;  // nothing was pressed: nothing to release
          }
          if (!GlyphWeb.touchUp(event)) return;
        }
        GlyphWeb.touchFrom = null;
        GlyphWeb.push(3, 0, 0);
      });
      GlyphWeb.listen(canvas, 'contextmenu', function(event) { event.preventDefault(); });
      GlyphWeb.listen(document, 'pointerdown', GlyphWeb.startAudio);
      GlyphWeb.listen(document, 'keydown', GlyphWeb.startAudio);
    },
    // A page may play sound only once the user has clicked or typed on it, so the
    // audio context is made at the first such event, and until then the screen's frame
    // flashes instead of the tone. A context just made may still be starting; a tone
    // scheduled on it plays as soon as it runs.
    startAudio: function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || GlyphWeb.audio) return;
      try { GlyphWeb.audio = new Context(); } catch (e) { GlyphWeb.audio = null; }
    },
    bell: function() {
      var audio = GlyphWeb.audio;
      var box = GlyphWeb.canvas.parentElement;
      if (audio && audio.state === 'suspended') audio.resume();
      if (!audio || audio.state === 'closed' ||
          (audio.state !== 'running' && !navigator.userActivation.hasBeenActive)) {
        box.classList.remove('bell');
        void box.offsetWidth;  // restarts the flash when bells follow each other
        box.classList.add('bell');
        box.dataset.visibleBells = String(Number(box.dataset.visibleBells || 0) + 1);
        return;
      }
      var start = audio.currentTime;
      var tone = audio.createOscillator();
      var gain = audio.createGain();
      tone.frequency.value = 800;
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(0.3, start + 0.005);
      gain.gain.setValueAtTime(0.3, start + 0.145);
      gain.gain.linearRampToValueAtTime(0, start + 0.15);
      tone.connect(gain).connect(audio.destination);
      tone.start(start);
      tone.stop(start + 0.15);
      box.dataset.audibleBells = String(Number(box.dataset.audibleBells || 0) + 1);
    },
  },

  glyph_web_open__deps: ['$GlyphWeb'],
  glyph_web_open: function(palette) {
    var canvas = document.getElementById('screen');
    GlyphWeb.canvas = canvas;
    // A desynchronized canvas reaches the screen without a pass through the page's
    // compositing: a drag's main-thread time drops from 2.5 to 1.4 times a blank page's.
    GlyphWeb.context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    GlyphWeb.image = GlyphWeb.context.createImageData(640, 480);
    GlyphWeb.context.fillStyle = '#000';
    GlyphWeb.context.fillRect(0, 0, 640, 480);
    GlyphWeb.palette = [];
    for (var i = 0; i < 16; ++i) {
      var rgb = HEAPU32[(palette >> 2) + i];
      GlyphWeb.palette.push([(rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255]);
    }
    GlyphWeb.attach(canvas);
    // True while the program sleeps with nothing to wake it: all it was given has
    // been handled and drawn. Tests wait on it instead of on a clock.
    Module['glyphIdle'] = function() {
      return !!GlyphWeb.waiter && !GlyphWeb.wakePending && GlyphWeb.events.length === 0 &&
             !GlyphWeb.heldPress;
    };
    canvas.focus();
  },

  glyph_web_close__deps: ['$GlyphWeb'],
  glyph_web_close: function() {
    GlyphWeb.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
    GlyphWeb.listeners = [];
    GlyphWeb.events = [];
  },

  glyph_web_next_event__deps: ['$GlyphWeb'],
  glyph_web_next_event: function(fields, beforeTouchMove) {
    var event = GlyphWeb.events[0];
    if (!event || (beforeTouchMove && event[0] === 4)) return 0;
    GlyphWeb.events.shift();
    for (var i = 0; i < 3; ++i) HEAP32[(fields >> 2) + i] = event[i];
    return event[0];
  },

  glyph_web_wait__deps: ['$GlyphWeb'],
  glyph_web_wait: function(timeout_ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = 0;
      function done() {
        if (timer) clearTimeout(timer);
        GlyphWeb.waiter = null;
        wakeUp();
      }
      GlyphWeb.waiter = done;
      if (GlyphWeb.events.length) {
        GlyphWeb.wake();
      } else if (timeout_ms >= 0) {
        timer = setTimeout(done, timeout_ms);
      }
    });
  },

  glyph_web_wake__deps: ['$GlyphWeb'],
  glyph_web_wake: function() { GlyphWeb.wake(); },

  glyph_web_present__deps: ['$GlyphWeb'],
  glyph_web_present: function(indices, left, top, width, height) {
    var data = GlyphWeb.image.data;
    var palette = GlyphWeb.palette;
    for (var y = top; y < top + height; ++y) {
      var from = indices + y * 640 + left;
      var to = (y * 640 + left) * 4;
      for (var x = 0; x < width; ++x) {
        var colour = palette[HEAPU8[from + x] & 15];
        data[to] = colour[0];
        data[to + 1] = colour[1];
        data[to + 2] = colour[2];
        data[to + 3] = 255;
        to += 4;
      }
    }
    GlyphWeb.context.putImageData(GlyphWeb.image, 0, 0, left, top, width, height);
    if (!GlyphWeb.firstFrame_ms) {
      GlyphWeb.firstFrame_ms = performance.now();
      document.dispatchEvent(new CustomEvent('glyphmonger-first-frame'));
    }
    GlyphWeb.canvas.dataset.frames = String(Number(GlyphWeb.canvas.dataset.frames || 0) + 1);
    if (Module['onFrame']) Module['onFrame']();
  },

  glyph_web_bell__deps: ['$GlyphWeb'],
  glyph_web_bell: function() { GlyphWeb.bell(); },

  // The browser's clipboard is reached only through promises: a copy is handed over
  // and done after the call, a paste sleeps (Asyncify) until the text comes.
  glyph_web_copy__deps: ['$GlyphWeb'],
  glyph_web_copy: function(text, length) {
    var value = UTF8ToString(text, length);
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(value).catch(function() { GlyphWeb.bell(); });
    return 1;
  },

  glyph_web_paste__deps: ['$stringToNewUTF8'],
  glyph_web_paste: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (!navigator.clipboard || !navigator.clipboard.readText) {
        wakeUp(0);
        return;
      }
      navigator.clipboard.readText().then(function(text) {
        wakeUp(stringToNewUTF8(text));
      }, function() { wakeUp(0); });
    });
  },

  glyph_web_write: function(stream, text, length) {
    var message = UTF8ToString(text, length);
    if (Module['onProgramText']) Module['onProgramText'](stream, message);
  },

  glyph_web_set_title: function(title, length) {
    document.title = UTF8ToString(title, length);
  },

  // What the program shows the page, handed over once it exists, so that the page can
  // keep an unsaved image while the program sleeps (when the page is hidden) and read
  // the screen's words and keyboard painting's place for its live region.
  glyph_web_set_session__deps: ['malloc'],
  glyph_web_set_session: function(view) {
    Module['keepUnsaved'] = function() {
      return Module['_glyph_web_keep_unsaved'](view);
    };
    // 29 rows of 80 characters, each up to three bytes of UTF-8, and their line ends.
    var size = 29 * 241 + 1;
    var buffer = _malloc(size);
    function read(name) {
      return function() {
        Module[name](view, buffer, size);
        return UTF8ToString(buffer);
      };
    }
    Module['screenText'] = read('_glyph_web_screen_text');
    Module['keyboardCell'] = read('_glyph_web_keyboard_cell');
  },

  // The rename that finishes a save waits until the page has stored the file in the
  // browser (its storeRename), so that a refused store fails the save itself, with the
  // old file kept. A rename made while the program already sleeps (keeping an unsaved
  // image for a hidden page) cannot wait again: it is done at once and stored after.
  // The storage renames by folder descriptor (renameat); the plain rename is kept for
  // any other caller. Both go through the one wait.
  $glyphRenameAfterStore__deps: ['$FS', '$Asyncify'],
  $glyphRenameAfterStore: function(paths) {
    function rename(from, to) {
      try {
        FS.rename(from, to);
        return 0;
      } catch (e) {
        if (!(e instanceof FS.ErrnoError)) throw e;
        return -e.errno;
      }
    }
    var store = Module['storeRename'];
    if (Asyncify.state === Asyncify.State.Normal && Asyncify.currData) {
      var now = paths();
      if (store) store(now[0], now[1], false);
      return rename(now[0], now[1]);
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var both = paths();
      var stored = store ? store(both[0], both[1], true) : null;
      if (!stored) {
        wakeUp(rename(both[0], both[1]));
        return;
      }
      stored.then(function(refusal) {
        if (refusal === 'full') wakeUp(-{{{ cDefine('ENOSPC') }}});
        else if (refusal) wakeUp(-{{{ cDefine('EIO') }}});
        else wakeUp(rename(both[0], both[1]));
      });
    });
  },
  __syscall_rename__deps: ['$SYSCALLS', '$glyphRenameAfterStore'],
  __syscall_rename: function(oldPath, newPath) {
    return glyphRenameAfterStore(function() {
      return [SYSCALLS.getStr(oldPath), SYSCALLS.getStr(newPath)];
    });
  },
  __syscall_renameat__deps: ['$SYSCALLS', '$glyphRenameAfterStore'],
  __syscall_renameat: function(oldFolder, oldPath, newFolder, newPath) {
    return glyphRenameAfterStore(function() {
      return [SYSCALLS.calculateAt(oldFolder, SYSCALLS.getStr(oldPath)),
              SYSCALLS.calculateAt(newFolder, SYSCALLS.getStr(newPath))];
    });
  },

  glyph_web_ended: function(status) {
    if (Module['onProgramEnd']) Module['onProgramEnd'](status);
  },
});
