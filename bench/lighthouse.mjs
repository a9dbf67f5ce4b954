// Lighthouse's mobile preset (its default: a mid-range phone, 4× CPU slowdown,
// slow 4G simulated) on the built page, performance only, N runs; prints each
// run and the medians of the performance score, total blocking time and
// largest contentful paint.
//   node bench/lighthouse.mjs [site-dir] [runs] [plain|gzip]
// "plain" serves the files as they are (python3 -m http.server, a bare
// static host); "gzip" compresses them on the way as most hosts and CDNs do.
// Needs `npm ci` in bench/ (the pinned lighthouse) and Debian's chromium.
import { createServer } from 'node:http';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createGzip } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';

const here = path.dirname(fileURLToPath(import.meta.url));
const [siteArg, runsArg = '5', mode = 'plain'] = process.argv.slice(2);
const site = path.resolve(siteArg ?? path.join(here, '../build-web/site'));
const runs = Number(runsArg);
if (!existsSync(path.join(site, 'index.html'))) throw new Error(`no site in ${site} (bash scripts/web.sh)`);
if (mode !== 'plain' && mode !== 'gzip') throw new Error(`serving ${mode}: plain or gzip`);

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
        response.writeHead(404).end();
        return;
    }
    const headers = { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' };
    const gzip = mode === 'gzip' && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    const body = createReadStream(file);
    (gzip ? body.pipe(createGzip()) : body).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const results = [];
try {
    for (let i = 0; i < runs; i++) {
        // A fresh browser each run: nothing cached, no service worker.
        const chrome = await chromeLauncher.launch({
            chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
            chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu',
                '--disable-background-networking', '--disable-component-update', '--no-first-run'],
        });
        try {
            const { lhr } = await lighthouse(url, {
                port: chrome.port,
                onlyCategories: ['performance'],
                logLevel: 'error',
            });
            const run = {
                performance: Math.round(lhr.categories.performance.score * 100),
                tbt: Math.round(lhr.audits['total-blocking-time'].numericValue),
                lcp: Math.round(lhr.audits['largest-contentful-paint'].numericValue),
                fcp: Math.round(lhr.audits['first-contentful-paint'].numericValue),
            };
            results.push(run);
            console.log(`run ${i + 1}: performance ${run.performance}, TBT ${run.tbt} ms, ` +
                `LCP ${run.lcp} ms, FCP ${run.fcp} ms`);
        } finally {
            await chrome.kill();
        }
    }
} finally {
    server.close();
}
const pick = (key) => median(results.map((r) => r[key]));
console.log(`median of ${runs} (${mode}): performance ${pick('performance')}, TBT ${pick('tbt')} ms, ` +
    `LCP ${pick('lcp')} ms, FCP ${pick('fcp')} ms`);
