// The page on the screens students have, in each engine: nothing wider than
// the device, nothing cut or overlapping, text and targets large enough to
// read and touch. Touch and a mobile viewport are emulated on the tablets and
// the phone where the engine can (browser.mjs, `capabilities`); the touch
// floors are held where the page is on a touch screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ViewportUnavailable } from './browser.mjs';
import { eachEngine } from './engines.mjs';
import { devices } from './support.mjs';

// The designed 8 pt, and the legibility floor and the target size (WCAG 2.2,
// 2.5.8) on a touch screen.
const designedText = 8 * 96 / 72;
const touchText = 12;
const touchTarget = 24;

// What the page lays out, measured in the page: its width, the boxes of its
// controls and targets, the text sizes as drawn (transforms included) and the
// texts cut by their box.
function measure() {
    // Drawn at all: a text for assistive tools only (clipped to nothing, the
    // usual visually hidden heading) is not.
    const visible = (el) => {
        const box = el.getBoundingClientRect();
        const style = getComputedStyle(el);
        return box.width > 1 && box.height > 1 && style.visibility !== 'hidden' &&
            style.clipPath !== 'inset(50%)';
    };
    const name = (el) => el.id ? `#${el.id}` : `${el.tagName.toLowerCase()}.${el.className}`;
    const rect = (el) => {
        const b = el.getBoundingClientRect();
        return { left: b.left + scrollX, top: b.top + scrollY, right: b.right + scrollX, bottom: b.bottom + scrollY };
    };
    // The scale a box is drawn at: its drawn width over its laid-out width,
    // which is a whole number of pixels (so a difference under one pixel is
    // that rounding, not a scale).
    const scaleOf = (el) => {
        const drawn = el.getBoundingClientRect().width;
        return !el.offsetWidth || Math.abs(drawn - el.offsetWidth) < 1 ? 1 : drawn / el.offsetWidth;
    };
    const controls = [...document.querySelectorAll('input, button, select, textarea, output, progress, a[href], summary, [tabindex]')]
        .filter(visible);
    // A target is what a tap on it reaches: the control and the captions
    // that are its labels.
    const targets = controls.filter((el) => !(el instanceof HTMLOutputElement || el instanceof HTMLProgressElement)
        && !el.disabled && !el.readOnly).map((el) => {
        const boxes = [rect(el), ...[...(el.labels ?? [])].filter(visible).map(rect)];
        const union = {
            left: Math.min(...boxes.map((b) => b.left)), top: Math.min(...boxes.map((b) => b.top)),
            right: Math.max(...boxes.map((b) => b.right)), bottom: Math.max(...boxes.map((b) => b.bottom)),
        };
        return { name: name(el), box: rect(el), union, width: union.right - union.left, height: union.bottom - union.top };
    });
    // The text as drawn: its font size times the scale its box is drawn at.
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const el = node.parentElement;
        if (!node.textContent.trim() || !el || !visible(el)) continue;
        const scale = scaleOf(el);
        texts.push({ name: name(el), text: node.textContent.trim().slice(0, 20), size: parseFloat(getComputedStyle(el).fontSize) * scale });
    }
    for (const el of controls.filter((el) => el instanceof HTMLInputElement || el instanceof HTMLTextAreaElement)) {
        const scale = scaleOf(el);
        texts.push({ name: name(el), text: el.value.slice(0, 20), size: parseFloat(getComputedStyle(el).fontSize) * scale });
    }
    // Texts cut: a text drawn beyond a box that clips it, or beyond the page;
    // and texts drawn over a control that is not theirs (a caption over its
    // value).
    const cut = [], over = [];
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walk.nextNode(); node; node = walk.nextNode()) {
        const el = node.parentElement;
        if (!node.textContent.trim() || !el || !visible(el)) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        // The glyphs are drawn in the em box, which the font's line box
        // (what the range measures) holds with room above and below.
        const b = range.getBoundingClientRect();
        const em = parseFloat(getComputedStyle(el).fontSize) * scaleOf(el);
        const room = Math.max(0, (b.height - em) / 2);
        const r = { left: b.left + scrollX, top: b.top + scrollY + room, right: b.right + scrollX, bottom: b.bottom + scrollY - room };
        const label = `${name(el)} "${node.textContent.trim().slice(0, 20)}"`;
        // A scroller (the log) does not cut what it scrolls to: a line
        // scrolled out of its view is not drawn, one in view is held against
        // the boxes up to the scroller.
        const scroller = el.closest('.memo');
        if (scroller) {
            const v = scroller.getBoundingClientRect();
            if (b.bottom <= v.top || b.top >= v.bottom || b.right <= v.left || b.left >= v.right) continue;
        }
        for (let box = el; box && box !== document.documentElement; box = box.parentElement) {
            if (box === scroller) break;
            const style = getComputedStyle(box);
            if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
            const c = box.getBoundingClientRect();
            const left = c.left + scrollX + box.clientLeft, top = c.top + scrollY + box.clientTop;
            if (r.left < left - 1 || r.top < top - 1 || r.right > left + box.clientWidth + 1 || r.bottom > top + box.clientHeight + 1) {
                cut.push(`${label} by ${name(box)}`);
                break;
            }
        }
        if (r.left < -0.5 || r.right > innerWidth + 0.5) cut.push(`${label} beyond the page`);
        for (const control of controls) {
            if (control.contains(el) || [...(control.labels ?? [])].some((l) => l.contains(el))) continue;
            const o = rect(control);
            if (Math.min(r.right, o.right) - Math.max(r.left, o.left) > 0.5 && Math.min(r.bottom, o.bottom) - Math.max(r.top, o.top) > 0.5)
                over.push(`${label} over ${name(control)}`);
        }
    }
    // A field's value wider than the field.
    for (const el of controls.filter((el) => el instanceof HTMLInputElement && el.type === 'text' || el instanceof HTMLOutputElement)) {
        if (el.scrollWidth > el.clientWidth + 1) cut.push(`${name(el)} "${(el.value ?? '').slice(0, 20)}" by its field`);
    }
    return {
        scrollWidth: document.documentElement.scrollWidth,
        innerWidth,
        scrollHeight: document.documentElement.scrollHeight,
        touchScreen: matchMedia('(pointer: coarse)').matches,
        controls: controls.map((el) => ({ name: name(el), box: rect(el), contains: controls.filter((o) => o !== el && el.contains(o)).map(name) })),
        targets,
        texts,
        cut,
        over,
    };
}

