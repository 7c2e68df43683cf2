'use strict';

// Keeps a copy of the page for offline use, and serves the page cross-origin isolated (the two
// headers below), which the program's shared memory needs and which static hosts do not send.
// Each request goes to the network first, so a new version is seen at once; the copy answers
// when the network does not.

const kCopy = 'twiglings-page';
const kFiles = [
  './',
  'index.html',
  'loading_watch.js',
  'page.css',
  'page.js',
  'page_tools.css',
  'page_tools.js',
  'genes_overlay.js',
  'genes_link.js',
  'album_store.js',
  'album_panel.js',
  'history_panel.js',
  'pictures.js',
  'pictures_worker.js',
  'twiglings_pictures.js',
  'twiglings_pictures.wasm',
  'key_notation.js',
  'kept_sessions.js',
  'sessions_panel.js',
  'keypad.js',
  'program.js',
  'prompt_slot.js',
  'screen_view.js',
  'screenshot.js',
  'core_worker.js',
  'twiglings.js',
  'twiglings.wasm',
  'picture_fit.js',
  'picture_fit.wasm',
  'manifest.webmanifest',
  'icon.svg',
  'icon-192.png',
  'icon-512.png',
  'icon-maskable-512.png',
  'TWG.DOC',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCopy).then((copy) => copy.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

function isolated(response) {
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, {
    status: response.status,
    statusText: response.statusText,
    headers,
  });
}

async function answer(request) {
  const copy = await caches.open(kCopy);
  // Settings in the address (?genes=...) ask for the same files, so one copy serves them all.
  const file = new URL(request.url);
  file.search = '';
  try {
    const response = await fetch(request);
    if (response.ok) {
      await copy.put(file.href, response.clone());
    }
    return isolated(response);
  } catch (offline) {
    const kept = await copy.match(file.href);
    if (kept === undefined) {
      throw offline;
    }
    return isolated(kept);
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method === 'GET' && new URL(request.url).origin === self.location.origin) {
    event.respondWith(answer(request));
  }
});
