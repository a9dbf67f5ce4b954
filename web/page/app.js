// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
// (The comment above: Chromium compiles all of this file's functions while
// it streams in, off the page's thread, rather than each on its first call
// during start-up.)
// The calculator's page. The calculator runs in the WebAssembly module: it
// reaches the page through `view` below, and the page reaches it with one
// call per event, as the desktop window's widgets do.
import createEarthCore from './earth_web.js';

// First of all: the module, which index.html began to compile, is
// instantiated while the page is set up.
const loading = new Promise((resolve, reject) => {
    const compiled = self.earthWasm ?? WebAssembly.compileStreaming(fetch('earth_web.wasm'));
    createEarthCore({
        instantiateWasm(imports, receive) {
            compiled
                .then((module) => WebAssembly.instantiate(module, imports))
                .then((instance) => receive(instance), reject);
            return {};
        },
    }).then(resolve, reject);
});

// What the user types, as opposed to what a paste or a drop brings.
const TYPED = new Set(['insertText', 'insertCompositionText', 'insertReplacementText']);
// As long as a desktop field gets (the module's maxFieldLength): a longer
// paste is refused, not cut.
let maxFieldLength = 0;
const LINE_BREAK = /[\r\n\u2028\u2029]/;

const byId = (id) => document.getElementById(id);
const frame = byId('Frame');
const client = byId('Earth');
const memo = byId('Memo1');
const bar = byId('ProgressBar');
const panel = byId('Inpact');
const status = byId('Status');
const errorBox = byId('ErrorBox');
const errorText = byId('ErrorText');

const controls = new Map();

// The browser keeps a log or a field's text over a reload or Back and puts it
// back before this script runs; the calculator must start from the texts of
// the markup, as the program starts from its form. Nothing is kept to put back
// either.
const markup = markupState();

// What the markup shows before start-up writes anything (a field's default
// value is its markup's, whatever the browser put back).
function markupState() {
    const state = [];
    for (const node of client.querySelectorAll('[id]')) {
        if (node.type === 'radio' || node.type === 'checkbox') {
            state.push(() => (node.checked = node.defaultChecked));
        } else if (node.localName === 'input' || node.localName === 'textarea') {
            state.push(() => (node.value = node.defaultValue));
        } else if (node.localName === 'progress') {
            const value = node.value;
            state.push(() => (node.value = value));
        } else if (node === memo) {
            const lines = [...memo.childNodes].map((line) => line.cloneNode(true));
            state.push(() => memo.replaceChildren(...lines.map((line) => line.cloneNode(true))));
        } else if (node.localName === 'output' || node.matches('.lbl')) {
            const text = node.textContent;
            state.push(() => (node.textContent = text));
        }
    }
    return state;
}

function control(name) {
    let node = controls.get(name);
    if (!node) {
        node = byId(name);
        if (!node) throw new Error(`the page has no control ${name}`);
        controls.set(name, node);
    }
    return node;
}

let core = null;
let earth = null;
let started = false;
let closed = false;
let returnFocus = null;
let scrollQueued = false;

// The results (fields and labels the calculator writes) that an event changed,
// told to screen readers at its end in one polite announcement.
const results = new Set();
const changedResults = new Set();
const announcer = document.createElement('div');
announcer.id = 'Announcer';
announcer.setAttribute('role', 'status');
announcer.setAttribute('aria-live', 'polite');
// Heard, not seen: the page shows the results themselves.
announcer.style.cssText =
    'position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap';
document.body.append(announcer);

// After the exit: the page says so and offers to start again in place.
const ended = document.createElement('div');
ended.id = 'Ended';
ended.className = 'status';
ended.hidden = true;
const endedText = document.createElement('p');
endedText.textContent = '終了しました';
const again = document.createElement('button');
again.type = 'button';
again.id = 'StartAgain';
again.textContent = 'もう一度始める';
ended.append(endedText, again);
frame.before(ended);

