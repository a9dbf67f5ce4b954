// The page of the calculator's window: its controls from the Designer file,
// set into the page's template (page.html).

import { readFileSync } from 'node:fs';

import { CONTROLS, colours } from './controls.mjs';
import {
    DesignError,
    Properties,
    elements,
    expectOnly,
    nameOf,
    only,
    textOf,
} from './designer.mjs';
import {
    cssColour,
    escapeAttribute,
    escapeText,
    fillTemplate,
    hexColour,
    style,
    tag,
} from './html.mjs';

// The desktop renames its main window to the form's name, and the error box
// takes the application's name as its caption; neither is in the .ui file.
const FORM_NAME = 'Earth';
const APP_NAME = 'earthspin';

const TEMPLATE = readFileSync(new URL('page.html', import.meta.url), 'utf8');

// On a touch screen the window is drawn larger, so that its 8-point text is
// at least 12 CSS pixels and its controls reach a finger's 24.
const TOUCH_SCALE = 1.1;
// The narrowest log beside the sweep, and the space around a moved part, in
// the design's pixels.
const LOG_MIN = 240;
const MARGIN = 8;

// The parts of the window, which the page moves as wholes where the designed
// layout does not fit: the sweep with its fields and the model buttons on the
// left, the log in the middle, the impact panel on the right, and under the
// log the sweep's progress. A label above the log and the panel heads the part
// it stands over.
const PARTS = ['sweep', 'log', 'panel', 'foot'];

function bottom(rect) {
    return rect.y + rect.height;
}

function right(rect) {
    return rect.x + rect.width;
}

function overlap(a0, a1, b0, b1) {
    return Math.min(a1, b1) - Math.max(a0, b0) > 0;
}

function sameRow(a, b) {
    return overlap(a.y, bottom(a), b.y, bottom(b));
}

function sameColumn(a, b) {
    return overlap(a.x, right(a), b.x, right(b));
}

// Row by row, as one reads.
function byPlace(a, b) {
    if (sameRow(a.rect, b.rect)) return a.rect.x - b.rect.x;
    return a.rect.y - b.rect.y;
}

export class PageWriter {
    constructor(ui, fonts, kinds) {
        this.ui = ui;
        this.fonts = fonts;
        this.kinds = kinds;
        this.tabOrder = new Map();
        const stops = elements(ui, 'tabstops')[0];
        if (stops) {
            elements(stops, 'tabstop').forEach((t, i) =>
                this.tabOrder.set(textOf(t).trim(), i + 1),
            );
        }
        this.placed = new Set();
        this.parts = null;
    }

    // What the order and the names need of each control of a parent.
    entries(parent) {
        return elements(parent, 'widget').map((widget) => {
            const props = new Properties(widget);
            const name = nameOf(widget);
            const cls = widget.getAttribute('class');
            const entry = {
                widget,
                name,
                cls,
                rect: props.peek('geometry'),
                text: props.peek('text'),
                accessible: props.peek('accessibleName'),
                stop: this.tabOrder.get(name),
            };
            // A container is reached where its first tab stop is.
            if (cls === 'QFrame') {
                const inner = elements(widget, 'widget')
                    .map((w) => this.tabOrder.get(nameOf(w)))
                    .filter((i) => i !== undefined);
                if (inner.length) entry.stop = Math.min(...inner);
            }
            if (!entry.rect) throw new DesignError(`${name} has no geometry`);
            return entry;
        });
    }

    isCaption(entry) {
        return (
            entry.cls === 'QLabel' &&
            this.kinds.get(entry.name) !== 'Label' &&
            (entry.text ?? '').trim() !== ''
        );
    }

