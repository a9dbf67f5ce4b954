// The page's window after start-up as a PNG, for the README:
//   node web/tests/screenshot.mjs SITE_DIR OUT.png [WIDTHxHEIGHT]
// With a size, the picture is of the window's inside (menu bar and controls)
// cut to that size, to stand beside the desktop window's grab.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

import { chromium } from 'playwright-core';

const [site, out, size] = process.argv.slice(2);
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml' };
const root = path.resolve(site);
const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) return response.writeHead(404).end();
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update'] });
try {
    const page = await browser.newPage({ locale: 'ja-JP', viewport: { width: 1400, height: 1100 } });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
    const frame = await page.$('#Frame');
    if (size) {
        const [width, height] = size.split('x').map(Number);
        const menu = await (await page.$('#Frame .menubar')).boundingBox();
        await page.screenshot({ path: out, clip: { x: menu.x, y: menu.y, width, height } });
    } else {
        await frame.screenshot({ path: out });
    }
} finally {
    await browser.close();
    server.close();
}