// The calculator keeps what it shows itself and hands the page what an
// operation changed once the operation is done (web/page_view.h): a sweep's
// 240 writes of each result come here as its last text, its 241 log lines as
// one append. It reads text(), isChecked() and progress() once, at start.
const view = {
    text(name) {
        const node = control(name);
        return node.localName === 'input' ? node.value : node.textContent;
    },

    isChecked(name) {
        return control(name).checked;
    },

    progress() {
        return bar.value;
    },

    progressMax() {
        return bar.max;
    },

    setText(name, text) {
        const node = control(name);
        const property = node.localName === 'input' ? 'value' : 'textContent';
        if (started && results.has(name) && node[property] !== text) changedResults.add(name);
        node[property] = text;
    },

    // `text` is one or more lines, each after a line break. The calculator
    // appends before it writes anything else, so the measure of where the log
    // is scrolled to finds the layout as the last frame left it.
    appendLog(text) {
        // At start-up the log is one empty line and so at its end.
        const follow = !started || atLogEnd();
        // Appended where it ends, leaving the user's selection and scroll alone.
        appendLines(text);
        if (follow) scrollLogToEnd();
    },

    setChecked(name, checked) {
        control(name).checked = checked;
    },

    setProgress(position) {
        bar.value = position;
    },

    close() {
        closed = true;
        if (errorBox.open) errorBox.close();
        frame.hidden = true;
        ended.hidden = false;
        again.focus();
    },

    // The page is the window, and the browser places it.
    placeWindow() {},

    // In the design's pixels, as the style sheet scales them (index.html).
    setPanelWidth(width) {
        panel.style.setProperty('--w', String(width));
    },

    // After what the operation wrote before it failed is on the page.
    showError(message) {
        errorText.textContent = message;
        if (errorBox.open) return;
        returnFocus = document.activeElement;
        errorBox.showModal();
    },
};

function dispatch(operation) {
    if (!earth || closed) return;
    operation(earth);
    announce();
}

// "緯度 35、遠心力 0.0337 N": each changed result by its name (its caption and
// unit, as the markup names it for assistive tools) and its new text.
function announce() {
    if (changedResults.size === 0) return;
    const parts = [];
    for (const name of changedResults) {
        const node = control(name);
        const text = node.localName === 'input' ? node.value : node.textContent;
        parts.push([accessibleName(node), text, described(node)].filter(Boolean).join(' '));
    }
    changedResults.clear();
    announcer.textContent = parts.join('、');
}

function textsOf(ids) {
    return (ids ?? '')
        .split(/\s+/)
        .map((id) => byId(id)?.textContent.trim())
        .filter(Boolean)
        .join(' ');
}

function accessibleName(node) {
    return (
        textsOf(node.getAttribute('aria-labelledby')) ||
        node.getAttribute('aria-label') ||
        [...(node.labels ?? [])].map((label) => label.textContent.trim()).join(' ')
    );
}

function described(node) {
    return textsOf(node.getAttribute('aria-describedby'));
}

// The log is one block a line in pages of LOG_PAGE lines, a block each
// (web/generator/controls.mjs): the browser skips the pages out of view
// (style.css), so that the log's layout does not grow with its length. The
// first of the lines goes on at the end of the last line, each other is a
// block of its own.
const LOG_PAGE = 64;

function lastLogPage() {
    let last = memo.lastElementChild;
    if (!last) memo.append((last = document.createElement('div')));
    return last;
}

function appendLines(text) {
    const [first, ...rest] = text.split('\n');
    if (first) {
        const page = lastLogPage();
        let last = page.lastElementChild;
        if (!last) page.append((last = document.createElement('div')));
        if (last.lastChild?.localName === 'br') last.lastChild.remove();
        last.append(first);
    }
    let page = lastLogPage();
    let room = LOG_PAGE - page.childElementCount;
    let lines = document.createDocumentFragment();
    for (const line of rest) {
        if (room <= 0) {
            page.append(lines);
            countLines(page);
            page = memo.appendChild(document.createElement('div'));
            lines = document.createDocumentFragment();
            room = LOG_PAGE;
        }
        const block = document.createElement('div');
        if (line) block.textContent = line;
        else block.append(document.createElement('br'));
        lines.append(block);
        room--;
    }
    page.append(lines);
    countLines(page);
}

// How tall the page is until it is first laid out (style.css).
function countLines(page) {
    page.style.setProperty('--lines', String(page.childElementCount));
}

