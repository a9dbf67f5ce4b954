// The page in Debian's chromium, driven by playwright-core: what it shows after
// start-up, after keys typed, pastes and clicks, held against the desktop
// window's texts for the same steps.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium, open, serve } from './browser.mjs';
import {
    assertSameShown, caseTables, desktop, impactSteps, siteDir,
} from './support.mjs';

let server, browser, url;
const tables = caseTables();

before(async () => {
    ({ server, url } = await serve(siteDir));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    server?.close();
});

async function openPage({ locale = 'en-US', context } = {}) {
    const ctx = context ?? await browser.newContext({ locale, viewport: { width: 1400, height: 1000 } });
    const page = await ctx.newPage();
    await open(page, url);
    return { ctx, page };
}

// A new start, as the desktop's texts are each from one.
async function restart(page) {
    await open(page, url);
}

// What the page shows, in the shape of the desktop's texts. Error boxes still
// open are answered with OK, in order.
async function shown(page, errors = []) {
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
    }, { names: Object.keys(tables.layout), errors });
}

async function answerErrors(page, errors) {
    for (;;) {
        const open = await page.evaluate(() => document.getElementById('ErrorBox').open);
        if (!open) return;
        errors.push(await page.textContent('#ErrorText'));
        await page.click('#ErrorOK');
    }
}

// The steps of the desktop's window_texts, done on the page.
async function perform(page, steps, errors) {
    for (const step of steps) {
        const [verb, name, ...rest] = step.split(':');
        const text = rest.join(':');
        if (verb === 'type') {
            // Key by key, answering each error box before the next key, as
            // the box is modal and a user has to.
            await page.focus(`#${name}`);
            await page.keyboard.press('Control+A');
            for (const key of text) {
                await page.keyboard.type(key);
                await answerErrors(page, errors);
            }
        } else if (verb === 'paste') {
            await page.$eval(`#${name}`, (el, text) => {
                el.focus();
                el.select();
                const data = new DataTransfer();
                data.setData('text/plain', text);
                el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
            }, text);
        } else if (verb === 'click') {
            await page.click(`#${name}`);
        }
        await answerErrors(page, errors);
    }
}

async function sameAsDesktop(page, steps) {
    const errors = [];
    await perform(page, steps, errors);
    assertSameShown(await shown(page, errors), desktop(...steps), steps.join(' '));
}

test('after load the page shows the desktop window\'s start-up texts', async () => {
    const { ctx, page } = await openPage();
    assertSameShown(await shown(page), desktop(), 'start-up');
    assert.equal(await page.evaluate(() => document.getElementById('Memo1').value.split('\n').length), 483);
    await ctx.close();
});

test('a latitude typed key by key', async () => {
    const { ctx, page } = await openPage();
    for (const { latitude } of tables.latitudes) {
        await restart(page);
        await sameAsDesktop(page, [`type:Lati:${latitude}`]);
    }
    await ctx.close();
});

test('the impact cases in both options', async () => {
    const { ctx, page } = await openPage();
    for (const c of tables.impact) {
        for (const option of ['RadioNC', 'RadioAll']) {
            await restart(page);
            const steps = [...impactSteps(c, option), 'click:AsteroidCalc'];
            await sameAsDesktop(page, steps);
            if (option === 'RadioAll') {
                for (const [name, label] of Object.entries(c.labels))
                    assert.equal(await page.textContent(`#${name}`), label, `${c.name}: ${name}`);
            }
        }
    }
    await ctx.close();
});

test('each error path shows the desktop\'s message in a modal box', async () => {
    const paths = [
        ['paste:Lati:x'],
        ['paste:Lati:1e400'],
        ['paste:EditSize:'],
        ['paste:EditVelocity:1' + '0'.repeat(400)],
        ['paste:EditDencity:1', 'paste:EditSize:1', 'paste:EditVelocity:60972644402901452'],
        ['paste:Lati:<b>x</b>'],
    ];
    const { ctx, page } = await openPage();
    for (const steps of paths) {
        await restart(page);
        await sameAsDesktop(page, steps);
    }
    // The box is modal, shows markup as text, and Enter answers it.
    await restart(page);
    await page.$eval('#Lati', (el) => {
        el.select();
        const data = new DataTransfer();
        data.setData('text/plain', '<i>z</i>');
        el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').matches(':modal')), true);
    assert.equal(await page.evaluate(() => document.querySelector('#ErrorText i')), null);
    assert.equal(await page.textContent('#ErrorText'), "'<i>z</i>' は浮動小数点数ではありません.");
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').open), false);
    await ctx.close();
});

test('the digits-only fields refuse typed non-digits and take pastes whole', async () => {
    const { ctx, page } = await openPage();
    await sameAsDesktop(page, ['type:EditDencity:3.6x', 'type:EditSize:-12', 'paste:EditVelocity:2.5e4']);
    await ctx.close();
});

test('the model buttons, the options and the exit button', async () => {
    const { ctx, page } = await openPage();
    await sameAsDesktop(page, ['click:Mas', 'click:RadioNC', 'click:Mom', 'click:RadioAll']);
    await page.click('#Button1');
    assert.equal(await page.isVisible('#Earth'), false);
    await ctx.close();
});

test('a comma where the browser\'s language writes one', async () => {
    const { ctx, page } = await openPage({ locale: 'de-DE' });
    assert.equal(await page.inputValue('#Lati'), '0,00');
    assert.equal(await page.inputValue('#EditDencity'), '3,6000');
    await ctx.close();
});

test('after the first visit the page works offline', async () => {
    const ctx = await browser.newContext({ locale: 'en-US' });
    const { page } = await openPage({ context: ctx });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await restart(page);  // now under the service worker's control
    await ctx.setOffline(true);
    await restart(page);
    assert.equal(await page.inputValue('#EditDencity'), '3.6000');
    const manifest = await page.evaluate(async () =>
        (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.display, 'standalone');
    await ctx.close();
});
