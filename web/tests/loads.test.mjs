// Every load starts as the program starts, in each engine: after a reload,
// after Back and Forward (the back-forward cache included) and after a reload
// offline, the page shows the desktop window's start-up texts and its log the
// start-up's 483 lines, whatever was done before.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { eachEngine } from './engines.mjs';
import { assertSameShown, caseTables, desktop, pageShown } from './support.mjs';

const tables = caseTables();
const startUp = desktop();

// Another page of the same site, to go away to and come back from.
const files = { '/away.html': '<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>away</title><p>away</p>' };

eachEngine((session) => {
    const away = () => new URL('away.html', session.url).href;

    // A latitude typed and a model button pressed: a log longer than the
    // start-up's and fields of its own.
    async function use(page) {
        await page.focus('#Lati');
        await page.press('Control+A');
        await page.type('35');
        await page.click('#Mas');
        const log = await page.evaluate(() => document.getElementById('Memo1').value.split('\n').length);
        assert.notEqual(log, 483, 'the use changes the log');
    }

    // The start-up's state, once the page says its start-up is done and a
    // frame later (a page restored from the back-forward cache says so at once).
    async function assertStartUp(page, label) {
        await page.ready();
        await page.frame();
        const shown = await pageShown(page, Object.keys(tables.layout));
        assert.equal(shown.log.length, 483, `${session.name}, ${label}: log lines`);
        assertSameShown(shown, startUp, `${session.name}, ${label}`);
    }

    const cases = [
        {
            name: 'a reload', async run(page) {
                await page.open(session.url);
                await use(page);
                await page.reload();
            },
        },
        {
            name: 'a second reload', async run(page) {
                await page.open(session.url);
                await page.reload();
                await page.ready();
                await use(page);
                await page.reload();
            },
        },
        {
            name: 'Back', async run(page) {
                await page.open(session.url);
                await use(page);
                await page.goto(away());
                await page.back();
            },
        },
        {
            name: 'Forward', async run(page) {
                await page.goto(away());
                await page.open(session.url);
                await use(page);
                await page.back();
                await page.forward();
            },
        },
        {
            name: 'a reload offline', needs: 'offline', async run(page) {
                await page.open(session.url);
                await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
                await page.reload();  // now under the service worker's control
                await page.ready();
                await use(page);
                await page.setOffline(true);
                await page.reload();
            },
        },
    ];
    for (const c of cases) {
        const skip = c.needs && !session.can[c.needs] && `${session.name} has no ${c.needs} mode`;
        test(`after ${c.name} the page shows the start-up`, { skip }, async () => {
            const page = await session.engine.newPage({ width: 1400, height: 1000, locale: 'en-US' });
            try {
                await c.run(page);
                await assertStartUp(page, c.name);
            } finally {
                await page.close();
            }
        });
    }
}, { files });
