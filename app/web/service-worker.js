// Keeps the page's files, all of one build, in one cache named by their digests, so that the
// page starts with no network at all. The build writes `version` and `files` above this, in
// strict mode.
// A new build's worker fills a cache of its own, whole, before it may take over; it takes
// over once no page of the old build is open (the browser's own order), and then drops every
// other build's cache. So a page is always served the files of one build only.
const cachePrefix = 'starodavki-';
const cacheName = cachePrefix + version;
const scope = self.registration.scope;
const addresses = new Set(files.map((file) => new URL(file, scope).href));
// NAME.DIGEST.EXT: the same name is the same content, a copy in the browser's cache will do.
const digested = /\.[0-9a-f]{16}\.[a-z]+$/;

// The page of this build names this build's files: a page fetched after the host was updated
// would name another's, and such a cache is never completed.
async function checkPage(cache) {
  const page = await (await cache.match(new URL('starodavki.html', scope).href)).text();
  for (const file of files.filter((name) => digested.test(name))) {
    if (!page.includes(`"${file}"`))
      throw new Error(`the page is of another build than ${file}`);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.addAll(files.map((file) => new Request(file, { cache: digested.test(file) ? 'default' : 'no-cache' })));
    await checkPage(cache);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName)
        await caches.delete(name);
    }
  })());
});

// The address a request is kept under: the page's folder is the page.
function kept(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.href === scope)
    return new URL('starodavki.html', scope).href;
  return addresses.has(url.href) ? url.href : null;
}

self.addEventListener('fetch', (event) => {
  const address = event.request.method === 'GET' ? kept(event.request) : null;
  if (!address)
    return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(address, { ignoreVary: true })) || fetch(event.request);
  })());
});