    // The labels that name a control: the captions on its row to its left
    // and the unit to its right; a field with none there takes the caption
    // above it. Results keep the names the desktop gives them.
    labelledBy(entry, siblings) {
        if (!['QLineEdit', 'QLabel', 'QProgressBar', 'QPlainTextEdit'].includes(entry.cls)) return {};
        if (entry.cls === 'QLabel' && this.kinds.get(entry.name) !== 'Label') return {};
        const row = siblings.filter((s) => s !== entry && sameRow(s.rect, entry.rect));
        const captions = row
            .filter((s) => this.isCaption(s) && right(s.rect) <= entry.rect.x + 2)
            .sort((a, b) => a.rect.x - b.rect.x);
        const unit = row
            .filter((s) => this.isCaption(s) && s.rect.x >= right(entry.rect) - 2)
            .sort((a, b) => a.rect.x - b.rect.x)[0];
        if (entry.cls === 'QLineEdit') {
            if (!captions.length) {
                const above = siblings
                    .filter(
                        (s) =>
                            this.isCaption(s) &&
                            bottom(s.rect) <= entry.rect.y &&
                            sameColumn(s.rect, entry.rect),
                    )
                    .sort((a, b) => bottom(b.rect) - bottom(a.rect))[0];
                if (above) captions.push(above);
            }
            if (captions.length) {
                const ids = [...captions, ...(unit ? [unit] : [])].map((s) => s.name);
                return { 'aria-labelledby': ids.join(' ') };
            }
        }
        return { 'aria-label': entry.accessible };
    }

    // A parent's controls in the order of its tab stops, each of the others
    // beside the one it belongs to: on its row (before it on the left, after it
    // on the right), else after the nearest stop above it in its part.
    ordered(entries) {
        const stops = entries.filter((e) => e.stop !== undefined).sort((a, b) => a.stop - b.stop);
        const before = new Map(stops.map((s) => [s, []]));
        const after = new Map(stops.map((s) => [s, []]));
        const loose = [];
        for (const e of entries) {
            if (e.stop !== undefined) continue;
            const mine = stops.filter((s) => s.part === e.part);
            const row = mine
                .filter((s) => sameRow(s.rect, e.rect))
                .sort(
                    (a, b) =>
                        Math.abs(a.rect.x - e.rect.x) - Math.abs(b.rect.x - e.rect.x),
                )[0];
            const above = mine
                .filter((s) => bottom(s.rect) <= e.rect.y)
                .sort((a, b) => bottom(b.rect) - bottom(a.rect))[0];
            if (row) {
                (e.rect.x < row.rect.x ? before : after).get(row).push(e);
            } else if (above) {
                after.get(above).push(e);
            } else if (mine.length) {
                before.get(mine.reduce((a, b) => (a.stop < b.stop ? a : b))).push(e);
            } else {
                loose.push(e);
            }
        }
        const out = [];
        for (const s of stops) {
            out.push(...before.get(s).sort(byPlace), s, ...after.get(s).sort(byPlace));
        }
        return [...out, ...loose.sort(byPlace)];
    }

    // Which part of the window each control of the client area is in, and
    // each part's box in the design's pixels.
    assignParts(entries) {
        const only = (cls) => {
            const found = entries.filter((e) => e.cls === cls);
            if (found.length !== 1) {
                throw new DesignError(`the window has ${found.length} ${cls}, the page one`);
            }
            return found[0].rect;
        };
        const log = only('QPlainTextEdit');
        const panel = only('QFrame');
        const column = (x) => (x < log.x ? 'sweep' : x < panel.x ? 'log' : 'panel');
        for (const e of entries) {
            const r = e.rect;
            if (bottom(r) <= Math.min(log.y, panel.y)) e.part = column(r.x + r.width / 2);
            else if (r.y >= bottom(log)) e.part = 'foot';
            else if (right(r) <= log.x) e.part = 'sweep';
            else if (r.x >= log.x && right(r) <= panel.x) e.part = 'log';
            else if (r.x >= panel.x) e.part = 'panel';
            else throw new DesignError(`${e.name} lies across the parts of the window`);
        }
        const boxes = {};
        for (const part of PARTS) {
            const mine = entries.filter((e) => e.part === part);
            if (!mine.length) throw new DesignError(`the window has no ${part}`);
            const x = Math.min(...mine.map((e) => e.rect.x));
            const y = Math.min(...mine.map((e) => e.rect.y));
            boxes[part] = {
                x,
                y,
                width: Math.max(...mine.map((e) => right(e.rect))) - x,
                height: Math.max(...mine.map((e) => bottom(e.rect))) - y,
            };
        }
        return boxes;
    }

