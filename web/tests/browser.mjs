// The site served as any static file server serves it, on a free port of
// loopback, and Debian's chromium as these machines can run it: for the page's
// tests, its picture and bench/web_bench.mjs.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

import { chromium } from 'playwright-core';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
    '.png': 'image/png', '.svg': 'image/svg+xml',
};

// Serves dir; `files` answers some paths with a text of its own instead
// ({'/floor/app.js': '...'}), and /PREFIX/x serves x for any PREFIX named so.
// Resolves to the server and its URL.
export async function serve(dir, files = {}) {
    const root = path.resolve(dir);
    const server = createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (name in files) {
            response.writeHead(200, { 'Content-Type': types[path.extname(name)] }).end(files[name]);
            return;
        }
        const prefix = Object.keys(files).map((p) => p.slice(0, p.lastIndexOf('/')))
            .find((p) => name.startsWith(p + '/'));
        const local = prefix ? name.slice(prefix.length) : name;
        const file = path.join(root, local.endsWith('/') ? local + 'index.html' : local);
        if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
        createReadStream(file).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Without the background networking, chromium knocks on this machine's closed
// network at every start.
export function launchChromium() {
    return chromium.launch({
        executablePath: process.env.EARTH_CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
}

// Loads the page and waits for its start-up to be done.
export async function open(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
}
