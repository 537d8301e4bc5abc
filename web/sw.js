// The offline start: every file the game needs is kept in a cache named by this build's version, so a
// second visit starts at once and without a network. pack.py writes VERSION and PRECACHE below.
"use strict";

const VERSION = "dev";
const PRECACHE = [];
const CACHE = "zelvorin-" + VERSION;
// index.html asks the network first (so a new build is seen) but gives up on a slow one after this long
const NETWORK_WAIT_MS = 3000;

function Url(path) {
  return new URL(path, self.registration.scope).href;
}

// The page has usually put what it downloaded into this cache already: fetch only what is missing.
self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(PRECACHE.map(function (path) {
      const url = Url(path);
      return cache.match(url).then(function (hit) {
        if (hit) return undefined;
        return fetch(url, { cache: "no-cache", credentials: "same-origin" }).then(function (response) {
          if (!response.ok) throw new Error(url + ": HTTP " + response.status);
          return cache.put(url, response);
        });
      });
    }));
  }));
});

// Caches of older builds go once this one is in charge.
self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf("zelvorin-") === 0 && n !== CACHE;
    }).map(function (n) {
      return caches.delete(n);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

function IsShell(url) {
  const scope = self.registration.scope;
  return url.href === scope || url.href.split("?")[0] === Url("index.html") || url.href.split("?")[0] === scope;
}

function NetworkFirst(request, key, cacheTo) {
  return caches.open(CACHE).then(function (cache) {
    const fromCache = function () {
      return cache.match(key, { ignoreSearch: true }).then(function (hit) {
        return hit || Response.error();
      });
    };
    return new Promise(function (resolve) {
      let settled = false;
      const timer = setTimeout(function () {
        cache.match(key, { ignoreSearch: true }).then(function (hit) {
          if (hit && !settled) {
            settled = true;
            resolve(hit);
          }
        });
      }, NETWORK_WAIT_MS);
      fetch(request).then(function (response) {
        if (response.ok && cacheTo) cache.put(cacheTo, response.clone());
        if (!settled) {
          settled = true;
          clearTimeout(timer);
          resolve(response);
        }
      }, function () {
        clearTimeout(timer);
        if (!settled) {
          settled = true;
          resolve(fromCache());
        }
      });
    });
  });
}

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // the page shell and packs.json: the network's if it answers, else the cached one
  if (request.mode === "navigate" || IsShell(url)) {
    event.respondWith(NetworkFirst(request, Url("index.html"), Url("index.html")));
    return;
  }
  if (url.href === Url("packs.json")) {
    event.respondWith(NetworkFirst(request, Url("packs.json"), Url("packs.json")));
    return;
  }
  // everything else is named by its content: the cache's copy is the right one. The launch pictures are
  // not fetched ahead (a player needs the one of her language): one is kept once the page has asked for it.
  const keep = url.pathname.indexOf("/launch/") >= 0;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request).then(function (hit) {
      if (hit) return hit;
      return fetch(request).then(function (response) {
        if (keep && response.ok) cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
