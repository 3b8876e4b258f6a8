// The page's service worker: keeps every file of one build in one cache named after a hash of
// those files, answers from that cache first (so a second visit, and any visit offline, loads
// from it), and fetches from the network only what it does not keep. A new build is a new worker
// script (the page server never lets it be cached): it fills its own cache completely before it
// takes over, then the old caches go, so a page never mixes files of two builds. The game's data
// files (data/: level list parts, dictionaries), fetched after the first frame, are kept as they
// come; those the page fetched before this worker controlled it, the page names in a message.
const CACHE = "wordgame-@VERSION@";
const FILES = @FILES@;
const DATA = /\/data\/[a-z0-9-]+\.txt$/;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("wordgame-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page itself is asked for by its folder's address too.
  const key = request.mode === "navigate" ? "index.html" : request;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: true }).then((hit) => {
    if (hit) return hit;
    return fetch(request).then((response) => {
      if (response.ok && DATA.test(new URL(request.url).pathname)) return cache.put(request, response.clone()).then(() => response);
      return response;
    });
  })));
});

self.addEventListener("message", (event) => {
  const urls = (event.data && Array.isArray(event.data.keep) ? event.data.keep : [])
    .filter((u) => typeof u === "string" && new URL(u).origin === self.location.origin && DATA.test(new URL(u).pathname));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(urls.map((u) =>
    cache.match(u, { ignoreSearch: true }).then((hit) => hit || cache.add(new Request(u, { cache: "no-cache" })).catch(() => {}))))));
});
