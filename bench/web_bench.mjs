// The web page against the desktop program, alternated in one run (bench/web.sh):
//  - start-up: the desktop program to its first paint (bench/startup_front)
//    against the page from navigation to interactive (start-up done and the
//    next frame drawn: the page's own mark), served from loopback, and against
//    the same page without the calculator (the floor of this window in this
//    browser). Both measure themselves, the desktop from its process's start:
//    nothing of the harness runs in the page while it starts (a Playwright
//    wait in it would: its script, evaluated there, costs the page's thread
//    tens of milliseconds, which the row "harness waiting" shows);
//  - the calculator's own part of the page's start-up (from the module ready
//    to start-up done: the sweep's log and the impact, formatted);
//  - a latitude keystroke: the desktop window's (bench_window, BM_LatiChange,
//    short log, painting included) against the page's input event handled,
//    and handled and laid out;
//  - a liquid-core keystroke: a digit typed into EditVelocity with RadioNC
//    chosen, the impact with the integration, handled on the page;
//  - the core-less integration: WebAssembly against the native build, both in
//    the software extended type (web_integration).
// Prints medians and their ratios.
//   node bench/web_bench.mjs BUILD_DIR WEB_DIR [runs]
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { launchChromium, open, serve } = await import(path.join(root, 'web/tests/browser.mjs'));

const [build = 'build', webDir = 'build-web', runsText = '15'] = process.argv.slice(2);
const runs = Number(runsText);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// /floor/ is the same page without the calculator: the window's markup and
// style, marked ready at once; what any page with this window costs here.
// /empty.html is a page of one line: what any page costs here at all.
const ready = "document.documentElement.dataset.ready = '1'; performance.mark('earth-ready'); " +
    "requestAnimationFrame(() => setTimeout(() => performance.mark('earth-interactive')));";
const { server, url } = await serve(path.resolve(webDir, 'site'), {
    '/floor/app.js': ready,
    '/empty.html': `<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><p>遠心力と重力の比</p><script>${ready}</script>`,
});
const browser = await launchChromium();
const env = { ...process.env, QT_QPA_PLATFORM: process.env.QT_QPA_PLATFORM ?? 'offscreen' };

// Navigation start to the page's marks. Left alone until it is interactive:
// the marks are read after it. `waiting` measures as a test does instead,
// Playwright waiting in the page for its start-up to be done.
async function pageLoad(where = '', waiting = false) {
    // A fresh context each time: no cache, no service worker, as a first visit.
    const context = await browser.newContext({ locale: 'ja-JP', serviceWorkers: 'block' });
    const page = await context.newPage();
    const marks = () => ['earth-ready', 'earth-interactive', 'earth-core'].map(
        (name) => performance.getEntriesByName(name)[0]?.startTime);
    let ms;
    if (waiting) {
        await open(page, url + where);
        ms = await page.evaluate(() => new Promise((resolve) => {
            const ready = performance.getEntriesByName('earth-ready')[0].startTime;
            requestAnimationFrame(() => setTimeout(() => resolve([ready, performance.now()])));
        }));
    } else {
        await page.goto(url + where);
        for (let tries = 0; ms?.[1] === undefined; ++tries) {
            if (tries === 25) throw new Error(`${url + where}: not interactive after 10 s`);
            await new Promise((resolve) => setTimeout(resolve, 400));
            ms = await page.evaluate(marks);
        }
    }
    await context.close();
    const [ready, shown, core = ready] = ms;
    return [ready, shown, ready - core];
}

function desktopStartup() {
    const out = execFileSync(path.join(build, 'bench/startup_front'), { env, stdio: ['ignore', 'pipe', 'ignore'] });
    return Number(out.toString().trim().split(/\s+/)[0]);
}

