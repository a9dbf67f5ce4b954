// SPDX-License-Identifier: MIT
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

// The fields whose changes run an operation, and those of them that take
// typed digits only.
const INPUT_FIELDS = ['Lati', 'EditDencity', 'EditSize', 'EditVelocity'];
const DIGITS_ONLY = new Set(['EditDencity', 'EditSize', 'EditVelocity']);
const CLICKS = {
    Calc: 'CalcClick',
    Mom: 'MomClick',
    Mas: 'MasClick',
    AsteroidCalc: 'AsteroidCalcClick',
    Button1: 'Button1Click',
};
// What the user types, as opposed to what a paste or a drop brings.
const TYPED = new Set(['insertText', 'insertCompositionText', 'insertReplacementText']);
// As long as a desktop field gets: a longer paste is refused, not cut.
const MAX_FIELD_LENGTH = 32767;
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

function control(name) {
    let node = controls.get(name);
    if (!node) {
        node = byId(name);
        if (!node) throw new Error(`the page has no control ${name}`);
        controls.set(name, node);
    }
    return node;
}

let earth = null;
let started = false;
let closed = false;
let returnFocus = null;
let scrollQueued = false;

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
        if (node.localName === 'input') {
            node.value = text;
        } else {
            node.textContent = text;
        }
    },

    // `text` is one or more lines, each after a line break. The calculator
    // appends before it writes anything else, so the measure of where the log
    // is scrolled to finds the layout as the last frame left it.
    appendLog(text) {
        // At start-up the log is one empty line and so at its end.
        const follow = !started || atLogEnd();
        const end = memo.textLength;
        // Appended where it ends, leaving the user's selection and scroll alone.
        memo.setRangeText(text, end, end, 'preserve');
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
        status.textContent = '終了しました。ページを再読み込みすると、もう一度起動します。';
        status.hidden = false;
    },

    placeWindow(top, left, width, height) {
        // Inside the page where it fits; where it does not, from the page's
        // top left corner on. CSS keeps it so when the page is resized.
        const s = frame.style;
        s.left = `max(0px, min(${left}px, 100% - ${width}px))`;
        s.top = `max(0px, min(${top}px, 100% - ${height}px))`;
        s.width = `${width}px`;
        s.height = `${height}px`;
        // The client area now takes what the frame leaves of the outer size.
        client.style.width = 'auto';
        client.style.height = 'auto';
    },

    setPanelWidth(width) {
        panel.style.width = `${width}px`;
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
    if (field.value.length - (end - start) + line.length > MAX_FIELD_LENGTH) return;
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

function wire() {
    for (const [name, operation] of Object.entries(CLICKS)) {
        const button = control(name);
        button.addEventListener('click', () => dispatch((e) => e[operation]()));
        button.addEventListener('keydown', clickOnEnter);
    }
    for (const name of INPUT_FIELDS) {
        const field = control(name);
        // Every change: typing, deleting, undo, a paste, a drop.
        field.addEventListener('input', (event) => {
            if (!event.isComposing) changed(field);
        });
        field.addEventListener('compositionstart', startComposing);
        field.addEventListener('compositionend', (event) => {
            if (DIGITS_ONLY.has(name)) keepDigits(field, event.data);
            composing.delete(field);
            changed(field);
        });
        if (DIGITS_ONLY.has(name)) {
            field.inputMode = 'numeric';
            field.addEventListener('beforeinput', refuseTypedNonDigits);
        }
    }
    for (const field of client.querySelectorAll('input.edit')) {
        field.addEventListener('paste', pasteFirstLine);
    }
    for (const option of client.querySelectorAll('.opt input')) {
        option.addEventListener('change', () => {
            if (option.checked) dispatch((e) => e.choose(option.id));
        });
    }
    panel.addEventListener('click', (event) => {
        if (event.target === panel && event.button === 0) dispatch((e) => e.InpactClick());
    });
    byId('CloseBox').addEventListener('click', () => view.close());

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
// designed: tighter letters, so that it stays clear of its neighbours. Read
// from the layout the browser makes anyway, before the first paint.
function fitCaptions() {
    if (!('ResizeObserver' in window)) return;
    const observer = new ResizeObserver((entries) => {
        observer.disconnect(); // once: these captions never change
        for (const { target, borderBoxSize, contentRect } of entries) {
            const designed = Number(target.dataset.width);
            const width = borderBoxSize?.[0]?.inlineSize ?? contentRect.width;
            const excess = width - designed;
            const letters = target.textContent.length;
            if (!letters || width <= designed * 1.1 || excess <= 8) continue;
            target.style.letterSpacing = `${-Math.ceil(excess / letters)}px`;
        }
    });
    // Results (<output>) keep their letters: their texts change.
    for (const label of client.querySelectorAll('span.lbl[data-width]')) observer.observe(label);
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

async function start() {
    const separator = decimalSeparator();
    wire();
    fitCaptions();
    const core = await loading;
    performance.mark('earth-core');  // the module compiled and instantiated (bench/web.sh)
    earth = new core.EarthPage(view);
    earth.setDecimalSeparator(separator);
    dispatch((e) => e.FormCreate());
    started = true;
    status.hidden = true;
    document.documentElement.dataset.ready = '1';
    performance.mark('earth-ready');
    // The first tab stop has the focus when the window comes up.
    if (document.activeElement === document.body) {
        client.querySelector('[tabindex="1"]')?.focus({ preventScroll: true });
    }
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
