// The page in each of the three engines (chromium, firefox-esr, WebKitGTK;
// browser.mjs): what it shows after start-up, after keys typed, pastes and
// clicks, held against the desktop window's texts for the same steps.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { eachEngine } from './engines.mjs';
import {
    answerErrors, assertSameShown, caseTables, desktop, impactSteps, pageShown,
} from './support.mjs';

const tables = caseTables();

eachEngine((session) => {
    async function openPage({ locale = 'en-US' } = {}) {
        const page = await session.engine.newPage({ locale, width: 1400, height: 1000 });
        await page.open(session.url);
        return page;
    }

    // A new start, as the desktop's texts are each from one.
    async function restart(page) {
        await page.open(session.url);
    }

    const shown = (page, errors) => pageShown(page, Object.keys(tables.layout), errors);

    // The steps of the desktop's window_texts, done on the page.
    async function perform(page, steps, errors) {
        for (const step of steps) {
            const [verb, name, ...rest] = step.split(':');
            const text = rest.join(':');
            if (verb === 'type') {
                // Key by key, answering each error box before the next key, as
                // the box is modal and a user has to.
                await page.focus(`#${name}`);
                await page.press('Control+A');
                for (const key of text) {
                    await page.type(key);
                    await answerErrors(page, errors);
                }
            } else if (verb === 'paste') {
                await page.paste(`#${name}`, text);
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
        const page = await openPage();
        assertSameShown(await shown(page), desktop(), 'start-up');
        assert.equal(await page.evaluate(() => document.getElementById('Memo1').value.split('\n').length), 483);
        await page.close();
    });

    test('a latitude typed key by key', async () => {
        const page = await openPage();
        for (const { latitude } of tables.latitudes) {
            await restart(page);
            await sameAsDesktop(page, [`type:Lati:${latitude}`]);
        }
        await page.close();
    });

    test('the impact cases in both options', async () => {
        const page = await openPage();
        for (const c of tables.impact) {
            for (const option of ['RadioNC', 'RadioAll']) {
                await restart(page);
                const steps = [...impactSteps(c, option), 'click:AsteroidCalc'];
                await sameAsDesktop(page, steps);
                if (option === 'RadioAll') {
                    for (const [name, label] of Object.entries(c.labels))
                        assert.equal(await page.text(`#${name}`), label, `${c.name}: ${name}`);
                }
            }
        }
        await page.close();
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
        const page = await openPage();
        for (const steps of paths) {
            await restart(page);
            await sameAsDesktop(page, steps);
        }
        // The box is modal, shows markup as text, and Enter answers it.
        await restart(page);
        await page.paste('#Lati', '<i>z</i>');
        assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').matches(':modal')), true);
        assert.equal(await page.evaluate(() => document.querySelector('#ErrorText i')), null);
        assert.equal(await page.text('#ErrorText'), "'<i>z</i>' は浮動小数点数ではありません.");
        await page.press('Enter');
        assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').open), false);
        await page.close();
    });

    test('the digits-only fields refuse typed non-digits and take pastes whole', async () => {
        const page = await openPage();
        await sameAsDesktop(page, ['type:EditDencity:3.6x', 'type:EditSize:-12', 'paste:EditVelocity:2.5e4']);
        await page.close();
    });

    test('the model buttons, the options and the exit button', async () => {
        const page = await openPage();
        await sameAsDesktop(page, ['click:Mas', 'click:RadioNC', 'click:Mom', 'click:RadioAll']);
        await page.click('#Button1');
        assert.equal(await page.visible('#Earth'), false);
        await page.close();
    });

    test('a comma where the browser\'s language writes one',
        { skip: !session.can.locale && `${session.name} sets no language per page` }, async () => {
        const page = await openPage({ locale: 'de-DE' });
        assert.equal(await page.value('#Lati'), '0,00');
        assert.equal(await page.value('#EditDencity'), '3,6000');
        await page.close();
    });

    test('after the first visit the page works offline',
        { skip: !session.can.offline && `${session.name} has no offline mode` }, async () => {
        const page = await openPage();
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        await restart(page);  // now under the service worker's control
        await page.setOffline(true);
        await restart(page);
        assert.equal(await page.value('#EditDencity'), '3.6000');
        const manifest = await page.evaluate(async () =>
            (await fetch(document.querySelector('link[rel=manifest]').href)).json());
        assert.equal(manifest.display, 'standalone');
        await page.close();
    });

});
