// The page's service worker: this build's files, cached at the first visit, so that
// the editor starts again with no network. Each build is a cache of its own, named by
// the build's contents; a new build replaces the old cache once it has all its files.
'use strict';

var CACHE = 'glyphmonger-@GLYPH_SITE_VERSION@';
var FILES = [
@GLYPH_SITE_FILES@];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(FILES);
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
// from the network. The folder's address stands for its index.html.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var key = url.pathname.slice(-1) === '/' ? url.pathname + 'index.html' : url.pathname;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(key, {ignoreSearch: true});
  }).then(function(hit) { return hit || fetch(request); }));
});