// The log's text as a textarea gives it, a line break between two lines:
// what the user typed and pasted into it included. A <br> ends a line unless
// it only holds an empty one open; a block inside a line starts a line.
function logText() {
    const lines = [];
    let line = '';
    const walk = (node) => {
        node.childNodes.forEach((child, i) => {
            if (child.nodeType === Node.TEXT_NODE) {
                line += child.data;
            } else if (child.localName === 'br') {
                if (i < node.childNodes.length - 1) {
                    lines.push(line);
                    line = '';
                }
            } else if (child.nodeType === Node.ELEMENT_NODE) {
                if (i > 0 && isBlock(child)) {
                    lines.push(line);
                    line = '';
                }
                walk(child);
            }
        });
    };
    walk(memo);
    lines.push(line);
    return lines.join('\n');
}

function isBlock(node) {
    return node.localName === 'div' || node.localName === 'p';
}

Object.defineProperty(memo, 'value', { get: logText, configurable: true });

// Ctrl+Home and Ctrl+End (Shift: selecting) go to the log's first and last
// line themselves: the browser finds no way across the lines it has not laid
// out.
function logEnds(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    if (event.key !== 'Home' && event.key !== 'End') return;
    event.preventDefault();
    const toEnd = event.key === 'End';
    const page = toEnd ? memo.lastElementChild : memo.firstElementChild;
    const line = toEnd ? page?.lastElementChild : page?.firstElementChild;
    if (!line) return;
    const text = toEnd ? line.lastChild : line.firstChild;
    const [node, offset] =
        text?.nodeType === Node.TEXT_NODE ? [text, toEnd ? text.length : 0] : [line, 0];
    const selection = getSelection();
    if (event.shiftKey) selection.extend(node, offset);
    else selection.collapse(node, offset);
    memo.scrollTop = toEnd ? memo.scrollHeight : 0;
}

function atLogEnd() {
    return memo.scrollHeight - memo.scrollTop - memo.clientHeight <= 1;
}

function scrollLogToEnd() {
    if (scrollQueued) return;
    scrollQueued = true;
    // In the next frame, whose layout it then shares, instead of one of its own now.
    requestAnimationFrame(() => {
        scrollQueued = false;
        memo.scrollTop = memo.scrollHeight;
    });
}

// ---------------------------------------------------------------------------
// The user's side

// The calculator runs the field's operation unless the text is the one it
// last saw.
function changed(field) {
    dispatch((e) => e.edit(field.id, field.value));
}

function refuseTypedNonDigits(event) {
    if (!TYPED.has(event.inputType)) return;
    const data = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    if (/[^0-9]/.test(data)) event.preventDefault();
}

// An input method's text cannot be refused on its way in: what it put in the
// field is cut down to its digits when it is done.
const composing = new Map();

function startComposing(event) {
    const field = event.currentTarget;
    composing.set(field, {
        value: field.value,
        start: field.selectionStart,
        end: field.selectionEnd,
    });
}

function keepDigits(field, data) {
    const before = composing.get(field);
    if (!before || !data || !/[^0-9]/.test(data)) return;
    const head = before.value.slice(0, before.start);
    const tail = before.value.slice(before.end);
    if (field.value === head + data + tail) {
        const digits = data.replace(/[^0-9]/g, '');
        field.value = head + digits + tail;
        field.setSelectionRange(head.length + digits.length, head.length + digits.length);
    } else {
        // Not where the selection was: refused whole.
        field.value = before.value;
        field.setSelectionRange(before.start, before.end);
    }
}

// A desktop field holds no line break: a paste brings the clipboard's first line.
function pasteFirstLine(event) {
    const field = event.currentTarget;
    if (!event.clipboardData) return;
    event.preventDefault();
    const line = event.clipboardData.getData('text/plain').split(LINE_BREAK, 1)[0] ?? '';
    const start = field.selectionStart;
    const end = field.selectionEnd;
    // An empty clipboard still replaces the selection.
    if (!line && start === end) return;
    if (field.value.length - (end - start) + line.length > maxFieldLength) return;
    field.setRangeText(line, start, end, 'end');
    field.dispatchEvent(
        new InputEvent('input', { inputType: 'insertFromPaste', data: line, bubbles: true }),
    );
}

