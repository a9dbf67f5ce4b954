// Writes the browser page of the calculator's window from the Designer file
// that the desktop window is built from, so both share one layout.
//
//     node web/generate_page.mjs <path/to/earth.ui> <outDir>
//
// writes <outDir>/index.html. A control, property or value that the page
// cannot show stops the run with a message: a dropped setting would go
// unnoticed in the page.

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const DESIGN_DPI = 96;
const POINTS_PER_INCH = 72;
// The desktop renames its main window to the form's name, and the error box
// takes the application's name as its caption; neither is in the .ui file.
const FORM_NAME = 'Earth';
const APP_NAME = 'earthspin';
// Qt's Fusion colours for a raised or sunken panel, as the desktop draws it.
const BEVEL_LIGHT = '#fff';
const BEVEL_DARK = '#9f9f9f';

class DesignError extends Error {}

// ---------------------------------------------------------------------------
// XML: what a Designer file holds. Elements, attributes, text, character
// references, comments, the declaration and CDATA; no DTD.

function parseXml(source) {
    const root = { name: '', attrs: {}, children: [] };
    const open = [root];
    const token =
        /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!\[CDATA\[([\s\S]*?)\]\]>|<\/([^\s>]+)\s*>|<([^\s/>!?]+)((?:\s+[^\s=/>]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)/y;
    const lineAt = (offset) => source.slice(0, offset).split('\n').length;
    while (token.lastIndex < source.length) {
        const at = token.lastIndex;
        const m = token.exec(source);
        if (!m) throw new DesignError(`line ${lineAt(at)}: not well-formed XML`);
        const [, cdata, closing, opening, attrs, empty, text] = m;
        const top = open[open.length - 1];
        if (cdata !== undefined) {
            top.children.push(cdata);
        } else if (closing !== undefined) {
            if (closing !== top.name) {
                throw new DesignError(`line ${lineAt(at)}: </${closing}> closes <${top.name}>`);
            }
            open.pop();
        } else if (opening !== undefined) {
            const element = { name: opening, attrs: parseAttributes(attrs), children: [] };
            top.children.push(element);
            if (!empty) open.push(element);
        } else if (text !== undefined) {
            top.children.push(decodeText(text));
        }
    }
    if (open.length !== 1) throw new DesignError(`<${open[open.length - 1].name}> is not closed`);
    const document = elements(root);
    if (document.length !== 1) throw new DesignError('not one document element');
    return document[0];
}

function parseAttributes(source) {
    const attrs = {};
    for (const m of source.matchAll(/([^\s=]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) {
        attrs[m[1]] = decodeText(m[2] ?? m[3]);
    }
    return attrs;
}

const NAMED_ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

function decodeText(text) {
    return text.replace(/&([^;]*);/g, (whole, name) => {
        if (name in NAMED_ENTITIES) return NAMED_ENTITIES[name];
        const code = /^#x[0-9a-f]+$/i.test(name)
            ? parseInt(name.slice(2), 16)
            : /^#[0-9]+$/.test(name)
              ? parseInt(name.slice(1), 10)
              : NaN;
        if (Number.isNaN(code)) throw new DesignError(`unknown entity ${whole}`);
        return String.fromCodePoint(code);
    });
}

function elements(node, name) {
    return node.children.filter(
        (c) => typeof c !== 'string' && (name === undefined || c.name === name),
    );
}

function only(node, name) {
    const found = elements(node, name);
    if (found.length !== 1) throw new DesignError(`<${node.name}> has ${found.length} <${name}>`);
    return found[0];
}

// A part of the file that nothing here reads, such as a layout, would be lost
// without a word.
function expectOnly(node, allowed) {
    for (const child of elements(node)) {
        if (!allowed.includes(child.name)) {
            throw new DesignError(
                `${node.attrs.name ?? node.name}: the page has no <${child.name}>`,
            );
        }
    }
}

// The text of an element exactly as written: blanks are captions too.
function textOf(node) {
    return node.children.filter((c) => typeof c === 'string').join('');
}

// ---------------------------------------------------------------------------
// Designer values

function wholeNumber(node) {
    const text = textOf(node).trim();
    if (!/^-?[0-9]+$/.test(text)) {
        throw new DesignError(`<${node.name}> is not a whole number: ${text}`);
    }
    return Number(text);
}

function numberOf(node, name) {
    return wholeNumber(only(node, name));
}

function boolOf(node) {
    const text = textOf(node).trim();
    if (text !== 'true' && text !== 'false') throw new DesignError(`not a bool: ${text}`);
    return text === 'true';
}

function valueOf(node) {
    switch (node.name) {
        case 'string':
            return textOf(node);
        case 'bool':
            return boolOf(node);
        case 'number':
            return wholeNumber(node);
        case 'enum':
            return textOf(node).trim();
        case 'rect':
            return {
                x: numberOf(node, 'x'),
                y: numberOf(node, 'y'),
                width: numberOf(node, 'width'),
                height: numberOf(node, 'height'),
            };
        case 'font':
            return fontOf(node);
        case 'palette':
            return paletteOf(node);
        default:
            throw new DesignError(`a property of type <${node.name}>`);
    }
}

function fontOf(node) {
    const font = {};
    for (const part of elements(node)) {
        switch (part.name) {
            case 'family':
                font.family = textOf(part);
                break;
            case 'pointsize':
                font.points = wholeNumber(part);
                break;
            case 'bold':
                font.bold = boolOf(part);
                break;
            default:
                throw new DesignError(`a font's <${part.name}>`);
        }
    }
    return font;
}

// The colours of the active state; the page has no inactive or disabled look.
function paletteOf(node) {
    const colours = {};
    for (const role of elements(only(node, 'active'), 'colorrole')) {
        const brush = only(role, 'brush');
        if (brush.attrs.brushstyle !== 'SolidPattern') {
            throw new DesignError(`a ${brush.attrs.brushstyle} brush for ${role.attrs.role}`);
        }
        const colour = only(brush, 'color');
        const [red, green, blue] = ['red', 'green', 'blue'].map((c) => numberOf(colour, c));
        const alpha = colour.attrs.alpha === undefined ? 255 : Number(colour.attrs.alpha);
        colours[role.attrs.role] = { red, green, blue, alpha };
    }
    return colours;
}

// A widget's properties, each taken once by the code that shows it; one left
// over at the end is a setting the page would silently lose.
class Properties {
    constructor(widget) {
        this.widget = widget;
        this.values = new Map();
        for (const p of elements(widget, 'property')) {
            const value = elements(p);
            if (value.length !== 1) {
                throw new DesignError(
                    `${widget.attrs.name}: the property ${p.attrs.name} holds no one value`,
                );
            }
            this.values.set(p.attrs.name, valueOf(value[0]));
        }
    }

    take(name) {
        const value = this.values.get(name);
        this.values.delete(name);
        return value;
    }

    need(name) {
        const value = this.take(name);
        if (value === undefined) throw new DesignError(`${this.widget.attrs.name} has no ${name}`);
        return value;
    }

    done() {
        for (const name of this.values.keys()) {
            throw new DesignError(
                `${this.widget.attrs.name}: the page does not show the property ${name}`,
            );
        }
    }
}

// ---------------------------------------------------------------------------
// HTML

function escapeText(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function escapeAttribute(text) {
    return escapeText(text).replace(/"/g, '&quot;');
}

function attributes(attrs) {
    let out = '';
    for (const [name, value] of Object.entries(attrs)) {
        if (value === undefined || value === false) continue;
        out += value === true ? ` ${name}` : ` ${name}="${escapeAttribute(String(value))}"`;
    }
    return out;
}

function tag(name, attrs, content) {
    const start = `<${name}${attributes(attrs)}>`;
    return content === undefined ? start : `${start}${content}</${name}>`;
}

function style(declarations) {
    return declarations.filter(Boolean).join(';');
}

function px(value) {
    return `${value}px`;
}

function place(rect) {
    return [`left:${px(rect.x)}`, `top:${px(rect.y)}`];
}

function box(rect) {
    return [...place(rect), `width:${px(rect.width)}`, `height:${px(rect.height)}`];
}

// ---------------------------------------------------------------------------
// Fonts: points at the design's 96 pixels per inch, the designed family
// first and the system's Japanese faces after it (a page loads no fonts).

function isMincho(family) {
    return family.includes('明朝') || /mincho/i.test(family);
}

function familyList(family) {
    const quoted = `'${family.replace(/['\\]/g, '\\$&')}'`;
    return `${quoted},${isMincho(family) ? 'var(--serif)' : 'var(--sans)'}`;
}

function fontPixels(font) {
    return Math.round((font.points * DESIGN_DPI) / POINTS_PER_INCH);
}

// The declarations of a control's font where it differs from its parent's.
function fontStyle(font, inherited) {
    if (!font) return [];
    const out = [];
    if (font.family !== undefined && font.family !== inherited.family) {
        out.push(`font-family:${familyList(font.family)}`);
    }
    if (font.points !== undefined && font.points !== inherited.points) {
        out.push(`font-size:${px(fontPixels(font))}`);
    }
    const bold = font.bold ?? inherited.bold ?? false;
    if (bold !== (inherited.bold ?? false)) out.push(`font-weight:${bold ? 700 : 400}`);
    return out;
}

function mergeFont(font, inherited) {
    return { ...inherited, ...(font ?? {}) };
}

// ---------------------------------------------------------------------------
// Controls

const SCROLL_BAR_POLICY = {
    'Qt::ScrollBarAlwaysOn': 'scroll',
    'Qt::ScrollBarAlwaysOff': 'hidden',
    'Qt::ScrollBarAsNeeded': 'auto',
};

function scrollPolicy(value) {
    if (value === undefined) return 'auto';
    const overflow = SCROLL_BAR_POLICY[value];
    if (!overflow) throw new DesignError(`scroll bar policy ${value}`);
    return overflow;
}

function bevel(props) {
    const shape = props.take('frameShape') ?? 'QFrame::NoFrame';
    const shadow = props.take('frameShadow') ?? 'QFrame::Plain';
    const width = props.take('lineWidth') ?? 1;
    if (shape === 'QFrame::NoFrame') return [];
    if (shape !== 'QFrame::Panel') throw new DesignError(`frame shape ${shape}`);
    const w = px(width);
    const n = px(-width);
    switch (shadow) {
        case 'QFrame::Raised':
            return [`box-shadow:inset ${w} ${w} ${BEVEL_LIGHT},inset ${n} ${n} ${BEVEL_DARK}`];
        case 'QFrame::Sunken':
            return [`box-shadow:inset ${w} ${w} ${BEVEL_DARK},inset ${n} ${n} ${BEVEL_LIGHT}`];
        case 'QFrame::Plain':
            return [`box-shadow:inset 0 0 0 ${w} currentColor`];
        default:
            throw new DesignError(`frame shadow ${shadow}`);
    }
}

// A parent's own colours: its background only where it fills it, as in Qt.
function colours(props) {
    const palette = props.take('palette') ?? {};
    const fills = props.take('autoFillBackground') ?? false;
    const out = [];
    for (const [role, colour] of Object.entries(palette)) {
        if (role === 'Window') {
            if (fills) out.push(`background:${cssColour(colour)}`);
        } else if (role === 'WindowText') {
            out.push(`color:${cssColour(colour)}`);
        } else {
            throw new DesignError(`the palette role ${role}`);
        }
    }
    return out;
}

function cssColour({ red, green, blue, alpha }) {
    return alpha === 255
        ? `rgb(${red},${green},${blue})`
        : `rgb(${red},${green},${blue},${alpha / 255})`;
}

function hexColour({ red, green, blue }) {
    return `#${[red, green, blue].map((c) => c.toString(16).padStart(2, '0')).join('')}`;
}

class PageWriter {
    constructor(ui) {
        this.ui = ui;
        this.tabOrder = new Map();
        const stops = elements(ui, 'tabstops')[0];
        if (stops) {
            elements(stops, 'tabstop').forEach((t, i) =>
                this.tabOrder.set(textOf(t).trim(), i + 1),
            );
        }
        this.placed = new Set();
    }

    tabIndex(name) {
        return this.tabOrder.get(name);
    }

    // The controls of a parent, in the file's order, which is also the order
    // the desktop stacks them in.
    children(parent, font, indent) {
        const lines = [];
        for (const widget of elements(parent, 'widget')) {
            lines.push(...this.control(widget, font, indent));
        }
        return lines;
    }

    control(widget, font, indent) {
        const name = widget.attrs.name;
        expectOnly(widget, widget.attrs.class === 'QFrame' ? ['property', 'widget'] : ['property']);
        const props = new Properties(widget);
        const pad = ' '.repeat(indent);
        const accessible = props.take('accessibleName');
        const ownFont = props.take('font');
        const fontDecl = fontStyle(ownFont, font);
        const common = { id: name, tabindex: this.tabIndex(name), 'aria-label': accessible };
        let lines;
        switch (widget.attrs.class) {
            case 'QLabel': {
                const rect = props.need('geometry');
                // A label sizes itself to its caption; the designed width is
                // kept only to narrow a caption that the page's fonts widen.
                // Labels that the desktop names for assistive tools are the
                // calculator's results.
                const css = style([...place(rect), `line-height:${px(rect.height)}`, ...fontDecl]);
                const element = accessible === undefined ? 'span' : 'output';
                const attrs = {
                    ...common,
                    tabindex: undefined,
                    class: 'lbl',
                    'data-width': rect.width,
                    style: css,
                };
                if (element === 'output') attrs['aria-live'] = 'off';
                lines = [pad + tag(element, attrs, escapeText(props.take('text') ?? ''))];
                break;
            }
            case 'QLineEdit': {
                const attrs = {
                    type: 'text',
                    ...common,
                    class: 'edit',
                    value: props.take('text') ?? '',
                    autocomplete: 'off',
                    spellcheck: 'false',
                    style: style([...box(props.need('geometry')), ...fontDecl]),
                };
                lines = [pad + tag('input', attrs)];
                break;
            }
            case 'QPushButton': {
                const attrs = {
                    type: 'button',
                    ...common,
                    class: 'btn',
                    style: style([...box(props.need('geometry')), ...fontDecl]),
                };
                lines = [pad + tag('button', attrs, escapeText(props.take('text') ?? ''))];
                break;
            }
            case 'QPlainTextEdit': {
                if (props.take('tabChangesFocus') !== true) {
                    throw new DesignError(`${name}: Tab would type a tab`);
                }
                const wrap = props.take('lineWrapMode') ?? 'QPlainTextEdit::WidgetWidth';
                if (wrap !== 'QPlainTextEdit::WidgetWidth' && wrap !== 'QPlainTextEdit::NoWrap') {
                    throw new DesignError(`${name}: line wrap mode ${wrap}`);
                }
                const x = scrollPolicy(props.take('horizontalScrollBarPolicy'));
                const y = scrollPolicy(props.take('verticalScrollBarPolicy'));
                const attrs = {
                    ...common,
                    class: 'memo',
                    wrap: wrap === 'QPlainTextEdit::NoWrap' ? 'off' : undefined,
                    spellcheck: 'false',
                    style: style([
                        ...box(props.need('geometry')),
                        x === y ? `overflow:${x}` : `overflow-x:${x};overflow-y:${y}`,
                        ...fontDecl,
                    ]),
                };
                // The parser drops a line break right after <textarea>: a text
                // that starts with one gets another in front.
                const text = props.take('plainText') ?? '';
                lines = [
                    pad +
                        tag(
                            'textarea',
                            attrs,
                            escapeText(text.startsWith('\n') ? `\n${text}` : text),
                        ),
                ];
                break;
            }
            case 'QRadioButton': {
                // Qt groups the options of one parent; so does the name here.
                const input = tag('input', {
                    type: 'radio',
                    name: widget.parentName,
                    ...common,
                    checked: props.take('checked') === true,
                });
                const css = style([...box(props.need('geometry')), ...fontDecl]);
                const caption = tag('span', {}, escapeText(props.take('text') ?? ''));
                lines = [pad + tag('label', { class: 'opt', style: css }, input + caption)];
                break;
            }
            case 'QProgressBar': {
                const minimum = props.take('minimum') ?? 0;
                if (minimum !== 0) {
                    throw new DesignError(`${name}: a bar that starts at ${minimum}`);
                }
                props.take('textVisible'); // a bar on the page shows no text either way
                const attrs = {
                    ...common,
                    class: 'bar',
                    max: props.take('maximum') ?? 100,
                    value: props.take('value') ?? 0,
                    style: style(box(props.need('geometry'))),
                };
                lines = [pad + tag('progress', attrs, '')];
                break;
            }
            case 'QFrame': {
                const childFont = mergeFont(ownFont, font);
                const attrs = {
                    ...common,
                    class: 'panel',
                    role: 'group',
                    style: style([
                        ...box(props.need('geometry')),
                        ...colours(props),
                        ...bevel(props),
                        ...fontDecl,
                    ]),
                };
                for (const child of elements(widget, 'widget')) child.parentName = name;
                lines = [
                    pad + tag('div', attrs),
                    ...this.children(widget, childFont, indent + 4),
                    `${pad}</div>`,
                ];
                break;
            }
            default:
                throw new DesignError(`${name}: the page has no control for ${widget.attrs.class}`);
        }
        props.done();
        this.placed.add(name);
        return lines;
    }

    menuBar(window, indent) {
        const pad = ' '.repeat(indent);
        const bar = elements(window, 'widget').find((w) => w.attrs.class === 'QMenuBar');
        if (!bar) return [];
        const texts = new Map();
        for (const action of elements(window, 'action')) {
            const props = new Properties(action);
            texts.set(action.attrs.name, props.need('text'));
            props.done();
        }
        expectOnly(bar, ['property', 'addaction']);
        const barProps = new Properties(bar);
        barProps.take('geometry'); // the bar is as wide as the window it is in
        barProps.done();
        const items = elements(bar, 'addaction').map((a) => {
            const name = a.attrs.name;
            if (!texts.has(name)) throw new DesignError(`${bar.attrs.name}: no action ${name}`);
            // A menu is reached by the keyboard's menu keys on the desktop, not by Tab.
            const attrs = { type: 'button', role: 'menuitem', id: name, tabindex: -1 };
            return pad + '    ' + tag('button', attrs, escapeText(texts.get(name)));
        });
        return [
            pad + tag('div', { class: 'menubar', id: bar.attrs.name, role: 'menubar' }),
            ...items,
            `${pad}</div>`,
        ];
    }

    page() {
        const window = only(this.ui, 'widget');
        if (window.attrs.class !== 'QMainWindow') {
            throw new DesignError(`a window of class ${window.attrs.class}`);
        }
        expectOnly(window, ['property', 'widget', 'action']);
        const props = new Properties(window);
        const geometry = props.need('geometry');
        const title = props.need('windowTitle');
        const font = props.need('font');
        props.done();
        if (!font.family || !font.points) {
            throw new DesignError('the window font needs a family and a size');
        }

        const central = elements(window, 'widget').find((w) => w.attrs.class === 'QWidget');
        if (!central) throw new DesignError('no central widget');
        for (const w of elements(window, 'widget')) {
            if (w !== central && w.attrs.class !== 'QMenuBar') {
                throw new DesignError(`${w.attrs.name} beside the central widget`);
            }
        }
        expectOnly(central, ['property', 'widget']);
        const centralProps = new Properties(central);
        // The browser's own bars take the window's colour.
        const face = centralProps.values.get('palette')?.Window;
        const client = style([
            `width:${px(geometry.width)}`,
            `height:${px(geometry.height)}`,
            ...colours(centralProps),
            `font-family:${familyList(font.family)}`,
            `font-size:${px(fontPixels(font))}`,
            font.bold ? 'font-weight:700' : '',
        ]);
        centralProps.done();
        for (const child of elements(central, 'widget')) child.parentName = FORM_NAME;

        const controls = this.children(central, font, 8);
        for (const name of this.tabOrder.keys()) {
            if (!this.placed.has(name)) throw new DesignError(`the tab stop ${name} is no control`);
        }

        const caption = escapeText(title);
        return [
            '<!DOCTYPE html>',
            '<html lang="ja">',
            '<head>',
            '<meta charset="utf-8">',
            '<meta name="viewport" content="width=device-width, initial-scale=1">',
            face ? `<meta name="theme-color" content="${hexColour(face)}">` : '',
            `<title>${caption}</title>`,
            '<link rel="manifest" href="manifest.webmanifest">',
            '<link rel="icon" href="earthspin-192.png" sizes="192x192" type="image/png">',
            '<link rel="stylesheet" href="style.css">',
            // The calculator's module compiles while the page is parsed and
            // styled (app.js takes it from here); a server that does not send
            // it as application/wasm costs the streaming only.
            '<script>self.earthWasm = fetch("earth_web.wasm").then((r) => { if (!r.ok) throw new Error(r.statusText); return WebAssembly.compileStreaming(r.clone()).catch(() => r.arrayBuffer().then((b) => WebAssembly.compile(b))); });</script>',
            // The program's glue loads beside app.js, not after it.
            '<link rel="modulepreload" href="earth_web.js">',
            '<script type="module" src="app.js"></script>',
            '</head>',
            '<body>',
            '<p id="Status" class="status" role="status">読み込み中…</p>',
            '<noscript><p class="status">この計算機には JavaScript が必要です。</p></noscript>',
            // The designed place of the window; start-up places it anew.
            tag('div', { class: 'window', id: 'Frame', style: style(place(geometry)) }),
            '    <div class="caption">',
            '        <img src="earthspin-192.png" width="16" height="16" alt="" decoding="async">',
            `        <span class="title" id="Caption">${caption}</span>`,
            '        <span class="box" aria-hidden="true">&#x2500;</span>',
            '        <span class="box" aria-hidden="true">&#x25a1;</span>',
            '        <button type="button" class="box close" id="CloseBox" tabindex="-1" aria-label="閉じる">&#x2715;</button>',
            '    </div>',
            ...this.menuBar(window, 4),
            `    ${tag('div', { class: 'client', id: FORM_NAME, style: client })}`,
            ...controls,
            '    </div>',
            '</div>',
            ...errorBox(),
            '</body>',
            '</html>',
            '',
        ]
            .filter((line, i, all) => line !== '' || i === all.length - 1)
            .join('\n');
    }
}

// The application's error box: the message, a stop sign and OK, captioned
// with the application's name.
function errorBox() {
    return [
        '<dialog id="ErrorBox" class="msgbox" role="alertdialog" aria-labelledby="ErrorTitle" aria-describedby="ErrorText">',
        '    <div class="caption">',
        `        <span class="title" id="ErrorTitle">${APP_NAME}</span>`,
        '        <button type="button" class="box close" id="ErrorClose" tabindex="-1" aria-label="閉じる">&#x2715;</button>',
        '    </div>',
        '    <div class="msgbody">',
        '        <svg class="stop" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">' +
            '<circle cx="16" cy="16" r="15" fill="#e81123"/>' +
            '<path d="M10.5 10.5l11 11m0-11l-11 11" stroke="#fff" stroke-width="2.6" stroke-linecap="round"/></svg>',
        '        <p id="ErrorText"></p>',
        '    </div>',
        '    <div class="msgbuttons"><button type="button" class="btn" id="ErrorOK" autofocus>OK</button></div>',
        '</dialog>',
    ];
}

function main(args) {
    if (args.length !== 2) {
        process.stderr.write('usage: node generate_page.mjs <path/to/earth.ui> <outDir>\n');
        return 2;
    }
    const [uiPath, outDir] = args;
    let html;
    try {
        const ui = parseXml(readFileSync(uiPath, 'utf8'));
        if (ui.name !== 'ui') throw new DesignError(`<${ui.name}> is no Designer file`);
        html = new PageWriter(ui).page();
    } catch (error) {
        if (!(error instanceof DesignError)) throw error;
        process.stderr.write(`${uiPath}: ${error.message}\n`);
        return 1;
    }
    mkdirSync(outDir, { recursive: true });
    writeFileSync(join(outDir, 'index.html'), html);
    return 0;
}

process.exitCode = main(process.argv.slice(2));