    // The controls of a parent in the order of the tab stops; its options
    // form the group named. The client area's controls are placed in their
    // part of the window.
    children(parent, font, group, parts) {
        const entries = this.entries(parent);
        if (parts) this.parts = this.assignParts(entries);
        return this.ordered(entries).flatMap((entry) =>
            this.control(entry, entries, font, group),
        );
    }

    control(entry, siblings, font, group) {
        const { widget, name } = entry;
        const kind = CONTROLS[entry.cls];
        if (!kind) {
            throw new DesignError(`${name}: the page has no control for ${entry.cls}`);
        }
        expectOnly(widget, kind.holds);
        const props = new Properties(widget);
        props.take('accessibleName');
        const ownFont = props.take('font');
        let partDecl = [];
        if (entry.part) {
            // Placed from its part's corner, which the page moves.
            const origin = this.parts[entry.part];
            const rect = props.peek('geometry');
            props.values.set('geometry', { ...rect, x: rect.x - origin.x, y: rect.y - origin.y });
            partDecl = [`--px:var(--${entry.part}-x)`, `--py:var(--${entry.part}-y)`];
            if (entry.part !== 'sweep') partDecl.push(`--dx:var(--${entry.part}-dx)`);
        }
        // The room a caption has before the next control on its row.
        const next = siblings
            .filter((s) => s !== entry && sameRow(s.rect, entry.rect) && s.rect.x > entry.rect.x)
            .map((s) => s.rect.x - entry.rect.x);
        const context = {
            name,
            room: next.length ? Math.min(...next) : undefined,
            common: { id: name, ...this.labelledBy(entry, siblings) },
            decl: [...partDecl, ...this.fonts.difference(ownFont, font)],
            kind: this.kinds.get(name),
            ownFont,
            font,
            group,
            widget,
            writer: this,
        };
        const lines = kind.write(props, context);
        props.done();
        this.placed.add(name);
        return lines;
    }

    menuBar(window) {
        const bar = elements(window, 'widget').find(
            (w) => w.getAttribute('class') === 'QMenuBar',
        );
        if (!bar) return [];
        const texts = new Map();
        for (const action of elements(window, 'action')) {
            const props = new Properties(action);
            texts.set(nameOf(action), props.need('text'));
            // The entries' tips say that F1 opens the desktop's guide; the page
            // has no guide, so it leaves them out.
            props.take('toolTip');
            props.take('statusTip');
            props.done();
        }
        expectOnly(bar, ['property', 'addaction']);
        const barProps = new Properties(bar);
        barProps.take('geometry'); // the bar is as wide as the window it is in
        barProps.take('toolTip'); // the entries' tip, left out as theirs are
        barProps.done();
        const items = elements(bar, 'addaction').map((a) => {
            const name = nameOf(a);
            if (!texts.has(name)) throw new DesignError(`${nameOf(bar)}: no action ${name}`);
            // A menu is reached by the keyboard's menu keys on the desktop, not by Tab.
            const attrs = { type: 'button', role: 'menuitem', id: name, tabindex: -1 };
            return '    ' + tag('button', attrs, escapeText(texts.get(name)));
        });
        const start = tag('div', { class: 'menubar', id: nameOf(bar), role: 'menubar' });
        return [start, ...items, '</div>'];
    }