function clickOnEnter(event) {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    // One click a press, and none with a modifier, as on the desktop.
    if (event.repeat || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    event.currentTarget.click();
}

// Answering the box gives the focus back at once: the next key typed goes
// where the user was typing. (The dialog's close event comes a task later.)
function closeErrorBox() {
    errorBox.close();
    restoreFocus();
}

function restoreFocus() {
    const target = returnFocus;
    returnFocus = null;
    if (target?.isConnected && typeof target.focus === 'function') {
        // Chromium gives the focus back itself as the box closes under a
        // click, but typing then goes nowhere until the field is focused anew.
        if (document.activeElement === target) target.blur();
        target.focus({ preventScroll: true });
    }
}

// The window's controls and the operations of their events come from the
// calculator's table (core.controls(): {name, kind, operation} each).
function wireControls(core) {
    maxFieldLength = core.maxFieldLength;
    for (const { name, kind, operation } of core.controls()) {
        const node = control(name);
        switch (kind) {
            case 'ResultField':
                results.add(name);
                // Selectable and editable from a keyboard as on the desktop,
                // but a tap does not bring up the on-screen keyboard.
                node.inputMode = 'none';
                break;
            case 'Label':
                results.add(name);
                break;
            case 'InputField':
            case 'DigitsOnlyField':
                wireInput(node, kind === 'DigitsOnlyField');
                break;
            case 'Option':
                node.addEventListener('change', () => {
                    if (node.checked) dispatch((e) => e.choose(name));
                });
                break;
            case 'Button':
                node.addEventListener('click', () => dispatch((e) => e[operation]()));
                node.addEventListener('keydown', clickOnEnter);
                break;
            case 'Panel':
                node.addEventListener('click', (event) => {
                    if (event.target === node && event.button === 0) {
                        dispatch((e) => e[operation]());
                    }
                });
                break;
        }
    }
    memo.addEventListener('keydown', logEnds);
    for (const field of client.querySelectorAll('input.edit')) {
        field.addEventListener('paste', pasteFirstLine);
    }
}

function wireInput(field, digitsOnly) {
    // Every change: typing, deleting, undo, a paste, a drop.
    field.addEventListener('input', (event) => {
        if (!event.isComposing) changed(field);
    });
    field.addEventListener('compositionstart', startComposing);
    field.addEventListener('compositionend', (event) => {
        if (digitsOnly) keepDigits(field, event.data);
        composing.delete(field);
        changed(field);
    });
    if (digitsOnly) {
        field.inputMode = 'numeric';
        field.addEventListener('beforeinput', refuseTypedNonDigits);
    }
}

// The page's own controls.
function wire() {
    again.addEventListener('click', () => {
        startUp();
        focusFirst();
    });
    // A page the browser kept and shows again (Back, Forward) starts again as
    // a new load does.
    addEventListener('pageshow', (event) => {
        if (event.persisted && core) startUp();
    });

    byId('ErrorOK').addEventListener('click', closeErrorBox);
    byId('ErrorClose').addEventListener('click', closeErrorBox);
    errorBox.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== 'Escape') return;
        event.preventDefault();
        // A key held since before the box came up does not close it.
        if (!event.repeat) closeErrorBox();
    });
    errorBox.addEventListener('close', restoreFocus);
}

// The desktop's rule for a caption that the system's fonts make wider than
// designed: tighter letters, so that it stays clear of its neighbours. Each
// caption is measured once it is laid out (an element not yet shown reports
// no size), against its designed width at the page's scale; the letters are
// tightened in em, so that they keep the fit at any scale.
function fitCaptions() {
    if (!('ResizeObserver' in window)) return;
    // The desktop's constants (window/design_fonts.json), carried by the page.
    const tolerance = Number(client.dataset.fitTolerance);
    const slack = Number(client.dataset.fitSlack);
    const observer = new ResizeObserver((entries) => {
        const wide = [];
        for (const { target, borderBoxSize, contentRect } of entries) {
            const width = borderBoxSize?.[0]?.inlineSize ?? contentRect.width;
            if (!width) continue; // not laid out yet
            observer.unobserve(target); // these captions never change
            const css = getComputedStyle(target);
            const scale = parseFloat(css.getPropertyValue('--u')) || 1;
            const designed = Number(target.dataset.width) * scale;
            const letters = target.textContent.length;
            if (!letters) continue;
            const desktopFits = width <= designed * tolerance || width - designed <= slack * scale;
            // The page's own limit besides: never into the next control on its row.
            const room = Number(target.dataset.room ?? Infinity) * scale;
            const goal = desktopFits ? room : Math.min(designed, room);
            if (width > goal) wide.push({ target, goal, letters, size: parseFloat(css.fontSize) });
        }
        // First the font's own proportional widths for Japanese, which close
        // up full-width punctuation and kana without the glyphs touching;
        // tighter letters only for what is left. All measured after all are
        // set: one layout for them, not one each.
        for (const { target } of wide) target.style.fontFeatureSettings = '"palt"';
        const narrowed = wide.map(({ target }) => target.getBoundingClientRect().width);
        wide.forEach(({ target, goal, letters, size }, i) => {
            if (narrowed[i] <= goal) return;
            const tighten = Math.ceil(((narrowed[i] - goal) / letters / size) * 1000) / 1000;
            target.style.letterSpacing = `${-tighten}em`;
        });
    });
    // Results (<output>) keep their letters: their texts change.
    for (const label of client.querySelectorAll('span.lbl[data-width]')) observer.observe(label);
}

