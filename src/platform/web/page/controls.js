// The screen's place and size on the page, and the ways to give it keys without a
// keyboard: the buttons that stand for keys, and the field for a device's own keyboard.
'use strict';

(function() {
  var canvas = document.getElementById('screen');
  var box = document.getElementById('screen-box');

  // The screen's size is counted in device pixels per screen pixel. With a mouse it is
  // the largest whole number that fits, so every pixel is the same size; on a touch
  // screen, the largest size that fits, a whole number only where that costs little,
  // so a phone's screen fills its width. Where even one device pixel per screen pixel
  // does not fit, the screen is made smaller rather than scrolled. The panel goes
  // beside the screen where the screen is as large there as below (on a touch screen
  // held sideways, unless it is a third smaller there, so its keys stay in sight); in
  // full screen the screen fills the full-screen box.
  var layout = document.getElementById('layout');
  var PANEL_WIDTH = 260, GAP = 16, PADDING = 16, PADDING_BELOW = 4, FRAME = 3;
  var touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  function scaleFor(roomX, roomY, ratio) {
    var most = Math.max(0, Math.min(roomX * ratio / 640, roomY * ratio / 480));
    var whole = Math.floor(most);
    if (whole < 1) return most;
    if (!touchScreen) return whole;
    // On a touch screen a whole number is kept where it costs under a tenth of the
    // size and the screen still takes 95 % of the page's width.
    var wide = 640 * whole / ratio >= 0.95 * document.documentElement.clientWidth;
    return whole >= 0.9 * most && (wide || 480 * whole >= 0.9 * roomY * ratio) ? whole : most;
  }
  // The size the screen is given, in device pixels, and the size it got.
  var wanted = {width: 640, height: 480};
  function place(width, height, ratio) {
    wanted = {width: width, height: height, ratio: ratio, corrected: false};
    canvas.style.width = (width / ratio) + 'px';
    canvas.style.height = (height / ratio) + 'px';
    var rect = canvas.getBoundingClientRect();
    var dx = Math.round(rect.left * ratio) / ratio - rect.left;
    var dy = Math.round(rect.top * ratio) / ratio - rect.top;
    if (dx || dy) canvas.style.transform = 'translate(' + dx + 'px, ' + dy + 'px)';
  }
  function fitScreen() {
    var ratio = window.devicePixelRatio || 1;
    var scale;
    canvas.style.transform = '';
    if (document.fullscreenElement === box) {
      scale = scaleFor(box.clientWidth, box.clientHeight, ratio);
    } else {
      var width = document.documentElement.clientWidth, height = window.innerHeight;
      var beside = scaleFor(width - 2 * PADDING - GAP - PANEL_WIDTH - 2 * FRAME,
                            height - 2 * PADDING - 2 * FRAME, ratio);
      var below = scaleFor(width - 2 * PADDING_BELOW - 2 * FRAME,
                           height - 2 * PADDING_BELOW - 2 * FRAME, ratio);
      var sideways = touchScreen && width > height;
      var useBelow = sideways ? below > 1.5 * beside : below > beside;
      layout.classList.toggle('below', useBelow);
      scale = useBelow ? below : beside;
      box.style.alignSelf = useBelow ? 'center' : '';
    }
    scale = Math.max(scale, 0.25);
    place(Math.floor(640 * scale), Math.floor(480 * scale), ratio);
  }
  // The CSS size is kept to 1/64 px, so at a ratio such as 3 or 1.5 the box may come
  // out a device pixel short of what was asked, and a column of pixels twice as wide as
  // its neighbours; the box's size in device pixels says so, and the CSS size is put
  // right by the difference.
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(function(entries) {
      var got = entries[0].devicePixelContentBoxSize && entries[0].devicePixelContentBoxSize[0];
      if (!got || !wanted.ratio) return;
      var dx = wanted.width - got.inlineSize, dy = wanted.height - got.blockSize;
      // A report of a size from before the last fit, or one already put right, is let be.
      if ((!dx && !dy) || wanted.corrected || Math.abs(dx) > 2 || Math.abs(dy) > 2) return;
      wanted.corrected = true;
      canvas.style.width = ((wanted.width + dx) / wanted.ratio) + 'px';
      canvas.style.height = ((wanted.height + dy) / wanted.ratio) + 'px';
    }).observe(canvas, {box: 'device-pixel-content-box'});
  }
  window.addEventListener('resize', fitScreen);
  document.addEventListener('fullscreenchange', fitScreen);
  fitScreen();
  // Everything is in place: the page shows, with nothing left to move.
  document.documentElement.classList.remove('sizing');

  // The buttons beside (or below) the screen stand for keys, for a screen without a
  // keyboard; each sends its key to the screen as the keyboard would.
  function sendKey(key, ctrl) {
    var code = key.length === 1 ? (/[a-z]/i.test(key) ? 'Key' + key.toUpperCase() : '') : key;
    ['keydown', 'keyup'].forEach(function(type) {
      canvas.dispatchEvent(new KeyboardEvent(type, {key: key, code: code, ctrlKey: !!ctrl,
                                                    bubbles: true, cancelable: true}));
    });
  }
  // A button clicked or tapped gives the keys back to the screen; one pressed from the
  // keyboard keeps the focus, so Tab goes on from it.
  function backToScreen(event) {
    if (event.detail > 0) canvas.focus();
  }
  Array.prototype.forEach.call(document.querySelectorAll('#panel [data-key]'), function(button) {
    button.addEventListener('click', function(event) {
      sendKey(button.dataset.key, button.hasAttribute('data-ctrl'));
      backToScreen(event);
    });
  });
  document.getElementById('full-screen').addEventListener('click', function(event) {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(function() {});
    backToScreen(event);
  });
  // The field takes the device's own keyboard (a phone's shows for it) and shows what
  // the name entry holds. What is typed or deleted in it goes to the screen as keys
  // (each new character, a Backspace for each one taken away); Enter and Esc go as
  // keys. Once the program has taken the keys, the field shows what the screen shows
  // (page.js reads it), so a digit that chose the format is not left in it.
  var typing = document.getElementById('typing');
  var sent = '';
  function flushTyping() {
    var now = typing.value;
    var same = 0;
    while (same < sent.length && same < now.length && sent[same] === now[same]) ++same;
    for (var i = same; i < sent.length; ++i) sendKey('Backspace', false);
    Array.from(now.slice(same)).forEach(function(character) { sendKey(character, false); });
    sent = now;
  }
  var composing = false;
  typing.addEventListener('compositionstart', function() { composing = true; });
  typing.addEventListener('compositionend', function() {
    composing = false;
    flushTyping();
  });
  typing.addEventListener('input', function(event) {
    if (!event.isComposing && !composing) flushTyping();
  });
  typing.addEventListener('keydown', function(event) {
    if (event.key === 'Enter' || event.key === 'Escape' ||
        (event.key === 'Backspace' && !typing.value)) {
      event.preventDefault();
      flushTyping();
      sendKey(event.key, false);
    }
  });

  // While a name is entered the screen's entry row and the field stay in sight, above
  // a soft keyboard: the page shrinks for it (the viewport's interactive-widget), and
  // the visual viewport says what is left where a browser only overlays it.
  var entryRow = 0;  // the screen's text row of the name being entered, 0 for none
  function keepEntryInView() {
    if (!entryRow || document.activeElement !== typing) return;
    var rect = canvas.getBoundingClientRect();
    var cell = rect.height / 30;
    var field = typing.getBoundingClientRect();
    var top = Math.min(rect.top + (entryRow - 1) * cell, field.top);
    var bottom = Math.max(rect.top + entryRow * cell, field.bottom);
    var view = window.visualViewport;
    var viewTop = view ? view.offsetTop : 0;
    var viewBottom = viewTop + (view ? view.height : window.innerHeight);
    var by = top < viewTop ? top - viewTop - 4 : bottom > viewBottom ? bottom - viewBottom + 4 : 0;
    if (by) window.scrollBy(0, by);
  }
  typing.addEventListener('focus', keepEntryInView);
  window.addEventListener('resize', keepEntryInView);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', keepEntryInView);

  window.GlyphControls = {
    // What the screen shows of a name being entered: the row it is on (0 for none) and
    // its text; read only once the program has taken every key it was given.
    entryShown: function(row, text) {
      var opened = row && !entryRow;
      entryRow = row;
      if (!composing && typing.value !== text) typing.value = text;
      if (!composing) sent = typing.value;
      if (opened) keepEntryInView();
    },
  };
})();
