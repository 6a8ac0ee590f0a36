// Keeps the game in the browser's cache from the first visit, so it starts without a
// network. The cache's name carries the build: a new build fills a new cache and the
// old one goes once the new one is complete.
const cacheName = 'vrindla-@VERSION@-@BUILD@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('vrindla-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first: the game's files change only with a new build, and a new build has a new cache.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => {
      if (hit) return hit;
      if (event.request.mode === 'navigate') return cache.match('./').then((page) => page || fetch(event.request));
      return fetch(event.request);
    })));
});