    // Where each part of the window goes, for the page's widths: the
    // designed layout where it fits (the log narrower, down to LOG_MIN, where
    // it nearly does), the sweep and the log side by side over the panel, or
    // one column. In the design's pixels, which the style sheet scales by --u.
    layout(geometry, face) {
        const { sweep: S, log: L, panel: P, foot: F } = this.parts;
        const m = MARGIN;
        const at = (part, x, y, dx = '0px') => [
            `--${part}-x:${x}`,
            `--${part}-y:${y}`,
            ...(part === 'sweep' ? [] : [`--${part}-dx:${dx}`]),
        ];
        const centred = (width) => `max(0px, (100% - ${width} * var(--u)) / 2)`;
        const rule = (decls) => `.client{${decls.join(';')}}`;

        const logY = S.y + S.height + m;
        const footY = logY + L.height + m;
        const panelY = footY + F.height + m;
        const oneWidth = Math.max(S.x + S.width, L.width, F.width, P.width) + 2 * m;
        const one = [
            ...at('sweep', m, 0),
            ...at('log', m, logY),
            ...at('foot', m, footY),
            ...at('panel', m, panelY),
            `--ox:${centred(oneWidth)}`,
            `--log-cap:calc(100% - ${2 * m} * var(--u))`,
            `--panel-cap:calc(100% - ${2 * m} * var(--u))`,
            `--client-h:${panelY + P.height + m}`,
        ];

        const twoPanelY = Math.max(S.y + S.height, F.y + F.height) + m;
        const twoWidth = Math.max(L.x + L.width, P.width + m) + m;
        const two = [
            ...at('sweep', S.x, S.y),
            ...at('log', L.x, L.y),
            ...at('foot', F.x, F.y),
            ...at('panel', m, twoPanelY),
            `--ox:${centred(twoWidth)}`,
            `--log-cap:calc(100% - ${L.x + m} * var(--u))`,
            `--panel-cap:100%`,
            `--client-h:${twoPanelY + P.height + m}`,
        ];

        // What the designed width lacks comes off the log; the panel moves left.
        const short = `min(0px, 100% - ${geometry.width} * var(--u))`;
        const wide = [
            ...at('sweep', S.x, S.y),
            ...at('log', L.x, L.y),
            ...at('foot', F.x, F.y),
            ...at('panel', P.x, P.y, short),
            `--ox:${centred(geometry.width)}`,
            `--log-cap:calc(${L.width} * var(--u) + ${short})`,
            `--panel-cap:100%`,
            `--client-h:${geometry.height}`,
        ];

        const from = (width) =>
            `(not (pointer: coarse)) and (min-width: ${width}px), ` +
            `(pointer: coarse) and (min-width: ${Math.ceil(width * TOUCH_SCALE)}px)`;
        return [
            `:root{--face:${face ? cssColour(face) : 'Canvas'}}`,
            `@media (pointer: coarse){:root{--u:${TOUCH_SCALE}px;--target:24px}}`,
            rule(one),
            `@media ${from(L.x + LOG_MIN + m)}{${rule(two)}}`,
            `@media ${from(geometry.width - L.width + LOG_MIN)}{${rule(wide)}}`,
        ];
    }

    page() {
        const window = only(this.ui, 'widget');
        if (window.getAttribute('class') !== 'QMainWindow') {
            throw new DesignError(`a window of class ${window.getAttribute('class')}`);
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

        const central = elements(window, 'widget').find(
            (w) => w.getAttribute('class') === 'QWidget',
        );
        if (!central) throw new DesignError('no central widget');
        for (const w of elements(window, 'widget')) {
            if (w !== central && w.getAttribute('class') !== 'QMenuBar') {
                throw new DesignError(`${nameOf(w)} beside the central widget`);
            }
        }
        expectOnly(central, ['property', 'widget']);
        const centralProps = new Properties(central);
        // The page takes the window's colour, and so do the browser's own bars.
        const face = centralProps.peek('palette')?.Window;
        const client = style([...colours(centralProps), ...this.fonts.declarations(font)]);
        centralProps.done();

        const controls = this.children(central, font, FORM_NAME, true);
        for (const name of this.tabOrder.keys()) {
            if (!this.placed.has(name)) throw new DesignError(`the tab stop ${name} is no control`);
        }

        return fillTemplate(TEMPLATE, {
            themeColor: face
                ? [tag('meta', { name: 'theme-color', content: hexColour(face) })]
                : [],
            title: escapeText(title),
            layout: this.layout(geometry, face),
            menuBar: this.menuBar(window),
            formName: FORM_NAME,
            clientStyle: escapeAttribute(client),
            fitTolerance: String(this.fonts.captionFit.tolerance),
            fitSlack: String(this.fonts.captionFit.slackPixels),
            controls,
            appName: APP_NAME,
        });
    }
}
