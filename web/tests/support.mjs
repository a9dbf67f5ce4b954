// What the web page's tests share: the built site, the desktop window's texts
// (tests/tools/window_texts on Qt's offscreen platform) and the case tables.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = process.env.EARTH_WEB_SITE ?? path.join(root, 'build-web/site');
const toolsDir = process.env.EARTH_TEST_TOOLS ?? path.join(root, 'build/tests');

// The screens students have, in CSS px of page; touch on the tablets and
// the phone.
export const devices = [
    { name: 'Chromebook', width: 1366, height: 657, touch: false },
    { name: 'iPad landscape', width: 1024, height: 690, touch: true },
    { name: 'iPad portrait', width: 810, height: 1080, touch: true },
    { name: 'Windows tablet at 150 %', width: 853, height: 533, touch: true },
    { name: 'phone', width: 390, height: 844, touch: true },
    { name: 'wide desktop browser', width: 1920, height: 1080, touch: false, holdsDesign: true },
];

// What the desktop window shows after start-up and the steps
// ("type:Lati:35", "paste:EditSize:100", "click:RadioNC").
export function desktop(...steps) {
    const out = execFileSync(path.join(toolsDir, 'window_texts'), steps, {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8', LANG: 'C.UTF-8' },
        stdio: ['ignore', 'pipe', 'ignore'],
        maxBuffer: 64 << 20,
    });
    return JSON.parse(out.toString('utf8'));
}

export function caseTables() {
    return JSON.parse(execFileSync(path.join(toolsDir, 'case_tables')).toString('utf8'));
}

// The steps that put a case's three texts into the impact fields, then choose an option.
export function impactSteps(c, option) {
    return [
        `paste:EditDencity:${c.density}`,
        `paste:EditSize:${c.size}`,
        `paste:EditVelocity:${c.velocity}`,
        `click:${option}`,
    ];
}

// Every prefix of a text: what a field holds after each key typed.
export function keystrokes(text) {
    return [...text].map((_, i) => text.slice(0, i + 1));
}

export async function loadCore() {
    const { default: createEarthCore } = await import(path.join(siteDir, 'earth_web.js'));
    return createEarthCore({ wasmBinary: readFileSync(path.join(siteDir, 'earth_web.wasm')) });
}

// The page's view without a page: texts, log, options and progress as plain
// values, laid out as the desktop window is before start-up.
export class HeadlessPage {
    constructor(layout) {
        this.texts = { ...layout };
        this.log = [''];
        this.checked = { RadioAll: true, RadioNC: false };
        this.progressValue = 0;
        this.errors = [];
        this.closed = false;
        this.placement = null;
        this.panelWidth = null;
    }
    text(name) { return this.texts[name]; }
    isChecked(name) { return this.checked[name]; }
    progressMax() { return 640; }
    progress() { return this.progressValue; }
    setText(name, text) { this.texts[name] = text; }
    appendLog(lines) { this.log.push(...lines.slice(1).split('\n')); }
    setChecked(name, on) { this.checked[name] = on; }
    setProgress(position) { this.progressValue = position; }
    close() { this.closed = true; }
    placeWindow(top, left, width, height) { this.placement = { top, left, width, height }; }
    setPanelWidth(width) { this.panelWidth = width; }
    showError(message) { this.errors.push(message); }

    // What the browser does before it tells the calculator of a user's edit
    // or choice: it shows it.
    edit(earth, name, text) {
        this.texts[name] = text;
        earth.edit(name, text);
    }
    choose(earth, name) {
        for (const option of Object.keys(this.checked)) this.checked[option] = option === name;
        earth.choose(name);
    }

    // The same shape as desktop()'s.
    shown() {
        return {
            fields: this.texts, log: this.log, checked: this.checked,
            progress: this.progressValue, errors: this.errors,
        };
    }
}

// Holds what a page shows against the desktop's; a difference in the log is
// reported by its first line that differs, not as two thousand lines.
export function assertSameShown(actual, expected, label) {
    const { log: actualLog, ...actualRest } = actual;
    const { log: expectedLog, ...expectedRest } = expected;
    assert.deepEqual(actualRest, expectedRest, label);
    const first = actualLog.findIndex((line, i) => line !== expectedLog[i]);
    assert.ok(first < 0 && actualLog.length === expectedLog.length,
        `${label}: log line ${first < 0 ? actualLog.length : first} of ${actualLog.length} ` +
        `("${actualLog[first]}") differs from the desktop's of ${expectedLog.length} ` +
        `("${expectedLog[first < 0 ? actualLog.length : first]}")`);
}

// What a page in a browser (browser.mjs) shows, in the shape of the desktop's
// texts, for the fields named. Error boxes still open are answered with OK,
// in order.
export async function pageShown(page, names, errors = []) {
    await answerErrors(page, errors);
    return page.evaluate(({ names, errors }) => {
        const fields = {};
        for (const name of names) {
            const el = document.getElementById(name);
            fields[name] = el instanceof HTMLInputElement ? el.value : el.textContent;
        }
        return {
            fields,
            log: document.getElementById('Memo1').value.split('\n'),
            checked: {
                RadioAll: document.getElementById('RadioAll').checked,
                RadioNC: document.getElementById('RadioNC').checked,
            },
            progress: Number(document.getElementById('ProgressBar').value),
            errors,
        };
    }, { names, errors });
}

export async function answerErrors(page, errors) {
    for (;;) {
        const open = await page.evaluate(() => document.getElementById('ErrorBox').open);
        if (!open) return;
        errors.push(await page.text('#ErrorText'));
        await page.click('#ErrorOK');
    }
}
