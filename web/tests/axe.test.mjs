// axe-core on the page in each engine: no violations once loaded, with the
// error box open, in the reflowed layout of a phone, and with the guide open.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { ViewportUnavailable } from './browser.mjs';
import { eachEngine } from './engines.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The violations axe finds in the page as it is now, one line each.
async function violations(page) {
    await page.evaluate((source) => { if (!window.axe) (0, eval)(source); }, axeSource);
    const found = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] })
        .then((r) => r.violations.map((v) => ({
            id: v.id, impact: v.impact, help: v.help,
            nodes: v.nodes.slice(0, 3).map((n) => n.target.join(' ')), count: v.nodes.length,
        }))));
    return found.map((v) => `${v.id} (${v.impact}, ${v.count}): ${v.help} — ${v.nodes.join(', ')}`);
}

// The guide is opened by F1 and by a control of its own; its markup names
// neither yet, so the check looks for a dialog or region that says it is the
// guide.
const guideOpen = () => [...document.querySelectorAll('dialog[open], [role=dialog], [id*=guide i], [class*=guide i]')]
    .some((el) => el.getBoundingClientRect().height > 0);

eachEngine((session) => {
    const states = [
        { name: 'loaded', width: 1400, height: 1000, async reach() {} },
        {
            name: 'with the error box open', width: 1400, height: 1000,
            async reach(page) {
                await page.paste('#Lati', 'x');
                await page.waitFor(() => document.getElementById('ErrorBox').open);
            },
        },
        { name: 'in the reflowed layout of a phone', width: 390, height: 844, touch: true, async reach() {} },
        {
            name: 'with the guide open', width: 1400, height: 1000,
            async reach(page) {
                await page.focus('#Lati');
                await page.press('F1');
                await page.waitFor(guideOpen, undefined, 5000).catch(() => {
                    throw new Error('F1 opens no guide in the page');
                });
            },
        },
    ];
    for (const state of states) {
        test(`axe finds nothing ${state.name}`, async (t) => {
            let page;
            try {
                page = await session.engine.newPage({
                    width: state.width, height: state.height, touch: state.touch, mobile: state.touch, locale: 'ja-JP',
                });
            } catch (error) {
                if (!(error instanceof ViewportUnavailable)) throw error;
                t.skip(error.message);
                return;
            }
            try {
                await page.open(session.url);
                await state.reach(page);
                assert.deepEqual(await violations(page), [], `${session.name}, ${state.name}`);
            } finally {
                await page.close();
            }
        });
    }
});
