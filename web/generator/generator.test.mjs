// The page generator on Designer files it must refuse, its font rules, and
// the page of window/earth.ui as assistive tools and touch screens take it:
// tab order, names, keyboards. Its texts are held against the desktop
// window by web/tests/page.test.mjs.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { DesignFonts } from './fonts.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const uiPath = join(root, 'window/earth.ui');
const designPath = join(root, 'window/design_fonts.json');
// The calculator's module as the site holds it (scripts/web.sh builds it).
const modulePath = join(
    process.env.EARTH_WEB_SITE ?? join(root, 'build-web/site'),
    'earth_web.js',
);
const ui = readFileSync(uiPath, 'utf8');
const design = JSON.parse(readFileSync(designPath, 'utf8'));

function generate(source) {
    const dir = mkdtempSync(join(tmpdir(), 'earth-page-'));
    try {
        const file = join(dir, 'earth.ui');
        writeFileSync(file, source);
        const run = spawnSync(
            process.execPath,
            [join(root, 'web/generate_page.mjs'), file, designPath, modulePath, join(dir, 'site')],
            { encoding: 'utf8' },
        );
        const html = run.status === 0 ? readFileSync(join(dir, 'site/index.html'), 'utf8') : '';
        return { status: run.status, stderr: run.stderr.replace(`${file}: `, ''), html };
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

// One change to the real file each, and the message that names it.
const LABEL1 = '<widget class="QLabel" name="Label1">';
const refused = [
    ['a tag closed by another', ['</ui>', '</uj>'], /^line \d+: .*"ui" != "uj"/],
    [
        'an unknown entity',
        ['<string>HELP</string>', '<string>&help;</string>'],
        /^line \d+: entity not found/,
    ],
    [
        'a control the page has not',
        ['class="QLabel" name="Label1"', 'class="QSpinBox" name="Label1"'],
        /^Label1: the page has no control for QSpinBox/,
    ],
    [
        'a property the page does not show',
        [LABEL1, `${LABEL1}<property name="wordWrap"><bool>true</bool></property>`],
        /^Label1: the page does not show the property wordWrap/,
    ],
    [
        'a layout',
        [LABEL1, `${LABEL1}<layout class="QVBoxLayout"/>`],
        /^Label1: the page has no <layout>/,
    ],
    [
        'a geometry that is no number',
        ['<x>24</x><y>59</y>', '<x>24.5</x><y>59</y>'],
        /^<x> is not a whole number: 24\.5/,
    ],
];

for (const [what, [from, to], message] of refused) {
    test(`refuses ${what}`, () => {
        const changed = ui.replace(from, to);
        assert.notEqual(changed, ui, 'the change applies to window/earth.ui');
        const { status, stderr } = generate(changed);
        assert.equal(status, 1);
        assert.match(stderr, message);
    });
}

test('reads character references and CDATA as text', () => {
    const { status, html } = generate(
        ui.replace('<string>HELP</string>', '<string>&#x48;E<![CDATA[L<P]]></string>'),
    );
    assert.equal(status, 0);
    assert.match(html, /id="HELP1"[^>]*>HEL&lt;P</);
});

test('font families as the desktop tells serif from sans', () => {
    const fonts = new DesignFonts(design);
    const cases = [
        ['ＭＳ 明朝', true],
        ['MS Mincho', true],
        ['ms mincho', true],
        ['Tahoma', false],
        ['ＭＳ ゴシック', false],
    ];
    for (const [family, serif] of cases) assert.equal(fonts.isMincho(family), serif, family);
});

// The page of the real file, once for the tests below.
const page = generate(ui);

function startTag(name) {
    const found = new RegExp(`<[a-z]+\\b[^>]*\\bid="${name}"[^>]*>`).exec(page.html);
    assert.ok(found, `the page has ${name}`);
    return found[0];
}

test('the controls come in the window\'s tab order, with no positive tabindex', () => {
    assert.equal(page.status, 0);
    const client = page.html.slice(page.html.indexOf('id="Earth"'), page.html.indexOf('</main>'));
    const focusable = [...client.matchAll(/<(?:input|button|textarea|div(?=[^>]*\bcontenteditable=))\b[^>]*\bid="(\w+)"/g)];
    const stops = [...ui.matchAll(/<tabstop>(\w+)<\/tabstop>/g)].map((m) => m[1]);
    assert.deepEqual(
        focusable.map((m) => m[1]),
        stops,
    );
    assert.doesNotMatch(page.html, /tabindex="[1-9]/);
});

test('a field is named by its caption and its unit', () => {
    const cases = [
        ['Edit2', '赤道速度 m/s'],
        ['Lati', '緯度 度'],
        ['Edit5', '遠心力と引力比'],
        ['Edit8', '地球の質量のモデル計算値'],
        ['EditDencity', '密度 g/cm3'],
        ['EditVelocity', '速度 m/s'],
    ];
    for (const [name, expected] of cases) {
        const ids = /aria-labelledby="([^"]*)"/.exec(startTag(name))?.[1] ?? '';
        const texts = ids.split(' ').map((id) => {
            const text = new RegExp(`id="${id}"[^>]*>([^<]*)<`).exec(page.html)?.[1];
            return text?.trim();
        });
        assert.equal(texts.join(' '), expected, name);
    }
});

test('each field brings up the on-screen keyboard that its kind in the calculator\'s table wants', async () => {
    const { default: createEarthCore } = await import(pathToFileURL(modulePath).href);
    const core = await createEarthCore({
        wasmBinary: readFileSync(modulePath.replace(/\.js$/, '.wasm')),
    });
    const wanted = { InputField: undefined, DigitsOnlyField: 'numeric', ResultField: 'none' };
    const fields = core.controls().filter(({ kind }) => kind in wanted);
    assert.ok(fields.some(({ kind }) => kind === 'DigitsOnlyField'));
    for (const { name, kind } of fields) {
        assert.equal(/\binputmode="(\w+)"/.exec(startTag(name))?.[1], wanted[kind], name);
    }
});
