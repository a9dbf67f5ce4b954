// Lighthouse on the page (bench/lighthouse.sh): the mobile preset (a
// mid-range phone, 4× CPU slowdown, a slow 4G network, simulated) in Debian's
// chromium, the site served from loopback. Several runs, their medians:
// performance, total blocking time, largest contentful paint, and the
// accessibility score.
//   node bench/lighthouse/lighthouse.mjs WEB_DIR [runs]
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { serve } = await import(path.join(root, 'web/tests/browser.mjs'));

const [webDir = path.join(root, 'build-web'), runsText = '5'] = process.argv.slice(2);
const runs = Number(runsText);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const { server, url } = await serve(path.resolve(webDir, 'site'));
const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const results = [];
try {
    for (let i = 0; i < runs; ++i) {
        const { lhr } = await lighthouse(url, {
            port: chrome.port, output: 'json', logLevel: 'error',
            onlyCategories: ['performance', 'accessibility'],
        });  // no config: Lighthouse's default, the mobile preset
        results.push({
            performance: lhr.categories.performance.score * 100,
            accessibility: lhr.categories.accessibility.score * 100,
            tbt: lhr.audits['total-blocking-time'].numericValue,
            lcp: lhr.audits['largest-contentful-paint'].numericValue,
            fcp: lhr.audits['first-contentful-paint'].numericValue,
            tti: lhr.audits.interactive.numericValue,
        });
        if (i === 0) console.log(`Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor}, ` +
            `CPU slowdown ${lhr.configSettings.throttling.cpuSlowdownMultiplier}×, ${lhr.environment.hostUserAgent}`);
    }
} finally {
    await chrome.kill();
    server.close();
}
const m = (key) => median(results.map((r) => r[key]));
const line = (name, text) => console.log(`  ${name.padEnd(26)} ${text}`);
console.log(`medians of ${runs} runs:`);
line('performance', `${m('performance').toFixed(0)}   (each: ${results.map((r) => r.performance.toFixed(0)).join(' ')})`);
line('total blocking time', `${m('tbt').toFixed(0)} ms`);
line('largest contentful paint', `${(m('lcp') / 1000).toFixed(2)} s`);
line('first contentful paint', `${(m('fcp') / 1000).toFixed(2)} s`);
line('time to interactive', `${(m('tti') / 1000).toFixed(2)} s`);
line('accessibility', `${m('accessibility').toFixed(0)}`);
