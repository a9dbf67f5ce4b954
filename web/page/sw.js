// SPDX-License-Identifier: MIT
// Keeps a copy of the site, so that after the first visit the calculator
// starts without the network, and from the copy first, which is also faster.

const PREFIX = 'earthspin-';
const CACHE = `${PREFIX}1`;
// Without these the calculator does not run; the icons only dress it.
const PROGRAM = [
    'index.html',
    'style.css',
    'app.js',
    'guide.js',
    'chart.js',
    'earth_web.js',
    'earth_web.wasm',
    'manifest.webmanifest',
];
const ICONS = ['earthspin-192.png', 'earthspin-512.png'];
// The look of the guide's and the chart's panels, and the desktop guide's pages.
const GUIDE_PAGES = ['index', 'window', 'sweep', 'model', 'impact', 'reference', 'chart'];
const GUIDE = [
    'guide.css',
    ...['ja', 'en'].flatMap((language) => GUIDE_PAGES.map((page) => `guide/${language}/${page}.html`)),
];
const FILES = [...PROGRAM, ...ICONS, ...GUIDE];

const base = new URL('./', self.location.href);

// The copy's name of a request for one of the site's files, or null.
function siteFile(url) {
    const u = new URL(url);
    if (u.origin !== base.origin || !u.pathname.startsWith(base.pathname)) return null;
    const name = u.pathname.slice(base.pathname.length) || 'index.html';
    return FILES.includes(name) ? name : null;
}

self.addEventListener('install', (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(CACHE);
            await cache.addAll(PROGRAM);
            await Promise.allSettled([...ICONS, ...GUIDE].map((file) => cache.add(file)));
            await self.skipWaiting();
        })(),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        (async () => {
            for (const name of await caches.keys()) {
                if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
            }
            await self.clients.claim();
        })(),
    );
});

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET') return;
    const name = siteFile(request.url);
    if (!name) return;
    event.respondWith(
        (async () => {
            const cache = await caches.open(CACHE);
            return (await cache.match(name)) ?? fetch(request);
        })(),
    );
});

// The page asks once it has started, so that the check does not compete with
// its loading.
self.addEventListener('message', (event) => {
    if (event.data === 'refresh') event.waitUntil(refresh());
});

// Takes a rebuilt site into the copy for the next visit, whole or not at all:
// a page must never get new glue code beside an old module.
async function refresh() {
    const fresh = await Promise.all(
        FILES.map((name) => fetch(name, { cache: 'no-cache' }).catch(() => null)),
    );
    const found = FILES.map((name, i) => [name, fresh[i]]).filter(([, response]) => response?.ok);
    // Offline, or a site being copied.
    if (!PROGRAM.every((name) => found.some(([n]) => n === name))) return;
    const cache = await caches.open(CACHE);
    let newer = false;
    for (const [name, response] of found) {
        const copy = await cache.match(name);
        if (!copy || !(await same(copy, response.clone()))) {
            newer = true;
            break;
        }
    }
    if (newer) await Promise.all(found.map(([name, response]) => cache.put(name, response)));
}

async function same(a, b) {
    const validator = (r) => {
        const modified = r.headers.get('last-modified');
        return (
            r.headers.get('etag') ?? (modified && `${modified} ${r.headers.get('content-length')}`)
        );
    };
    const va = validator(a);
    const vb = validator(b);
    if (va && vb) return va === vb;
    const [x, y] = await Promise.all([a.arrayBuffer(), b.arrayBuffer()]);
    if (x.byteLength !== y.byteLength) return false;
    const p = new Uint8Array(x);
    const q = new Uint8Array(y);
    for (let i = 0; i < p.length; i++) if (p[i] !== q[i]) return false;
    return true;
}
