// The WebAssembly module without a browser: the calculator's texts on a
// headless page against the desktop window's, case by case.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    assertSameShown, caseTables, desktop, HeadlessPage, impactSteps, keystrokes, loadCore,
} from './support.mjs';

const core = await loadCore();
const tables = caseTables();

function startedPage(separator = '.') {
    const page = new HeadlessPage(tables.layout);
    const earth = new core.EarthPage(page);
    earth.setDecimalSeparator(separator);
    earth.FormCreate();
    return { page, earth };
}

test('start-up shows what the desktop window shows', () => {
    const { page } = startedPage();
    assertSameShown(page.shown(), desktop(), 'start-up');
    assert.equal(page.log.length, 483);
    assert.deepEqual(page.placement, { top: 150, left: 300, width: 1000, height: 840 });
    assert.equal(page.panelWidth, 360);
});

test('a latitude typed key by key gives the desktop window\'s rows and fields', () => {
    for (const { latitude } of tables.latitudes) {
        const { page, earth } = startedPage();
        for (const text of keystrokes(latitude)) page.edit(earth, 'Lati', text);
        assertSameShown(page.shown(), desktop(`type:Lati:${latitude}`), `latitude "${latitude}"`);
    }
});

test('the impact cases give the table\'s labels and the desktop\'s in both options', () => {
    for (const c of tables.impact) {
        for (const option of ['RadioAll', 'RadioNC']) {
            const { page, earth } = startedPage();
            page.edit(earth, 'EditDencity', c.density);
            page.edit(earth, 'EditSize', c.size);
            page.edit(earth, 'EditVelocity', c.velocity);
            if (option === 'RadioNC') page.choose(earth, 'RadioNC');
            else earth.AsteroidCalcClick();
            const reference = desktop(...impactSteps(c, option),
                ...(option === 'RadioAll' ? ['click:AsteroidCalc'] : []));
            assertSameShown(page.shown(), reference, `${c.name}, ${option}`);
            if (option === 'RadioAll') {
                for (const [name, label] of Object.entries(c.labels))
                    assert.equal(page.texts[name], label, `${c.name}: ${name}`);
            }
        }
    }
});

test('every error path shows the desktop\'s message and leaves its texts', () => {
    const paths = [
        ['Lati', 'x'],                      // not a number
        ['Lati', '1e400'],                  // beyond the double range
        ['EditSize', ''],                   // emptied
        ['EditDencity', '1e5000'],          // beyond the extended range
        ['EditVelocity', '1' + '0'.repeat(400)],
        ['EditVelocity', '60972644402901452', ['EditDencity', '1'], ['EditSize', '1']],  // 0 divides
    ];
    for (const [field, text, ...before] of paths) {
        const { page, earth } = startedPage();
        for (const [f, t] of before) page.edit(earth, f, t);
        page.edit(earth, field, text);
        const steps = [...before.map(([f, t]) => `paste:${f}:${t}`), `paste:${field}:${text}`];
        const reference = desktop(...steps);
        assert.ok(reference.errors.length > 0, steps.join(' '));
        assertSameShown(page.shown(), reference, steps.join(' '));
    }
});

test('the model buttons and the exit button', () => {
    const { page, earth } = startedPage();
    earth.MasClick();
    earth.MomClick();
    assertSameShown(page.shown(), desktop('click:Mas', 'click:Mom'), 'model buttons');
    earth.InpactClick();
    assert.equal(page.closed, false);
    earth.Button1Click();
    assert.equal(page.closed, true);
});

test('the same text again runs nothing; the option already chosen runs nothing', () => {
    const { page, earth } = startedPage();
    const lines = page.log.length;
    page.edit(earth, 'Lati', page.texts.Lati);
    page.choose(earth, 'RadioAll');
    assert.equal(page.log.length, lines);
    assert.throws(() => earth.edit('Edit1', '1'));
    assert.throws(() => earth.choose('Calc'));
});

test('a comma as the decimal separator', () => {
    const { page, earth } = startedPage(',');
    assert.equal(page.texts.Lati, '0,00');
    assert.equal(page.texts.EditDencity, '3,6000');
    page.edit(earth, 'Lati', '35,5');
    assert.deepEqual(page.errors, []);
    page.edit(earth, 'Lati', '35.5');
    assert.deepEqual(page.errors, ["'35.5' は浮動小数点数ではありません."]);
});

test('the guide\'s picture of the rotating frame is the desktop\'s, byte for byte', () => {
    const { colours, fontPixels, pictures } = tables.frames;
    for (const { latitude, language, svg } of pictures) {
        const { page, earth } = startedPage();
        page.edit(earth, 'Lati', latitude);
        assert.equal(earth.rotatingFrame(language, colours, fontPixels), svg,
            `latitude ${latitude}, ${language}`);
    }
});