const desktop = [], done = [], interactive = [], waited = [], floor = [], empty = [], calculator = [];
await pageLoad();  // the browser's own first start is not the page's
for (let i = 0; i < runs; ++i) {
    desktop.push(desktopStartup());
    const [r, shown, work] = await pageLoad();
    done.push(r);
    interactive.push(shown);
    calculator.push(work);
    waited.push((await pageLoad('', true))[1]);
    floor.push((await pageLoad('floor/'))[1]);
    empty.push((await pageLoad('empty.html'))[1]);
}

// Keystrokes on the page: the input event as typing fires it, alternating
// "10" and "11" as the desktop benchmark does.
const context = await browser.newContext({ locale: 'ja-JP', serviceWorkers: 'block' });
const page = await context.newPage();
await open(page, url);
const [handled, drawn] = await page.evaluate(async (count) => {
    const lati = document.getElementById('Lati');
    const memo = document.getElementById('Memo1');
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    const handled = [], drawn = [];
    for (let i = 0; i < count; ++i) {
        memo.value = '';  // the short log of the desktop benchmark
        await frame();
        const start = performance.now();
        lati.value = i % 2 ? '11' : '10';
        lati.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: '1', bubbles: true }));
        handled.push(performance.now() - start);
        // Style and layout of what changed, forced now (a frame would wait
        // for the display's next refresh).
        void memo.scrollHeight;
        void document.getElementById('Edit5').getBoundingClientRect();
        drawn.push(performance.now() - start);
        await frame();
    }
    return [handled, drawn];
}, 40);
// Keystrokes in the velocity field with the liquid core left out: each one
// runs the impact and the core-less integration.
const liquidCore = await page.evaluate(async (count) => {
    const velocity = document.getElementById('EditVelocity');
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    document.getElementById('RadioNC').click();
    await frame();
    const handled = [];
    for (let i = 0; i < count; ++i) {
        const start = performance.now();
        velocity.value = i % 2 ? '21' : '20';
        velocity.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: '1', bubbles: true }));
        handled.push(performance.now() - start);
        await frame();
    }
    return handled;
}, 40);
await context.close();
await browser.close();
server.close();

const bench = execFileSync(path.join(build, 'bench/bench_window'),
    ['--benchmark_filter=BM_LatiChange/lines:0', '--benchmark_format=json'], { env, stdio: ['ignore', 'pipe', 'ignore'] });
// Aggregates of a constant counter come out as NaN, which JSON does not have.
const desktopKey = JSON.parse(bench.toString().replace(/\bNaN\b/g, "null")).benchmarks.find((b) => b.aggregate_name === 'median').real_time;

const nativeIntegration = Number(execFileSync(path.join(build, 'bench/web_integration'), ['21']).toString());
const webIntegration = Number(execFileSync('node', [path.join(webDir, 'wasm/web/web_integration.js'), '21'],
    { stdio: ['ignore', 'pipe', 'ignore'] }).toString());

const show = (name, a, b) => console.log(`${name.padEnd(44)} ${a.toFixed(2).padStart(9)} ms  ${b.toFixed(2).padStart(9)} ms  ratio ${(a / b).toFixed(2)}`);
console.log(`${''.padEnd(44)} ${'web'.padStart(12)}  ${'desktop'.padStart(12)}   (medians, ${runs} runs)`);
show('start-up: page interactive / desktop painted', median(interactive), median(desktop));
show('start-up: page start-up done / desktop', median(done), median(desktop));
show('start-up: page interactive, harness waiting', median(waited), median(desktop));
show('start-up: an empty page / desktop', median(empty), median(desktop));
show('start-up: the page without calculator / desktop', median(floor), median(desktop));
show('start-up: page interactive / without calculator', median(interactive), median(floor));
show('latitude keystroke: handled / desktop', median(handled), desktopKey);
show('latitude keystroke: handled and laid out', median(drawn), desktopKey);
show('core-less integration: wasm / native soft', webIntegration, nativeIntegration);
const alone = (name, ms) => console.log(`${name.padEnd(56)} ${ms.toFixed(2).padStart(9)} ms`);
alone('start-up: the calculator\'s part on the page', median(calculator));
alone('liquid-core keystroke (EditVelocity, RadioNC): handled', median(liquidCore));
