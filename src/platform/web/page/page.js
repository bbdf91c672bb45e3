// The page around the editor: the folder in IndexedDB, its file list, downloads,
// uploads, the screen's scale, and what the program says outside its screen.
'use strict';

(function() {
  var FOLDER = '/pointers';
  var FONT = '/font/default8x16.psf';
  var fontBytes = fetch('default8x16.psf').then(function(response) {
    if (!response.ok) throw new Error('the font could not be fetched: ' + response.status);
    return response.arrayBuffer();
  });

  var status = document.getElementById('status');
  var list = document.getElementById('files');
  var canvas = document.getElementById('screen');
  var box = document.getElementById('screen-box');
  var upload = document.getElementById('upload');
  var lastSaved = '';
  // Everything the program wrote outside its screen, kept together so that the line
  // saying it has ended does not hide the message before it.
  var programSaid = [];
  var justSaved = false;
  // Counts of changes to the folder and of those stored, so that leaving the page (and
  // a test) can tell when everything has reached the storage.
  var state = {changes: 0, stored: 0, syncing: false, persistent: true, ended: null,
               firstFrame_ms: 0};
  window.glyphPage = state;

  function say(text, isError) {
    status.textContent = text;
    status.classList.toggle('error', !!isError);
  }

  // A whole-number scale that fits beside the panel, or the whole screen in full
  // screen, so every DOS pixel is the same number of device pixels.
  function fitScreen() {
    var width = 640, height = 480;
    var full = document.fullscreenElement === box;
    var roomX = full ? window.screen.width : window.innerWidth - 260 - 64;
    var roomY = full ? window.screen.height : window.innerHeight - 32;
    var ratio = window.devicePixelRatio || 1;
    var scale = Math.max(1, Math.floor(Math.min(roomX * ratio / width, roomY * ratio / height)));
    canvas.style.width = (width * scale / ratio) + 'px';
    canvas.style.height = (height * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fitScreen);
  document.addEventListener('fullscreenchange', fitScreen);
  fitScreen();

  // In the order L lists them: ASCII letters folded to capitals, then the shorter
  // name first, then byte order.
  function foldCase(name) {
    return name.replace(/[a-z]/g, function(c) { return c.toUpperCase(); });
  }
  function byName(a, b) {
    var x = foldCase(a), y = foldCase(b);
    if (x !== y && x.slice(0, y.length) !== y && y.slice(0, x.length) !== x) {
      return x < y ? -1 : 1;
    }
    if (a.length !== b.length) return a.length - b.length;
    return a < b ? -1 : a > b ? 1 : 0;
  }
  function names() {
    var FS = Module.FS;
    return FS.readdir(FOLDER).filter(function(name) {
      return name[0] !== '.' && FS.isFile(FS.stat(FOLDER + '/' + name).mode);
    }).sort(byName);
  }

  function refreshList() {
    var chosen = list.value || lastSaved;
    if (lastSaved && justSaved) chosen = lastSaved;
    justSaved = false;
    list.textContent = '';
    names().forEach(function(name) {
      var option = document.createElement('option');
      option.value = option.textContent = name;
      list.appendChild(option);
    });
    if (chosen) list.value = chosen;
    if (!list.value && list.options.length) list.selectedIndex = 0;
  }

  // Every change to the folder is copied to IndexedDB once the program next waits;
  // changes made while a copy runs are copied after it.
  var syncTimer = 0;
  function changed() {
    state.changes += 1;
    if (!syncTimer && !state.syncing) syncTimer = setTimeout(sync, 0);
  }
  function sync() {
    syncTimer = 0;
    var target = state.changes;
    state.syncing = true;
    Module.FS.syncfs(false, function(error) {
      state.syncing = false;
      if (error) {
        say('The files could not be stored in this browser (' + error +
            '); download them to keep them.', true);
      } else {
        state.stored = target;
      }
      refreshList();
      if (state.changes !== state.stored && !syncTimer) syncTimer = setTimeout(sync, 0);
    });
  }

  // The program names files relative to its directory ("./NAME"); the folder's files
  // are told by their absolute, normalised path.
  function absolute(path) {
    if (typeof path !== 'string') return '';
    var parts = [];
    (path[0] === '/' ? path : Module.FS.cwd() + '/' + path).split('/').forEach(function(part) {
      if (part === '..') parts.pop();
      else if (part && part !== '.') parts.push(part);
    });
    return '/' + parts.join('/');
  }
  function inFolder(path) {
    path = absolute(path);
    return path.indexOf(FOLDER + '/') === 0 && path.lastIndexOf('/') === FOLDER.length;
  }
  function baseName(path) { return absolute(path).slice(FOLDER.length + 1); }

  // The editor saves to a temporary file and renames it over the name (or, where it
  // may not, writes the file in place); both end in one of these calls.
  function watchFolder(FS) {
    var rename = FS.rename, close = FS.close, unlink = FS.unlink;
    FS.rename = function(from, to) {
      var result = rename.apply(this, arguments);
      if (inFolder(to) || inFolder(from)) {
        if (inFolder(to) && baseName(to)[0] !== '.') {
          lastSaved = baseName(to);
          justSaved = true;
        }
        changed();
      }
      return result;
    };
    FS.close = function(stream) {
      var path = stream && stream.path;
      var wrote = stream && (stream.flags & 3) !== 0;
      var result = close.apply(this, arguments);
      if (wrote && inFolder(path)) {
        if (baseName(path)[0] !== '.') {
          lastSaved = baseName(path);
          justSaved = true;
        }
        changed();
      }
      return result;
    };
    FS.unlink = function(path) {
      var result = unlink.apply(this, arguments);
      if (inFolder(path)) changed();
      return result;
    };
  }

  function download(name) {
    var bytes = Module.FS.readFile(FOLDER + '/' + name);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  }

  // Uploads go in as the editor saves: a temporary name, then a rename, so a file of
  // the folder is never half written; a name already there is replaced only when the
  // user says so.
  function addFiles(files) {
    var FS = Module.FS;
    var added = [];
    var refused = [];
    var reads = Array.prototype.map.call(files, function(file) {
      return file.arrayBuffer().then(function(buffer) {
        var name = file.name;
        if (!name || name[0] === '.' || name.indexOf('/') >= 0) {
          refused.push(name + ' (not a name the editor can list)');
          return;
        }
        var path = FOLDER + '/' + name;
        if (FS.analyzePath(path).exists &&
            !window.confirm(name + ' is already in the folder. Replace it?')) {
          refused.push(name + ' (kept the one in the folder)');
          return;
        }
        var temporary = FOLDER + '/.' + name + '.upload';
        FS.writeFile(temporary, new Uint8Array(buffer));
        FS.rename(temporary, path);
        added.push(name);
      }).catch(function(error) { refused.push(file.name + ' (' + error.message + ')'); });
    });
    Promise.all(reads).then(function() {
      var text = added.length ? 'Added ' + added.join(', ') + '.' : '';
      if (refused.length) text += (text ? '\n' : '') + 'Not added: ' + refused.join(', ') + '.';
      say(text, refused.length > 0);
      refreshList();
      canvas.focus();
    });
  }

  document.getElementById('download').addEventListener('click', function() {
    if (list.value) download(list.value);
    else say('The folder is empty: save a pointer with S first.', false);
    canvas.focus();
  });
  document.getElementById('add').addEventListener('click', function() { upload.click(); });
  upload.addEventListener('change', function() {
    addFiles(upload.files);
    upload.value = '';
  });
  document.addEventListener('dragover', function(event) {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', function() {
    document.body.classList.remove('dragging');
  });
  document.addEventListener('drop', function(event) {
    event.preventDefault();
    document.body.classList.remove('dragging');
    if (event.dataTransfer && event.dataTransfer.files.length) addFiles(event.dataTransfer.files);
  });
  // A save is stored a moment after it is written; leaving the page in that moment
  // would lose it, so the browser asks first.
  window.addEventListener('beforeunload', function(event) {
    if (state.changes !== state.stored) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
  document.addEventListener('glyphmonger-first-frame', function() {
    state.firstFrame_ms = performance.now();
  });

  window.Module = {
    preRun: [function() {
      var FS = Module.FS;
      Module.addRunDependency('glyph-font');
      fontBytes.then(function(buffer) {
        FS.mkdir('/font');
        FS.writeFile(FONT, new Uint8Array(buffer));
      }).catch(function(error) {
        say('Glyphmonger cannot start: ' + error.message, true);
      }).then(function() { Module.removeRunDependency('glyph-font'); });

      FS.mkdir(FOLDER);
      FS.mount(FS.filesystems.IDBFS, {}, FOLDER);
      Module.addRunDependency('glyph-folder');
      FS.syncfs(true, function(error) {
        if (error) {
          state.persistent = false;
          say('This browser keeps no files for the page (' + error +
              '); download what you save.', true);
        } else {
          say('Ready.', false);
        }
        watchFolder(FS);
        refreshList();
        Module.removeRunDependency('glyph-folder');
      });
    }],
    onProgramText: function(stream, text) {
      if (!text.trim()) return;
      programSaid.push(text.trim());
      say(programSaid.join('\n'), stream === 2 || status.classList.contains('error'));
    },
    onProgramEnd: function(exitStatus) {
      state.ended = exitStatus;
      programSaid.push('Glyphmonger has ended. Reload the page to start it again.');
      say(programSaid.join('\n'), exitStatus !== 0 || status.classList.contains('error'));
    },
    onAbort: function(what) {
      say('Glyphmonger stopped because of an internal error (' + what + '). ' +
          'Files saved before it are in the list.', true);
    },
    print: function(text) { console.log(text); },
    printErr: function(text) { console.error(text); },
  };
})();
