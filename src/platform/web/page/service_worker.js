// The page's service worker: this build's files, cached at the first visit, so that
// the editor starts again with no network. Each build is a cache of its own, named by
// the build's contents; a new build replaces the old cache once it has all its files.
//
// A plain static host sends no "check back" and dates its files by their copy, so the
// browser's HTTP cache may hand back any file of an earlier build: every file is
// fetched past that cache, and the set is taken only when each file is the one this
// build made (its SHA-256 below). A host caught half way through an upload fails the
// install, the old build goes on, and the next start tries again.
'use strict';

var BUILD = '@GLYPH_SITE_VERSION@';
var CACHE = 'glyphmonger-' + BUILD;
// Each file's name and SHA-256, as the build wrote them.
var FILES = {
@GLYPH_SITE_FILES@};

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), function(byte) {
    return (byte < 16 ? '0' : '') + byte.toString(16);
  }).join('');
}

// A file as the host has it now, refused unless it is this build's.
function fetchChecked(name) {
  return fetch(name, {cache: 'reload'}).then(function(response) {
    if (!response.ok) throw new Error(name + ': ' + response.status);
    return response.clone().arrayBuffer().then(function(bytes) {
      return crypto.subtle.digest('SHA-256', bytes);
    }).then(function(digest) {
      if (hex(digest) !== FILES[name]) {
        throw new Error(name + ' on the host is not of build ' + BUILD);
      }
      return response;
    });
  });
}

self.addEventListener('install', function(event) {
  var names = Object.keys(FILES);
  event.waitUntil(Promise.all(names.map(fetchChecked)).then(function(responses) {
    return caches.open(CACHE).then(function(cache) {
      return Promise.all(responses.map(function(response, i) {
        return cache.put(names[i], response);
      }));
    });
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('glyphmonger-') === 0 && name !== CACHE;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

// The site's own files come from the cache; anything else (or a file the cache lacks)
// from the network. The folder's address stands for its index.html. The build's name
// in a file's address (index.html asks for "page.js?v=BUILD") keeps a plain host's
// HTTP cache from mixing builds where there is no service worker yet.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var key = url.pathname.slice(-1) === '/' ? url.pathname + 'index.html' : url.pathname;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(key, {ignoreSearch: true});
  }).then(function(hit) { return hit || fetch(request); }));
});
