// The editor's folder as the browser keeps it: one IndexedDB record per file, so that a
// tab's save never touches the other files and two tabs never undo each other's work.
'use strict';

var GlyphStore = (function() {
  var DATABASE = 'glyphmonger';
  var FILES = 'files';
  // The folder of earlier versions of the page, stored whole by emscripten's IDBFS
  // under the mount point's name; its files are copied over once.
  var OLD_DATABASE = '/pointers';
  var OLD_FILES = 'FILE_DATA';

  function requestDone(request) {
    return new Promise(function(resolve, reject) {
      request.onsuccess = function() { resolve(request.result); };
      request.onerror = function() { reject(request.error); };
    });
  }

  function transactionDone(transaction) {
    return new Promise(function(resolve, reject) {
      transaction.oncomplete = function() { resolve(); };
      transaction.onabort = transaction.onerror = function() {
        reject(transaction.error || new Error('the store was refused'));
      };
    });
  }

  // A name on disk is kept as it is; only the record's name matters to the folder.
  function Store(db) { this.db = db; }

  Store.prototype.all = function() {
    var transaction = this.db.transaction(FILES, 'readonly');
    return requestDone(transaction.objectStore(FILES).getAll());
  };

  Store.prototype.get = function(name) {
    var transaction = this.db.transaction(FILES, 'readonly');
    return requestDone(transaction.objectStore(FILES).get(name));
  };

  // Resolves once the record is on disk: a transaction's completion, not its request's
  // success, is what says the browser has kept it.
  Store.prototype.put = function(record) {
    var transaction;
    try {
      transaction = this.db.transaction(FILES, 'readwrite', {durability: 'strict'});
      transaction.objectStore(FILES).put(record, record.name);
    } catch (error) {
      return Promise.reject(error);
    }
    return transactionDone(transaction);
  };

  Store.prototype.remove = function(name) {
    var transaction;
    try {
      transaction = this.db.transaction(FILES, 'readwrite');
      transaction.objectStore(FILES).delete(name);
    } catch (error) {
      return Promise.reject(error);
    }
    return transactionDone(transaction);
  };

  // The earlier page's files, as records, when its database exists; nothing else is
  // opened, so that no empty old database is made.
  function oldFiles() {
    if (!indexedDB.databases) return Promise.resolve([]);
    return indexedDB.databases().then(function(list) {
      if (!list.some(function(entry) { return entry.name === OLD_DATABASE; })) return [];
      return requestDone(indexedDB.open(OLD_DATABASE)).then(function(db) {
        if (!db.objectStoreNames.contains(OLD_FILES)) {
          db.close();
          return [];
        }
        var store = db.transaction(OLD_FILES, 'readonly').objectStore(OLD_FILES);
        return Promise.all([requestDone(store.getAllKeys()), requestDone(store.getAll())])
            .then(function(got) {
              db.close();
              var records = [];
              got[0].forEach(function(key, i) {
                var entry = got[1][i];
                var name = String(key).slice(OLD_DATABASE.length + 1);
                if (entry && entry.contents && name && name.indexOf('/') < 0) {
                  records.push({name: name, bytes: new Uint8Array(entry.contents),
                                saved: entry.timestamp ? +entry.timestamp : 0, tab: ''});
                }
              });
              return records;
            });
      });
    }).catch(function() { return []; });
  }

  // Copies the earlier page's files into the new store once, never over a newer file.
  function migrate(store) {
    return oldFiles().then(function(records) {
      if (!records.length) return store;
      return store.all().then(function(present) {
        var have = {};
        present.forEach(function(record) { have[record.name] = true; });
        return Promise.all(records.filter(function(record) { return !have[record.name]; })
                                  .map(function(record) { return store.put(record); }));
      }).then(function() { return store; }, function() { return store; });
    });
  }

  // {store, records} with every file kept, or {reason}: a plain reason why the browser
  // keeps no files. A database that has not answered after timeout_ms counts as none,
  // so the editor never waits on it longer.
  function open(timeout_ms) {
    return new Promise(function(resolve) {
      var settled = false;
      function finish(value) {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        resolve(value);
      }
      var timer = setTimeout(function() {
        finish({reason: 'the browser\'s storage did not answer'});
      }, timeout_ms);
      var request;
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) {
          finish({reason: 'this browser offers the page no storage'});
          return;
        }
        request = indexedDB.open(DATABASE, 1);
      } catch (error) {
        finish({reason: 'the browser refuses the page its storage'});
        return;
      }
      request.onupgradeneeded = function() {
        request.result.createObjectStore(FILES);
      };
      request.onsuccess = function() {
        var db = request.result;
        if (settled) {
          db.close();
          return;
        }
        // Another tab's newer page may need the database to itself.
        db.onversionchange = function() { db.close(); };
        migrate(new Store(db)).then(function(store) {
          return store.all().then(function(records) {
            finish({store: store, records: records});
          });
        }).catch(function() {
          finish({reason: 'the browser could not read the page\'s storage'});
        });
      };
      request.onerror = function(event) {
        if (event && event.preventDefault) event.preventDefault();
        finish({reason: 'the browser refuses the page its storage'});
      };
    });
  }

  // Whether a failure to store means the storage is full.
  function isFull(error) {
    return !!error && (error.name === 'QuotaExceededError' ||
                       (error.inner && error.inner.name === 'QuotaExceededError'));
  }

  return {open: open, isFull: isFull};
})();
