// The guide and the chart in the page, in Debian's chromium: F1 and the
// 使い方 control open the desktop's guide pages in the browser's language,
// their links work, Escape and 閉じる give the calculator back; the chart's
// crossing is the desktop's for the latitude the calculator read, it follows
// the latitude, and it saves as SVG and as PNG; the guide's picture of the
// rotating frame carries the desktop's values and follows the latitude too.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium, open, serve } from './browser.mjs';
import { caseTables, desktop, impactSteps, siteDir } from './support.mjs';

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

async function openPage(locale) {
    const context = await browser.newContext({
        locale,
        viewport: { width: 1400, height: 1000 },
        acceptDownloads: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await open(page, url);
    return { context, page, errors };
}

// A guide page's heading, as its file in the site has it.
function headingOf(language, file) {
    const html = readFileSync(path.join(siteDir, 'guide', language, file), 'utf8');
    return html.match(/<h1[^>]*>([\s\S]*?)<\/h1>/)[1].replace(/<[^>]+>/g, '');
}

// Follows a link to a page of the guide, as a link in a page does.
async function visit(page, href) {
    await page.evaluate((href) => {
        const link = document.createElement('a');
        link.href = href;
        document.getElementById('GuidePage').append(link);
        link.click();
        link.remove();
    }, href);
}

const shownHeading = (page) => page.locator('#Guide[open] #GuidePage h1').textContent();

test("F1 and 使い方 open the guide's contents in the browser's language; Escape and 閉じる return", async () => {
    for (const [locale, language] of [
        ['ja-JP', 'ja'],
        ['en-US', 'en'],
        ['en-GB', 'en'],
    ]) {
        const { context, page, errors } = await openPage(locale);
        await page.locator('#Lati').focus();
        await page.keyboard.press('F1');
        assert.equal(await shownHeading(page), headingOf(language, 'index.html'), locale);
        assert.equal(await page.locator('#GuidePage').getAttribute('lang'), language);
        await page.keyboard.press('Escape');
        await page.locator('#Guide').waitFor({ state: 'hidden' });
        assert.equal(
            await page.evaluate(() => document.activeElement.id),
            'Lati',
            'Escape gives the focus back',
        );

        await page.locator('#GuideOpen').click();
        assert.equal(await shownHeading(page), headingOf(language, 'index.html'));
        await page.locator('#GuideClose').click();
        await page.locator('#Guide').waitFor({ state: 'hidden' });
        // The calculator is still in use.
        await page.locator('#Lati').fill('35');
        assert.equal(
            await page.locator('#Edit2').inputValue(),
            desktop('paste:Lati:35').fields.Edit2,
        );
        assert.deepEqual(errors, []);
        await context.close();
    }
});

test("every link between the guide's pages opens its page, at its place, and Back returns", async () => {
    const { context, page, errors } = await openPage('ja-JP');
    await page.keyboard.press('F1');
    await page.locator('#Guide[open] h1').waitFor();
    for (const language of ['ja', 'en']) {
        for (const file of readdirSync(path.join(siteDir, 'guide', language))) {
            await visit(page, new URL(`guide/${language}/${file}`, url).href);
            const heading = headingOf(language, file);
            await page.waitForFunction(
                (h) => document.querySelector('#GuidePage h1')?.textContent === h,
                heading,
            );
            const links = await page
                .locator('#GuidePage a[href]')
                .evaluateAll((as) => as.map((a) => a.href));
            for (const href of links) {
                const target = new URL(href);
                // The worked examples' links fill the calculator: a test of their own.
                if (target.protocol === 'earthspin:') continue;
                const [folder, name] = target.pathname.split('/').slice(-2);
                await page.locator(`#GuidePage a[href="${href}"]`).first().click();
                await page.waitForFunction(
                    (h) => document.querySelector('#GuidePage h1')?.textContent === h,
                    headingOf(folder, name),
                );
                assert.equal(await page.locator('#GuidePage').getAttribute('lang'), folder, href);
                if (target.hash && target.hash !== '#top') {
                    // The place is in view, under the tool bar.
                    const place = page.locator(`#GuidePage [id="guide-${target.hash.slice(1)}"]`);
                    assert.equal(await place.count(), 1, href);
                    const [box, article] = [
                        await place.boundingBox(),
                        await page.locator('#GuidePage').boundingBox(),
                    ];
                    assert.ok(box.y >= article.y - 1 && box.y < article.y + article.height, href);
                }
                await page.locator('#GuideBack').click();
                await page.waitForFunction(
                    (h) => document.querySelector('#GuidePage h1')?.textContent === h,
                    heading,
                );
            }
        }
    }
    assert.deepEqual(errors, []);
    await context.close();
});

// The chart's crossing as the page states it (text) and marks it (data).
async function chartCrossing(page) {
    return page.evaluate(() => {
        const figure = document.querySelector('#Chart[open] .chart-figure');
        return {
            period: figure.dataset.crossing === '' ? null : Number(figure.dataset.crossing),
            summary: document.getElementById('ChartSummary').textContent,
            label: figure.querySelector('#ChartCrossingLabel')?.textContent ?? null,
            title: figure.querySelector('svg > title').textContent,
        };
    });
}

test("the chart's crossing is the desktop's, and the chart follows the latitude typed", async () => {
    const { context, page, errors } = await openPage('en-US');
    await page.locator('#ChartOpen').click();
    await page.locator('#Chart[open] svg').waitFor();
    for (const { latitude, period, shown } of tables.crossings) {
        await page.locator('#Lati').fill(latitude);
        const crossing = await chartCrossing(page);
        assert.equal(crossing.period, period, `latitude ${latitude}`);
        if (period === null) {
            assert.match(crossing.summary, /does not reach 1/);
            assert.equal(crossing.label, null);
        } else {
            assert.ok(crossing.summary.endsWith(`at a period of ${shown} h`), crossing.summary);
            assert.equal(crossing.label, `${shown} h`);
        }
        assert.equal(crossing.title, crossing.summary, "the picture's text alternative");
    }
    // A text that does not read as a number leaves the chart as it was.
    const before = await chartCrossing(page);
    await page.locator('#Lati').fill('abc');
    await page.locator('#ErrorOK').click();
    assert.deepEqual(await chartCrossing(page), before);
    assert.deepEqual(errors, []);
    await context.close();
});

test("the row under the pointer, with the log's decimals", async () => {
    const { context, page, errors } = await openPage('en-US');
    await page.locator('#Lati').fill('35');
    await page.locator('#ChartOpen').click();
    await page.locator('#Chart[open] svg').waitFor();
    const log = (await page.evaluate(() => document.getElementById('Memo1').value)).split('\n');
    // Row 10 (1.0 h) of the sweep the field just ran, and the last (24 h).
    for (const row of [10, 240]) {
        const header = log.findLastIndex((l) => l.startsWith(' 自転周期'));
        const line = log[header + row];
        const [period, speed, force, ratio] = line.match(/-?[0-9.]+/g);
        const point = await page.evaluate((row) => {
            const svg = document.querySelector('#Chart .chart-figure svg');
            const [x, y] = svg
                .querySelector('polyline')
                .getAttribute('points')
                .split(' ')
                [row - 1].split(',');
            const at = new DOMPoint(Number(x), Number(y)).matrixTransform(svg.getScreenCTM());
            return { x: at.x, y: at.y };
        }, row);
        await page.mouse.move(point.x, point.y);
        const shown = await page.locator('#ChartHover text').allTextContents();
        assert.deepEqual(
            shown,
            [
                `Period ${period} h`,
                `Speed ${speed} m/s`,
                `Centrifugal force ${force} N`,
                `Force / gravity ${ratio}`,
            ],
            line,
        );
    }
    assert.deepEqual(errors, []);
    await context.close();
});

test('the chart saves as SVG and as PNG', async () => {
    const { context, page, errors } = await openPage('ja-JP');
    await page.locator('#Lati').fill('35');
    await page.keyboard.press('F1');
    await page.locator('#Guide[open] h1').waitFor();
    await page.locator('#GuideChart').click();
    await page.locator('#Chart[open] svg').waitFor();
    const save = async (link) => {
        const [download] = await Promise.all([
            page.waitForEvent('download'),
            page.locator(link).click(),
        ]);
        return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
    };
    const svg = await save('#ChartSaveSvg');
    assert.equal(svg.name, 'earthspin-chart.svg');
    const text = svg.bytes.toString('utf8');
    assert.match(text, /^<\?xml[^>]*>\s*<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    const expected = tables.crossings.find((c) => c.latitude === '35').shown;
    assert.ok(
        text.includes(
            `<title id="ChartSvgTitle">緯度 35.00 度 — 比が 1 になる周期: ${expected} 時間</title>`,
        ),
    );
    assert.equal((text.match(/<polyline /g) ?? []).length, 2);

    const png = await save('#ChartSavePng');
    assert.equal(png.name, 'earthspin-chart.png');
    assert.deepEqual(
        [...png.bytes.subarray(0, 8)],
        [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a],
    );
    // Twice the picture's size, as the desktop writes its PNG.
    assert.deepEqual([png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)], [1920, 1200]);
    assert.deepEqual(errors, []);
    await context.close();
});

test("offline, the guide's pages open from the worker's copy", async () => {
    const { context, page, errors } = await openPage('en-US');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await open(page, url);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await page.keyboard.press('F1');
    await page.locator('#Guide[open] h1').waitFor();
    for (const language of ['en', 'ja']) {
        for (const file of readdirSync(path.join(siteDir, 'guide', language))) {
            await visit(page, new URL(`guide/${language}/${file}`, url).href);
            await page.waitForFunction(
                (h) => document.querySelector('#GuidePage h1')?.textContent === h,
                headingOf(language, file),
            );
        }
    }
    await page.locator('#GuideChart').click();
    assert.equal(
        (await chartCrossing(page)).period,
        tables.crossings.find((c) => c.latitude === '0').period,
    );
    assert.deepEqual(errors, []);
    await context.close();
});

// The words of a picture of the rotating frame, values included, in order.
const pictureTexts = (svg) =>
    [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map(([, text]) => text);

test("the guide's picture of the rotating frame carries the desktop's values and follows the latitude", async () => {
    for (const [locale, language] of [
        ['ja-JP', 'ja'],
        ['en-US', 'en'],
    ]) {
        const { context, page, errors } = await openPage(locale);
        await page.keyboard.press('F1');
        await page.locator('#Guide[open] h1').waitFor();
        await visit(page, new URL(`guide/${language}/sweep.html#frame`, url).href);
        const picture = page.locator('#GuidePage img[data-picture]');
        await picture.waitFor();
        for (const { latitude, svg } of tables.frames.pictures.filter(
            (p) => p.language === language,
        )) {
            // Typed while the guide stays open: the picture is drawn again.
            await page.locator('#Lati').fill(latitude);
            const expected = pictureTexts(svg);
            await page.waitForFunction(
                (texts) =>
                    decodeURIComponent(
                        document.querySelector('#GuidePage img[data-picture]').src,
                    ).includes(texts.at(-2)),
                expected,
            );
            const shown = await picture.evaluate(async (image) => {
                await image.decode();
                const prefix = 'data:image/svg+xml;charset=utf-8,';
                return {
                    svg: decodeURIComponent(image.src.slice(prefix.length)),
                    width: image.naturalWidth,
                    prefixed: image.src.startsWith(prefix),
                };
            });
            assert.ok(shown.prefixed, 'an SVG document of its own');
            assert.equal(shown.width, 560, 'the picture, not its text alternative');
            assert.deepEqual(pictureTexts(shown.svg), expected, `latitude ${latitude}`);
        }
        // Closed and opened again after a change, it shows the new numbers.
        await page.locator('#GuideClose').click();
        await page.locator('#Guide').waitFor({ state: 'hidden' });
        const last = tables.frames.pictures.find(
            (p) => p.language === language && p.latitude === '0',
        );
        await page.locator('#Lati').fill(last.latitude);
        await page.locator('#GuideOpen').click();
        assert.deepEqual(
            pictureTexts(
                decodeURIComponent(await picture.getAttribute('src')).replace(/^data:[^,]*,/, ''),
            ),
            pictureTexts(last.svg),
        );
        assert.deepEqual(errors, []);
        await context.close();
    }
});

test("a worked example's link fills the impact fields as the desktop's guide does", async () => {
    const { context, page, errors } = await openPage('en-US');
    const example = { density: '3', size: '19', velocity: '19000' };
    // A page of the guide with one such link, as the desktop's pages write them.
    await page.route('**/guide/en/example.html', (route) =>
        route.fulfill({
            contentType: 'text/html',
            body: `<html><body><h1 id="top">Example</h1><p><a href="earthspin:impact?density=${example.density}&amp;diameter=${example.size}&amp;velocity=${example.velocity}">Chelyabinsk</a></p></body></html>`,
        }),
    );
    await page.keyboard.press('F1');
    await page.locator('#Guide[open] h1').waitFor();
    await visit(page, new URL('guide/en/example.html', url).href);
    await page.locator('#GuidePage a', { hasText: 'Chelyabinsk' }).click();
    const expected = desktop(...impactSteps(example, 'RadioAll').slice(0, 3)).fields;
    const shown = await page.evaluate(
        (names) =>
            Object.fromEntries(
                names.map((name) => {
                    const node = document.getElementById(name);
                    return [name, node instanceof HTMLInputElement ? node.value : node.textContent];
                }),
            ),
        Object.keys(expected),
    );
    assert.deepEqual(shown, expected);
    assert.equal(await shownHeading(page), 'Example', 'the page stays');
    assert.deepEqual(errors, []);
    await context.close();
});
