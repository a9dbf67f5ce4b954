// The site served as any static file server serves it, on a free port of
// loopback, and the three browser engines as these machines can run them,
// behind one small interface: for the page's tests, its pictures and
// bench/web_bench.mjs.
//  - chromium: Debian's chromium, driven by playwright-core;
//  - firefox: Debian's firefox-esr, driven by puppeteer-core over WebDriver BiDi;
//  - webkit: WebKitGTK's MiniBrowser, driven by WebKitWebDriver (selenium-webdriver's
//    client) under an Xvfb of its own, as MiniBrowser has no headless mode.
// What each can emulate is in `Engine.can`; a test that needs more than an
// engine can leaves that engine out and says so.
import { spawn } from 'node:child_process';
import { createReadStream, existsSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import path from 'node:path';

import { chromium } from 'playwright-core';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
    '.png': 'image/png', '.svg': 'image/svg+xml', '.json': 'application/json',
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

// Loads the page and waits for its start-up to be done (a playwright page).
export async function open(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
}

// What each engine can emulate for a page: touch (a coarse pointer and touch
// points), a mobile viewport (the layout viewport widened to the page, as
// phones and tablets do), the network gone, the browser's language.
export const capabilities = {
    chromium: { touch: true, mobile: true, offline: true, locale: true },
    firefox: { touch: false, mobile: false, offline: true, locale: true },
    webkit: { touch: false, mobile: false, offline: false, locale: false },
};

export const engineNames = (process.env.EARTH_ENGINES ?? 'chromium,firefox,webkit').split(',').filter(Boolean);

// One browser of the engine named, for as many pages as a test file opens.
export async function launch(name) {
    if (name === 'chromium') return new ChromiumEngine(await launchChromium());
    if (name === 'firefox') return FirefoxEngine.launch();
    if (name === 'webkit') return WebKitEngine.launch();
    throw new Error(`no engine "${name}"`);
}

// A viewport size the engine cannot give.
export class ViewportUnavailable extends Error {}

// A function and its argument as the source of a call, for the engines that
// take scripts as text.
const callSource = (fn, arg) => `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;

// What every engine's page does the same way, on top of goto, evaluate, the
// keyboard and the mouse that each does its own way.
class Page {
    // Resolves once fn(arg) is truthy in the page.
    async waitFor(fn, arg, timeout = 30000) {
        const end = Date.now() + timeout;
        for (;;) {
            try {
                if (await this.evaluate(fn, arg)) return;
            } catch (error) {
                // A navigation in flight destroys the context the check ran in.
                if (Date.now() > end) throw error;
            }
            if (Date.now() > end) throw new Error(`timed out waiting for ${fn}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }
    ready() { return this.waitFor(() => document.documentElement.dataset.ready === '1'); }
    // Loads the page and waits for its start-up to be done.
    async open(url) {
        await this.goto(url);
        await this.ready();
    }
    value(selector) { return this.evaluate((s) => document.querySelector(s).value, selector); }
    text(selector) { return this.evaluate((s) => document.querySelector(s).textContent, selector); }
    visible(selector) {
        return this.evaluate((s) => {
            const el = document.querySelector(s);
            const box = el?.getBoundingClientRect();
            return !!box && box.width > 0 && box.height > 0 && getComputedStyle(el).visibility !== 'hidden';
        }, selector);
    }
    focus(selector) { return this.evaluate((s) => document.querySelector(s).focus(), selector); }
    // A paste of text into a field, as the clipboard delivers it: the field
    // focused and its text selected first.
    paste(selector, text) {
        return this.evaluate(({ selector, text }) => {
            const el = document.querySelector(selector);
            el.focus();
            el.select();
            const data = new DataTransfer();
            data.setData('text/plain', text);
            el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        }, { selector, text });
    }
    // The next frame drawn.
    frame() {
        return this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
    }
}

class ChromiumEngine {
    name = 'chromium';
    can = capabilities.chromium;
    constructor(browser) { this.browser = browser; }
    async newPage({ width = 1400, height = 1000, touch = false, mobile = false, locale = 'en-US' } = {}) {
        const context = await this.browser.newContext({
            locale, viewport: { width, height }, hasTouch: touch, isMobile: mobile,
        });
        return new ChromiumPage(context, await context.newPage());
    }
    close() { return this.browser.close(); }
}