const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
    && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;

// A target on a touch screen is 24 × 24 px at least, its captions included
// (a tap on a caption chooses its option). WCAG 2.2's spacing exception for
// smaller targets is not taken: the fields, menu items and option circles are
// to be large enough for a finger themselves.
const targetFails = (target) => target.width < touchTarget || target.height < touchTarget;

eachEngine((session) => {
    for (const device of devices) {
        const size = `${device.width}×${device.height}`;
        test(`${device.name} ${size}${device.touch && session.can.touch ? ', touch' : ''}`, async (t) => {
            let page;
            try {
                page = await session.engine.newPage({
                    width: device.width, height: device.height, touch: device.touch, mobile: device.touch, locale: 'ja-JP',
                });
            } catch (error) {
                if (!(error instanceof ViewportUnavailable)) throw error;
                t.skip(error.message);
                return;
            }
            try {
                await page.open(session.url);
                await page.frame();
                const m = await page.evaluate(measure);
                const problems = [];
                // Against the device's width: a mobile browser widens its
                // layout viewport to a page that does not fit, and zooms out.
                if (m.scrollWidth > device.width || m.innerWidth > device.width)
                    problems.push(`the page is ${m.scrollWidth} px wide (viewport ${m.innerWidth}) on a ${device.width} px screen`);
                for (const c of m.controls) {
                    if (c.box.left < -0.5 || c.box.top < -0.5 || c.box.right > device.width + 0.5 || c.box.bottom > m.scrollHeight + 0.5)
                        problems.push(`${c.name} is outside the page: ${JSON.stringify(c.box)}`);
                }
                for (const [i, a] of m.controls.entries()) {
                    for (const b of m.controls.slice(i + 1)) {
                        if (!a.contains.includes(b.name) && !b.contains.includes(a.name) && overlap(a.box, b.box))
                            problems.push(`${a.name} overlaps ${b.name}`);
                    }
                }
                for (const text of m.cut) problems.push(`text cut: ${text}`);
                for (const text of m.over) problems.push(`text drawn over a control: ${text}`);
                const touch = device.touch && m.touchScreen;
                const floor = touch ? touchText : designedText;
                const small = m.texts.filter((x) => x.size < floor - 0.01);
                if (small.length)
                    problems.push(`${small.length} texts under ${floor.toFixed(2)} px, e.g. ` +
                        small.slice(0, 3).map((x) => `${x.name} "${x.text}" ${x.size.toFixed(2)} px`).join(', '));
                if (touch) {
                    const failing = m.targets.filter(targetFails);
                    if (failing.length)
                        problems.push(`${failing.length} of ${m.targets.length} targets under ${touchTarget} px, e.g. ` +
                            failing.slice(0, 3).map((x) => `${x.name} ${x.width.toFixed(1)}×${x.height.toFixed(1)}`).join(', '));
                }
                // Where the designed layout fits, it stands at the left or in
                // the middle, not at a place of its own.
                if (device.holdsDesign) {
                    const left = Math.min(...m.controls.map((c) => c.box.left));
                    const right = device.width - Math.max(...m.controls.map((c) => c.box.right));
                    if (left > 24 && Math.abs(left - right) > 2)
                        problems.push(`the layout stands ${left.toFixed(0)} px from the left and ${right.toFixed(0)} px from the right`);
                }
                if (device.touch && session.can.touch)
                    assert.ok(m.touchScreen, `${session.name} was to emulate a touch screen`);
                assert.deepEqual(problems, [], `${session.name} at ${size}`);
            } finally {
                await page.close();
            }
        });
    }
});
