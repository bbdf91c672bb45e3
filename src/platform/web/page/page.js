// The page around the editor: the folder and its storage, the file list, downloads,
// uploads, and what the program says outside its screen (controls.js places the
// screen and gives it keys).
'use strict';

(function() {
  var FOLDER = '/pointers';
  var FONT = '/font/default8x16.psf';
  // Every file of the site is asked for by its build's name, so that an HTTP cache
  // never hands this page a file of another build.
  var BUILD = document.documentElement.dataset.build || '';
  function ofThisBuild(name) { return BUILD ? name + '?v=' + BUILD : name; }
  var fontBytes = fetch(ofThisBuild('default8x16.psf')).then(function(response) {
    if (!response.ok) throw new Error('the font could not be fetched: ' + response.status);
    return response.arrayBuffer();
  });

  var status = document.getElementById('status');
  var list = document.getElementById('files');
  var canvas = document.getElementById('screen');
  var upload = document.getElementById('upload');
  var lastSaved = '';
  // Everything the program wrote outside its screen, kept together so that the line
  // saying it has ended does not hide the message before it.
  var programSaid = [];
  var justSaved = false;
  // What is still being stored, whether files outlive the page, whether the program
  // has ended: leaving the page (and a test) reads them.
  var state = {pending: 0, persistent: false, ended: null, firstFrame_ms: 0,
               readPending: false};
  window.glyphPage = state;
  // The editor's module, filled in below; the library reads its hooks.
  var Module = window.Module = {
    locateFile: function(name, prefix) { return prefix + ofThisBuild(name); },
  };
  // The storage is opened at once, beside the download of the program; the program
  // starts when it has answered, or after three seconds without it.
  var folderOpened = GlyphStore.open(3000);
  // The largest file L reads (its "File too large" limit).
  var LOAD_LIMIT_BYTES = 16 * 1024 * 1024;

  function say(text, isError) {
    status.textContent = text;
    status.classList.toggle('error', !!isError);
  }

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

  var BYTES = new Intl.NumberFormat('en');
  function sizeText(size) {
    return size === 1 ? '1 byte' : size < 10240 ? BYTES.format(size) + ' bytes' :
        size < 10485760 ? BYTES.format(Math.round(size / 1024)) + ' KB' :
        BYTES.format(Math.round(size / 1048576)) + ' MB';
  }
  function refreshList() {
    var chosen = list.value || lastSaved;
    if (lastSaved && justSaved) chosen = lastSaved;
    justSaved = false;
    list.textContent = '';
    names().forEach(function(name) {
      var option = document.createElement('option');
      option.value = name;
      var size = Module.FS.stat(FOLDER + '/' + name).size;
      option.textContent = name + ' \u2014 ' + sizeText(size);
      list.appendChild(option);
    });
    if (chosen) list.value = chosen;
    if (!list.value && list.options.length) list.selectedIndex = 0;
  }

  // The folder lives in memory, and each file that is saved into it is also put into
  // the browser's storage as a record of its own (storage.js). Every record carries the
  // time of its save and the tab that made it; a tab takes another's record when it is
  // newer than the file it holds, so the last save of a name wins in every tab.
  var store = null;
  var tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var known = {};  // name: {saved, tab} of the version this tab holds
  var lastStamp = 0;
  var quiet = 0;   // above 0 while the page itself writes a file that is not a save
  var channel = typeof BroadcastChannel === 'function' ?
      new BroadcastChannel('glyphmonger-folder') : null;
  // Reading what other tabs saved; a key waits for it (see wakeGate), so L lists it.
  var settling = Promise.resolve();
  var readings = 0;

  function newer(record, than) {
    return !than || record.saved > than.saved ||
           (record.saved === than.saved && record.tab > than.tab);
  }
  function stamp() {
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    return lastStamp;
  }
  function listable(name) {
    return typeof name === 'string' && name && name[0] !== '.' && name.indexOf('/') < 0;
  }

  // Another tab's file goes in as a save does: a temporary name, then a rename.
  function takeRecord(record) {
    var FS = Module.FS;
    var temporary = FOLDER + '/.' + record.name + '.taken';
    quiet += 1;
    try {
      FS.writeFile(temporary, record.bytes);
      FS.rename(temporary, FOLDER + '/' + record.name);
    } finally {
      quiet -= 1;
    }
    known[record.name] = {saved: record.saved, tab: record.tab};
  }
  function merge(records) {
    var any = false;
    records.forEach(function(record) {
      if (record && listable(record.name) && newer(record, known[record.name])) {
        takeRecord(record);
        any = true;
      }
    });
    if (any) refreshList();
  }
  function settle(work) {
    readings += 1;
    settling = settling.then(work).catch(function() {}).then(function() { readings -= 1; });
    return settling;
  }
  function mergeAll() {
    if (store) settle(function() { return store.all().then(merge); });
  }
  if (channel) {
    channel.onmessage = function(event) {
      var name = event.data && event.data.name;
      if (store && listable(name)) {
        settle(function() {
          return store.get(name).then(function(record) {
            if (record || !event.data.deleted || !known[name]) return merge([record]);
            // Deleted in another tab: gone from this tab's folder too.
            delete known[name];
            quiet += 1;
            try { Module.FS.unlink(FOLDER + '/' + name); } catch (e) { /* already gone */ }
            finally { quiet -= 1; }
            refreshList();
          });
        });
      }
    };
  }
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'visible') mergeAll();
  });
  window.addEventListener('focus', mergeAll);
  // What the program waits for before it takes the next key or click: the reading of
  // other tabs' saves that is under way, for at most a second.
  Module.wakeGate = function() {
    if (!readings) return null;
    return Promise.race([settling, new Promise(function(r) { setTimeout(r, 1000); })]);
  };

  function sayNotKept(name, error) {
    say(name + ' was not kept: ' + (GlyphStore.isFull(error) ?
        'the browser\'s storage for this page is full.' :
        'the browser would not store it (' + (error && error.name || error) + ').') +
        ' The image is still in the editor; free some space, or download the file.', true);
  }

  // Puts one file into the storage; resolves once it is there. Other tabs hear of it.
  function storeFile(name, bytes) {
    if (!store) return Promise.resolve();
    var record = {name: name, bytes: new Uint8Array(bytes), saved: stamp(), tab: tab};
    state.pending += 1;
    return store.put(record).then(function() {
      state.pending -= 1;
      if (newer(record, known[name])) known[name] = {saved: record.saved, tab: tab};
      if (channel) channel.postMessage({name: name});
    }, function(error) {
      state.pending -= 1;
      throw error;
    });
  }

  // The program's rename of a finished save onto its name (glyph_web_library.js): the
  // file is stored first and renamed only once the browser has kept it, so a refused
  // store is the save's own error ("Disk full") and the folder keeps the old file.
  // Null when there is nothing to wait for.
  Module.storeRename = function(from, to, wait) {
    if (!store || !inFolder(to) || !listable(baseName(to))) return null;
    var name = baseName(to);
    var stored = storeFile(name, Module.FS.readFile(absolute(from)));
    var reported = stored.then(function() { return ''; }, function(error) {
      sayNotKept(name, error);
      return GlyphStore.isFull(error) ? 'full' : 'failed';
    });
    return wait ? reported : null;
  };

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

  // A save ends in a rename onto its name, or, where the editor writes a file in place,
  // in closing it; the list follows both, and the file written in place is stored then.
  function watchFolder(FS) {
    var rename = FS.rename, close = FS.close, unlink = FS.unlink;
    FS.rename = function(from, to) {
      var result = rename.apply(this, arguments);
      if (!quiet && inFolder(to) && listable(baseName(to))) {
        lastSaved = baseName(to);
        justSaved = true;
        refreshList();
      }
      return result;
    };
    FS.close = function(stream) {
      var path = stream && stream.path;
      var wrote = stream && (stream.flags & 3) !== 0;
      var result = close.apply(this, arguments);
      if (!quiet && wrote && inFolder(path) && listable(baseName(path))) {
        var name = baseName(path);
        lastSaved = name;
        justSaved = true;
        storeFile(name, FS.readFile(absolute(path))).catch(function(error) {
          sayNotKept(name, error);
        });
        refreshList();
      }
      return result;
    };
    FS.unlink = function(path) {
      var result = unlink.apply(this, arguments);
      if (!quiet && inFolder(path) && listable(baseName(path))) {
        var name = baseName(path);
        delete known[name];
        if (store) {
          store.remove(name).then(function() {
            if (channel) channel.postMessage({name: name, deleted: true});
          }, function() {});
        }
        refreshList();
      }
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

  // The web build has no PNG decoder, and L refuses a PNG picture with a bell, so the
  // reason (the build's own words for it) is said when one is added.
  var NO_PNG = 'PNG pictures cannot be read in the web version';
  function isPng(bytes) {
    var signature = [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A];
    return bytes.length >= 8 && signature.every(function(b, i) { return bytes[i] === b; });
  }

  // Uploads go in as the editor saves: a temporary name, then a rename, so a file of
  // the folder is never half written; a name already there is replaced only when the
  // user says so.
  function addFiles(files) {
    var FS = Module.FS;
    var added = [];
    var refused = [];
    var unkept = [];  // added, but in this tab only
    var unreadable = [];  // added, but L cannot read them here
    var reads = Array.prototype.map.call(files, function(file) {
      var name = file.name;
      if (!listable(name)) {
        refused.push(name + ' (not a name the editor can list)');
        return Promise.resolve();
      }
      // L would refuse it with "File too large"; it is better said now.
      if (file.size > LOAD_LIMIT_BYTES) {
        refused.push(name + ' (File too large: L loads files of up to 16 MB)');
        return Promise.resolve();
      }
      return file.arrayBuffer().then(function(buffer) {
        var path = FOLDER + '/' + name;
        if (FS.analyzePath(path).exists &&
            !window.confirm(name + ' is already in the folder. Replace it?')) {
          refused.push(name + ' (kept the one in the folder)');
          return;
        }
        var temporary = FOLDER + '/.' + name + '.upload';
        var bytes = new Uint8Array(buffer);
        quiet += 1;
        try {
          FS.writeFile(temporary, bytes);
          FS.rename(temporary, path);
        } finally {
          quiet -= 1;
        }
        added.push(name);
        if (isPng(bytes)) unreadable.push(name);
        return storeFile(name, bytes).catch(function(error) {
          unkept.push(name + (GlyphStore.isFull(error) ? ' (the browser\'s storage is full)' :
                              ' (the browser would not store it)'));
        });
      }).catch(function(error) { refused.push(name + ' (' + error.message + ')'); });
    });
    Promise.all(reads).then(function() {
      var text = added.length ? 'Added ' + added.join(', ') + '.' : '';
      if (refused.length) text += (text ? '\n' : '') + 'Not added: ' + refused.join(', ') + '.';
      if (unreadable.length) {
        var them = unreadable.length > 1 ? 'them' : 'it';
        text += '\n' + unreadable.join(', ') + ': ' + NO_PNG + '; L refuses ' + them +
                '. Download ' + them + ' to use elsewhere.';
      }
      if (unkept.length) {
        text += '\nKept in this tab only, until the page is closed: ' + unkept.join(', ') + '.';
      }
      say(text, refused.length > 0 || unkept.length > 0 || unreadable.length > 0);
      refreshList();
      canvas.focus();
    });
  }

  document.getElementById('download').addEventListener('click', function() {
    if (list.value) download(list.value);
    else say('The folder is empty: save a pointer with S first.', false);
    canvas.focus();
  });
  // Deleting frees the browser's storage ("storage full" asks for it); the file goes
  // from every tab's folder, as a save reaches them.
  document.getElementById('delete').addEventListener('click', function() {
    var name = list.value;
    if (!name) {
      say('The folder is empty.', false);
    } else if (window.confirm('Delete ' + name + ' from the folder? It cannot be undone.')) {
      try {
        Module.FS.unlink(FOLDER + '/' + name);
        say('Deleted ' + name + '.', false);
      } catch (error) {
        say(name + ' could not be deleted.', true);
      }
    }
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
  // The program's title starts with "*" while the image has changes not saved.
  function unsavedChanges() {
    return state.ended === null && document.title.charAt(0) === '*';
  }
  // Leaving the page loses a change never saved, a save still on its way to the
  // storage, and, where the browser keeps nothing, every file; so the browser asks
  // first.
  function filesOnlyHere() {
    return !store && !!Module.FS && Module.FS.analyzePath(FOLDER).exists && names().length > 0;
  }
  window.addEventListener('beforeunload', function(event) {
    if (state.pending > 0 || unsavedChanges() || filesOnlyHere()) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
  // A hidden page may be closed or discarded without another word (a phone does so),
  // so a change not saved is kept as UNSAVED.BIN, as Q keeps it.
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden' && unsavedChanges() && Module.keepUnsaved) {
      Module.keepUnsaved();
    }
  });
  // What the screen says goes to a live region too, for screen readers: the rows whose
  // words changed, top to bottom, as the screen shows them (the program reads them off
  // its pixels), read once the program has taken every key and click and drawn them.
  // Row 30, the cell under the pointer, changes with every move and is left out; in
  // keyboard painting, where the cell and the pen are, which no row says.
  var screenSaid = document.getElementById('screen-said');
  var shownRows = [];
  var shownCell = '';
  var readTimer = 0;
  var ENTRY = 'Enter a name:';
  function readScreen() {
    readTimer = 0;
    state.readPending = false;
    if (!Module.screenText || state.ended !== null) return;
    if (Module.glyphIdle && !Module.glyphIdle()) {
      readTimer = setTimeout(readScreen, 50);
      state.readPending = true;
      return;
    }
    var rows = Module.screenText().split('\n').map(function(row) {
      return row.replace(/\s+/g, ' ').trim();
    });
    var changed = rows.filter(function(text, i) { return text && text !== shownRows[i]; });
    shownRows = rows;
    var cell = Module.keyboardCell ? Module.keyboardCell() : '';
    if (cell && cell !== shownCell) changed.push(cell);
    shownCell = cell;
    if (changed.length) screenSaid.textContent = changed.join('\n');
    var entryRow = 0, entry = '';
    rows.forEach(function(text, i) {
      var at = text.indexOf(ENTRY);
      if (at >= 0 && !entryRow) {
        entryRow = i + 1;
        entry = text.slice(at + ENTRY.length).trim();
      }
    });
    if (window.GlyphControls) GlyphControls.entryShown(entryRow, entry);
  }
  Module.onFrame = function() {
    if (!readTimer) readTimer = setTimeout(readScreen, 100);
    state.readPending = true;
  };
  // Once the page is up, its service worker caches the site, so that the next visit
  // starts without a network and the page can be installed as an app.
  // A new build that takes over a page nobody has used yet (the user has not typed or
  // clicked since it started) starts at once: the start after an update is the new
  // build's, not one more of the old.
  var used = false;
  ['keydown', 'pointerdown', 'drop'].forEach(function(type) {
    document.addEventListener(type, function() { used = true; }, true);
  });
  if ('serviceWorker' in navigator && navigator.serviceWorker.controller) {
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (!used && state.pending === 0 && state.ended === null) location.reload();
    });
  }
  window.addEventListener('load', function() {
    if ('serviceWorker' in navigator) {
      // sw.js itself is always fetched anew, whatever the host says of caching.
      navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).catch(function() {});
    }
  });
  document.addEventListener('glyphmonger-first-frame', function() {
    state.firstFrame_ms = performance.now();
  });

  var hooks = {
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
      Module.addRunDependency('glyph-folder');
      folderOpened.then(function(opened) {
        if (opened.store) {
          store = opened.store;
          state.persistent = true;
          merge(opened.records);
          say('Ready.', false);
        } else {
          var notice = 'Files are kept in this tab only, until the page is closed: ' +
              opened.reason + '. Download what you want to keep.';
          say(notice, true);
          // Said again at the top of the panel, beside the screen, where it is seen.
          var shown = document.getElementById('notice');
          shown.textContent = notice;
          shown.hidden = false;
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
      // The driver's pointer is gone with the program; the system's shows again.
      canvas.classList.add('ended');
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
  Object.keys(hooks).forEach(function(key) { Module[key] = hooks[key]; });
})();