class ChromiumPage extends Page {
    constructor(context, page) {
        super();
        this.context = context;
        this.page = page;
    }
    goto(url) { return this.page.goto(url); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    press(key) { return this.page.keyboard.press(key); }
    type(text) { return this.page.keyboard.type(text); }
    click(selector) { return this.page.click(selector); }
    reload() { return this.page.reload(); }
    back() { return this.page.goBack(); }
    forward() { return this.page.goForward(); }
    setOffline(on) { return this.context.setOffline(on); }
    screenshot(file, { fullPage = true } = {}) { return this.page.screenshot({ path: file, fullPage }); }
    close() { return this.context.close(); }
}

// firefox-esr has no touch emulation over BiDi (emulation.setTouchOverride is
// not there yet: navigator.maxTouchPoints stays 0 and the pointer fine), and
// no mobile viewport; it sizes the viewport, sets the language per page
// (emulation.setLocaleOverride) and goes offline per page.
class FirefoxEngine {
    name = 'firefox';
    can = capabilities.firefox;
    static async launch() {
        const { default: puppeteer } = await import('puppeteer-core');
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.EARTH_FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true,
            protocol: 'webDriverBiDi',
            // No knocking on the closed network either.
            extraPrefsFirefox: {
                'app.update.enabled': false, 'browser.safebrowsing.malware.enabled': false,
                'browser.safebrowsing.phishing.enabled': false, 'network.captive-portal-service.enabled': false,
            },
        });
        return Object.assign(new FirefoxEngine(), { browser });
    }
    async newPage({ width = 1400, height = 1000, locale = 'en-US' } = {}) {
        const context = await this.browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width, height });
        const contextId = page.mainFrame().browsingContext.id;
        await page.mainFrame().browsingContext.userContext.browser.session.send(
            'emulation.setLocaleOverride', { contexts: [contextId], locale });
        return new PuppeteerPage(context, page);
    }
    close() { return this.browser.close(); }
}

// Playwright's key names are puppeteer's, but for the modifier in a chord.
class PuppeteerPage extends Page {
    constructor(context, page) {
        super();
        this.context = context;
        this.page = page;
    }
    goto(url) { return this.page.goto(url); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    async press(key) {
        const keys = key.split('+');
        for (const k of keys.slice(0, -1)) await this.page.keyboard.down(k);
        await this.page.keyboard.press(keys.at(-1));
        for (const k of keys.slice(0, -1).reverse()) await this.page.keyboard.up(k);
    }
    type(text) { return this.page.keyboard.type(text); }
    // Firefox gives a constructed paste event an empty clipboard of its own,
    // so the paste is a real one: the text copied from a scratch field with
    // Control+C, pasted into the field with Control+V. Nothing copied leaves
    // the clipboard as it was, so an empty text is the selection deleted.
    async paste(selector, text) {
        if (text === '') {
            await this.evaluate((selector) => document.querySelector(selector).select(), selector);
            await this.focus(selector);
            await this.press('Backspace');
            return;
        }
        await this.evaluate((text) => {
            const scratch = document.createElement('textarea');
            scratch.id = 'earth-test-clipboard';
            scratch.value = text;
            document.body.append(scratch);
            scratch.select();
        }, text);
        await this.press('Control+C');
        await this.evaluate((selector) => {
            document.getElementById('earth-test-clipboard').remove();
            const el = document.querySelector(selector);
            el.focus();
            el.select();
        }, selector);
        await this.press('Control+V');
    }
    click(selector) { return this.page.click(selector); }
    reload() { return this.page.reload(); }
    // The history traversed without waiting for a load: a page restored from
    // the back-forward cache fires none. The caller waits for what it needs.
    back() { return this.page.mainFrame().browsingContext.traverseHistory(-1); }
    forward() { return this.page.mainFrame().browsingContext.traverseHistory(1); }
    setOffline(on) { return this.page.setOfflineMode(on); }
    screenshot(file, { fullPage = true } = {}) { return this.page.screenshot({ path: file, fullPage }); }
    close() { return this.context.close(); }
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createNetServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// Children ended when this process ends, however it ends.
const children = new Set();
process.on('exit', () => { for (const child of children) child.kill('SIGKILL'); });
function start(command, args, options) {
    const child = spawn(command, args, options);
    children.add(child);
    child.once('exit', () => children.delete(child));
    return child;
}
function stop(child) {
    if (!child || child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
    return new Promise((resolve) => {
        child.once('exit', resolve);
        child.kill('SIGTERM');
        setTimeout(() => child.kill('SIGKILL'), 3000).unref();
    });
}

// An Xvfb on a display number it picks itself (-displayfd).
async function startXvfb() {
    const xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        xvfb.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve(`:${text.trim()}`);
        });
        xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it took a display`)));
    });
    return { xvfb, display };
}

// WebKitGTK: MiniBrowser is a window on the Xvfb, sized by the window (its
// toolbar taken off, so the page's viewport is the size asked for). No touch,
// no mobile viewport, no offline mode and no per-page language: WebDriver has
// none, and MiniBrowser takes the language of the process.
// Each page is a WebDriver session of its own, a fresh MiniBrowser with its
// own (ephemeral) data, as a browser context is in the other two.
class WebKitEngine {
    name = 'webkit';
    can = capabilities.webkit;
    static async launch() {
        const engine = new WebKitEngine();
        try {
            Object.assign(engine, await startXvfb());
            const port = await freePort();
            engine.driver = start(process.env.EARTH_WEBKITDRIVER ?? 'WebKitWebDriver', [`--port=${port}`],
                { env: { ...process.env, DISPLAY: engine.display }, stdio: 'ignore' });
            engine.server = `http://127.0.0.1:${port}`;
            const end = Date.now() + 20000;
            for (;;) {
                try {
                    if ((await fetch(`${engine.server}/status`)).ok) break;
                } catch (error) {
                    if (Date.now() > end) throw error;
                }
                await new Promise((resolve) => setTimeout(resolve, 100));
            }
            engine.webdriver = await import('selenium-webdriver');
            return engine;
        } catch (error) {
            await engine.close();
            throw error;
        }
    }
    async newPage({ width = 1400, height = 1000 } = {}) {
        const { Builder } = this.webdriver;
        const driver = await new Builder().usingServer(this.server).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {
                binary: process.env.EARTH_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                args: ['--automation'],
            },
        }).build();
        const page = new WebKitPage(driver, this.webdriver);
        try {
            await driver.manage().setTimeouts({ script: 60000, pageLoad: 60000 });
            await page.resize(width, height);
        } catch (error) {
            await page.close();
            throw error;
        }
        return page;
    }
    async close() {
        await stop(this.driver);
        await stop(this.xvfb);
    }
}

