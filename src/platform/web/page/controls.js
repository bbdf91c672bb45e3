// The screen's place and size on the page, and the ways to give it keys without a
// keyboard: the buttons that stand for keys, and the field for a device's own keyboard.
'use strict';

(function() {
  var canvas = document.getElementById('screen');
  var box = document.getElementById('screen-box');

  // The screen at the largest whole number of device pixels per screen pixel that
  // fits, so every pixel is the same size: beside the panel where that scale is as
  // large as with the panel below, else with the panel below; in full screen, the
  // whole display. The screen's corner is put on a device pixel, so no pixel straddles
  // two.
  var layout = document.getElementById('layout');
  var PANEL_WIDTH = 260, GAP = 16, PADDING = 16, PADDING_BELOW = 8, FRAME = 3;
  function scaleFor(roomX, roomY, ratio) {
    return Math.floor(Math.min(roomX * ratio / 640, roomY * ratio / 480));
  }
  function fitScreen() {
    var ratio = window.devicePixelRatio || 1;
    var scale;
    canvas.style.transform = '';
    if (document.fullscreenElement === box) {
      scale = scaleFor(window.screen.width, window.screen.height, ratio);
    } else {
      var width = document.documentElement.clientWidth, height = window.innerHeight;
      var beside = scaleFor(width - 2 * PADDING - GAP - PANEL_WIDTH - 2 * FRAME,
                            height - 2 * PADDING - 2 * FRAME, ratio);
      var below = scaleFor(width - 2 * PADDING_BELOW - 2 * FRAME,
                           height - 2 * PADDING_BELOW - 2 * FRAME, ratio);
      var useBelow = beside < 1 || below > beside;
      layout.classList.toggle('below', useBelow);
      scale = useBelow ? below : beside;
      box.style.alignSelf = useBelow ? 'center' : '';
    }
    scale = Math.max(1, scale);
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
    var rect = canvas.getBoundingClientRect();
    var dx = Math.round(rect.left * ratio) / ratio - rect.left;
    var dy = Math.round(rect.top * ratio) / ratio - rect.top;
    if (dx || dy) canvas.style.transform = 'translate(' + dx + 'px, ' + dy + 'px)';
  }
  window.addEventListener('resize', fitScreen);
  document.addEventListener('fullscreenchange', fitScreen);
  fitScreen();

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
  Array.prototype.forEach.call(document.querySelectorAll('#keys [data-key]'), function(button) {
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
  // The field takes the device's own keyboard (a phone's shows for it) and hands each
  // character to the screen; Enter, Backspace and Esc go as keys.
  var typing = document.getElementById('typing');
  function flushTyping() {
    Array.from(typing.value).forEach(function(character) { sendKey(character, false); });
    typing.value = '';
  }
  typing.addEventListener('input', function(event) {
    if (!event.isComposing) flushTyping();
  });
  typing.addEventListener('compositionend', flushTyping);
  typing.addEventListener('keydown', function(event) {
    if (event.key === 'Enter' || event.key === 'Escape' ||
        (event.key === 'Backspace' && !typing.value)) {
      event.preventDefault();
      flushTyping();
      sendKey(event.key, false);
    }
  });

})();