// The guide (F1 or its control) and the chart (its control) load when first
// asked for (guide.js), not with the calculator.
function offerCompanions(separator) {
    let companions = null;
    const open = (which) => {
        companions ??= import('./guide.js').then((guide) =>
            guide.startCompanions(() => earth, separator),
        );
        companions.then((c) => c[which].open());
    };
    document.addEventListener('keydown', (event) => {
        if (event.key !== 'F1' || event.repeat) return;
        event.preventDefault();
        if (!errorBox.open && !closed) open('guide');
    });
    byId('GuideOpen')?.addEventListener('click', () => open('guide'));
    byId('ChartOpen')?.addEventListener('click', () => open('chart'));
}

function decimalSeparator() {
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        const decimal = parts.find((part) => part.type === 'decimal');
        if (decimal && decimal.value.length === 1) return decimal.value;
    } catch {
        // A language tag that Intl does not know: the default below.
    }
    return '.';
}

function startWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then(
        // A worker from an earlier visit looks for a newer build of the site.
        () => navigator.serviceWorker.controller?.postMessage('refresh'),
        () => {}, // without one the page needs the network each time
    );
}

// The program's start: the window's texts as the markup has them, a new
// calculator, and its start-up.
function startUp() {
    for (const reset of markup) reset();
    changedResults.clear();
    announcer.textContent = '';
    if (errorBox.open) errorBox.close();
    earth?.delete();
    earth = null;
    started = false;
    closed = false;
    earth = new core.EarthPage(view);
    earth.setDecimalSeparator(decimalSeparator());
    dispatch((e) => e.FormCreate());
    started = true;
    ended.hidden = true;
    frame.hidden = false;
}

function focusFirst() {
    client.querySelector('input, button, textarea, [contenteditable]')?.focus({ preventScroll: true });
}

// Lets the browser paint and take input between two long pieces of start-up.
function nextTask() {
    if (globalThis.scheduler?.yield) return scheduler.yield();
    return new Promise((resolve) => setTimeout(resolve));
}

// After the next frame is drawn.
function afterPaint() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

async function start() {
    wire();
    fitCaptions();
    core = await loading;
    performance.mark('earth-core');  // the module compiled and instantiated (bench/web.sh)
    // Instantiating, start-up's calculation and the window's first layout
    // are each a task of their own.
    await nextTask();
    wireControls(core);
    startUp();
    offerCompanions(decimalSeparator());
    status.hidden = true;
    document.documentElement.dataset.ready = '1';
    performance.mark('earth-ready');
    // The first tab stop has the focus when the window comes up, in the
    // frame that first draws it: after the log has been laid out there to be
    // scrolled to its end (scrollLogToEnd, queued first), so that focusing
    // lays out nothing of its own, and not a frame later, which would be one
    // more style update and paint.
    requestAnimationFrame(() => {
        if (document.activeElement === document.body) focusFirst();
    });
    await afterPaint();
    performance.mark('earth-interactive');  // the window drawn and taking input (bench/web.sh)
    // After start-up: the worker's copies of the files do not compete with it.
    if ('requestIdleCallback' in window) {
        requestIdleCallback(startWorker, { timeout: 3000 });
    } else {
        setTimeout(startWorker, 500);
    }
}

try {
    await start();
} catch (error) {
    if (!closed) {
        status.textContent = '計算機を起動できませんでした。ページを再読み込みしてください。';
        status.hidden = false;
    }
    throw error;
}