class WebKitPage extends Page {
    constructor(driver, webdriver) {
        super();
        this.driver = driver;
        this.webdriver = webdriver;
    }
    // The window sized so that the page's viewport is width × height.
    async resize(width, height) {
        const window = this.driver.manage().window();
        await window.setRect({ width, height });
        for (let i = 0; i < 3; ++i) {
            const [w, h] = await this.driver.executeScript('return [innerWidth, innerHeight]');
            if (w === width && h === height) return;
            const rect = await window.getRect();
            await window.setRect({ width: rect.width + width - w, height: rect.height + height - h });
        }
        const [w, h] = await this.driver.executeScript('return [innerWidth, innerHeight]');
        if (w !== width || h !== height)
            throw new ViewportUnavailable(`MiniBrowser's window goes no smaller than a viewport of ${w}×${h} (its toolbar), not ${width}×${height}`);
    }
    goto(url) { return this.driver.get(url); }
    async evaluate(fn, arg) {
        const result = await this.driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve().then(() => ${callSource(fn, arg)}).then(
                 (value) => done({ value: value === undefined ? null : value }),
                 (error) => done({ error: String(error && error.stack || error) }));`);
        if ('error' in result) throw new Error(result.error);
        return result.value;
    }
    // "Control+A", "Enter", a letter.
    async press(key) {
        const { Key } = this.webdriver;
        const names = { Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Enter: Key.ENTER, Tab: Key.TAB,
            Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, F1: Key.F1 };
        const keys = key.split('+').map((k) => names[k] ?? k.toLowerCase());
        let actions = this.driver.actions();
        for (const k of keys.slice(0, -1)) actions = actions.keyDown(k);
        actions = actions.sendKeys(keys.at(-1));
        for (const k of keys.slice(0, -1).reverse()) actions = actions.keyUp(k);
        await actions.perform();
    }
    type(text) { return this.driver.actions().sendKeys(text).perform(); }
    async click(selector) {
        await (await this.driver.findElement(this.webdriver.By.css(selector))).click();
    }
    reload() { return this.driver.navigate().refresh(); }
    back() { return this.driver.navigate().back(); }
    forward() { return this.driver.navigate().forward(); }
    setOffline() { throw new Error('WebKitWebDriver has no offline mode'); }
    // The viewport only: WebDriver takes no picture of the whole page.
    async screenshot(file) { writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64')); }
    async close() { await this.driver.quit().catch(() => {}); }
}
