// The page's life in the browser, in Debian's chromium driven by
// playwright-core: every load (reload, Back, Forward, a page kept in the
// back-forward cache, an offline reload) starts as the program starts; each
// event is told to screen readers once, as the results it changed; the exit
// can be undone in place.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { chromium } from 'playwright-core';

import { open, serve } from './browser.mjs';
import { desktop, pageShown, siteDir } from './support.mjs';

let server, browser, url;
const startUp = desktop();

before(async () => {
    ({ server, url } = await serve(siteDir, { '/other.html': '<!DOCTYPE html><title>x</title><p>x</p>' }));
    // As launchChromium(), but with the back-forward cache that playwright
    // turns off by default.
    browser = await chromium.launch({
        executablePath: process.env.EARTH_CHROMIUM ?? '/usr/bin/chromium',
        ignoreDefaultArgs: ['--disable-back-forward-cache'],
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
});

after(async () => {
    await browser?.close();
    server?.close();
});

async function newPage() {
    const ctx = await browser.newContext({ locale: 'en-US', viewport: { width: 1400, height: 1000 } });
    const page = await ctx.newPage();
    await open(page, url);
    return { ctx, page };
}

// Every field, the options and the log, as the desktop's texts have them.
async function state(page) {
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
    return pageShown(page, Object.keys(startUp.fields));
}

function assertStartUp(actual, label) {
    assert.equal(actual.log.length, startUp.log.length, `${label}: log lines`);
    assert.deepEqual(actual.log, startUp.log, `${label}: log`);
    assert.deepEqual(actual.fields, startUp.fields, `${label}: fields`);
    assert.deepEqual(actual.checked, startUp.checked, `${label}: options`);
}

// What a user leaves behind: a latitude typed, a sweep run (more log), the
// other option, a result field and the log edited.
async function useIt(page) {
    await page.focus('#Lati');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('35');
    await page.click('#Calc');
    await page.click('#RadioNC');
    await page.fill('#Edit1', 'typed');
    await page.focus('#Memo1');
    await page.keyboard.press('Control+End');
    await page.keyboard.type('note');
    const used = await state(page);
    assert.ok(used.log.length > startUp.log.length, 'the sweep added to the log');
}

const navigations = [
    ['reload', (page) => page.reload()],
    ['Back', async (page) => {
        await page.goto(url + 'other.html');
        await page.goBack({ waitUntil: 'commit' });
    }],
    ['Back and Forward', async (page) => {
        await page.goto(url + 'other.html');
        await page.goBack({ waitUntil: 'commit' });
        await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
        await page.goForward({ waitUntil: 'commit' });
        await page.goBack({ waitUntil: 'commit' });
    }],
];

test('every load starts as the program starts', async () => {
    for (const [label, navigate] of navigations) {
        const { ctx, page } = await newPage();
        assertStartUp(await state(page), 'first load');
        await useIt(page);
        await navigate(page);
        assertStartUp(await state(page), label);
        await ctx.close();
    }
});

test('a page from the back-forward cache starts again', async () => {
    const { ctx, page } = await newPage();
    await page.evaluate(() => {
        window.keptPage = true;
        addEventListener('pageshow', (event) => (window.restored = event.persisted));
    });
    await useIt(page);
    await page.goto(url + 'other.html');
    await page.goBack({ waitUntil: 'commit' });
    // The same document, shown again: the browser did keep it.
    assert.equal(await page.evaluate(() => window.keptPage), true, 'kept in the cache');
    assert.equal(await page.evaluate(() => window.restored), true);
    assertStartUp(await state(page), 'back-forward cache');
    await ctx.close();
});

test('an offline reload starts as the program starts', async () => {
    const { ctx, page } = await newPage();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // now under the service worker's control
    await useIt(page);
    await ctx.setOffline(true);
    await page.reload();
    assertStartUp(await state(page), 'offline reload');
    await ctx.close();
});

// The one polite region and what it says after an event.
async function heard(page) {
    return page.evaluate(() => {
        const regions = [...document.querySelectorAll('[aria-live=polite], [role=status]')]
            .filter((el) => !el.hidden && el.getAttribute('aria-live') !== 'off');
        return regions.map((el) => el.textContent);
    });
}

test('each event is heard as the results it changed', async () => {
    const { ctx, page } = await newPage();
    // Each control's name as its markup gives it: the captions it is labelled by, or its label.
    const names = await page.evaluate(() => Object.fromEntries(
        [...document.querySelectorAll('#Earth [id]')].map((el) => [el.id,
            el.getAttribute('aria-labelledby')?.split(' ')
                .map((id) => document.getElementById(id)?.textContent.trim()).join(' ')
                ?? el.getAttribute('aria-label')])));
    assert.deepEqual(await heard(page), [''], 'start-up is not announced');

    const before = await state(page);
    await page.focus('#Lati');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('3');
    const after = await state(page);
    const [said] = await heard(page);
    const changed = Object.keys(after.fields).filter((n) => n !== 'Lati' && after.fields[n] !== before.fields[n]);
    const unchanged = Object.keys(after.fields).filter((n) => n !== 'Lati' && after.fields[n] === before.fields[n]);
    assert.ok(changed.length > 0);
    // One part for each changed result: its name, then its text.
    const parts = said.split('、');
    assert.equal(parts.length, changed.length, said);
    for (const name of changed) {
        assert.ok(parts.some((part) => part.startsWith(`${names[name]} ${after.fields[name]}`)), `${name} heard: ${said}`);
    }
    for (const name of unchanged) {
        if (names[name]) assert.ok(!parts.some((part) => part.startsWith(`${names[name]} `)), `${name} unchanged but heard: ${said}`);
    }
    const newLines = after.log.slice(before.log.length).filter(Boolean);
    assert.ok(newLines.length > 0);
    for (const line of newLines) assert.ok(!said.includes(line), `log line heard: ${line}`);

    // The error box stays an alert dialog.
    await page.fill('#Lati', 'x');
    assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').matches(':modal')), true);
    assert.equal(await page.getAttribute('#ErrorBox', 'role'), 'alertdialog');
    await ctx.close();
});

test('result fields keep the on-screen keyboard away; digits-only fields ask for digits', async () => {
    const { ctx, page } = await newPage();
    const modes = await page.evaluate(() => Object.fromEntries(
        [...document.querySelectorAll('#Earth input[type=text]')].map((el) => [el.id, el.inputMode])));
    for (const name of ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit7', 'Edit8']) {
        assert.equal(modes[name], 'none', name);
    }
    for (const name of ['EditDencity', 'EditSize', 'EditVelocity']) assert.equal(modes[name], 'numeric', name);
    // Still editable from a physical keyboard, as on the desktop.
    await page.fill('#Edit1', 'abc');
    assert.equal(await page.inputValue('#Edit1'), 'abc');
    await ctx.close();
});

test('the exit asks nothing and the page starts again in place', async () => {
    const { ctx, page } = await newPage();
    await useIt(page);
    await page.evaluate(() => (window.samePage = true));
    await page.click('#Button1');
    assert.equal(await page.isVisible('#Earth'), false);
    assert.equal(await page.isVisible('text=終了しました'), true);
    await page.click('text=もう一度始める');
    assert.equal(await page.evaluate(() => window.samePage), true, 'not reloaded');
    assert.equal(await page.isVisible('#Earth'), true);
    assertStartUp(await state(page), 'started again');
    // It works as after a load.
    await page.focus('#Lati');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('35');
    assert.notEqual((await state(page)).fields.Edit5, startUp.fields.Edit5);
    await ctx.close();
});
