// One function for each kind of control the page can show, by its Qt class.
// Each takes the control's properties and its context and returns its lines
// of markup; it takes every property it shows, and the caller stops at any
// left over.
//
// The context: name, the attributes every control has (common), the
// declarations of its font and of the part of the window it is in (decl), its
// own font (ownFont) and its parent's (font), what it is to the calculator
// (kind: its table's kind, if it has one), the name of its group of options
// (group), and the writer for children.

import { DesignError } from './designer.mjs';
import { box, cssColour, escapeText, place, px, style, tag } from './html.mjs';
import { mergeFont } from './fonts.mjs';

// Qt's Fusion colours for a raised or sunken panel, as the desktop draws it.
const BEVEL_LIGHT = '#fff';
const BEVEL_DARK = '#9f9f9f';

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
export function colours(props) {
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

// A label sizes itself to its caption; the designed width is kept only to
// narrow a caption that the page's fonts widen, with the room it has before
// the next control on its row. The labels the calculator writes are its results.
function label(props, { common, decl, kind, room }) {
    const rect = props.need('geometry');
    const result = kind === 'Label';
    const attrs = {
        ...common,
        class: 'lbl',
        'data-width': rect.width,
        'data-room': result ? undefined : room,
        style: style([...place(rect), `--h:${rect.height}`, ...decl]),
    };
    if (result) attrs['aria-live'] = 'off';
    return [tag(result ? 'output' : 'span', attrs, escapeText(props.take('text') ?? ''))];
}

// The on-screen keyboard a field brings up: digits for the fields that take
// nothing else, none for the results, which the user may still edit with a
// keyboard and select.
const INPUT_MODE = { DigitsOnlyField: 'numeric', ResultField: 'none' };

function lineEdit(props, { common, decl, kind }) {
    const attrs = {
        type: 'text',
        ...common,
        class: 'edit',
        inputmode: INPUT_MODE[kind],
        value: props.take('text') ?? '',
        autocomplete: 'off',
        spellcheck: 'false',
        style: style([...box(props.need('geometry')), ...decl]),
    };
    return [tag('input', attrs)];
}

function pushButton(props, { common, decl }) {
    const attrs = {
        type: 'button',
        ...common,
        class: 'btn',
        style: style([...box(props.need('geometry')), ...decl]),
    };
    return [tag('button', attrs, escapeText(props.take('text') ?? ''))];
}

function plainTextEdit(props, { name, common, decl }) {
    if (props.take('tabChangesFocus') !== true) {
        throw new DesignError(`${name}: Tab would type a tab`);
    }
    const wrap = props.take('lineWrapMode') ?? 'QPlainTextEdit::WidgetWidth';
    if (wrap !== 'QPlainTextEdit::WidgetWidth' && wrap !== 'QPlainTextEdit::NoWrap') {
        throw new DesignError(`${name}: line wrap mode ${wrap}`);
    }
    const x = scrollPolicy(props.take('horizontalScrollBarPolicy'));
    const y = scrollPolicy(props.take('verticalScrollBarPolicy'));
    // An editable block of one block a line, in pages (app.js): the browser
    // lays out only the pages in view (style.css), where a textarea's one text
    // would be laid out whole. The page script gives it a textarea's `value` (app.js).
    const attrs = {
        ...common,
        class: wrap === 'QPlainTextEdit::NoWrap' ? 'memo nowrap' : 'memo',
        role: 'textbox',
        'aria-multiline': 'true',
        contenteditable: 'plaintext-only',
        // A tab stop as the desktop's log is, also to tools that do not know
        // plaintext-only editing.
        tabindex: '0',
        spellcheck: 'false',
        style: style([
            ...box(props.need('geometry')),
            x === y ? `overflow:${x}` : `overflow-x:${x};overflow-y:${y}`,
            ...decl,
        ]),
    };
    const text = props.take('plainText') ?? '';
    const lines = text.split('\n').map((line) => `<div>${line ? escapeText(line) : '<br>'}</div>`);
    return [tag('div', attrs, `<div>${lines.join('')}</div>`)];
}

// Qt groups the options of one parent; so does the name here. The caption
// selects its option.
function radioButton(props, { name, common, decl, group }) {
    const input = tag('input', {
        type: 'radio',
        name: group,
        ...common,
        checked: props.take('checked') === true,
    });
    const css = style([...box(props.need('geometry')), ...decl]);
    const caption = tag('span', {}, escapeText(props.take('text') ?? ''));
    return [tag('label', { class: 'opt', for: name, style: css }, input + caption)];
}

function progressBar(props, { name, common, decl }) {
    const minimum = props.take('minimum') ?? 0;
    if (minimum !== 0) throw new DesignError(`${name}: a bar that starts at ${minimum}`);
    props.take('textVisible'); // a bar on the page shows no text either way
    const attrs = {
        ...common,
        class: 'bar',
        max: props.take('maximum') ?? 100,
        value: props.take('value') ?? 0,
        style: style([...box(props.need('geometry')), ...decl]),
    };
    return [tag('progress', attrs, '')];
}

function frame(props, { name, common, decl, ownFont, font, widget, writer }) {
    const attrs = {
        ...common,
        class: 'panel',
        role: 'group',
        style: style([
            ...box(props.need('geometry')),
            ...colours(props),
            ...bevel(props),
            ...decl,
        ]),
    };
    const children = writer.children(widget, mergeFont(ownFont, font), name);
    return [tag('div', attrs), ...children.map((line) => `    ${line}`), '</div>'];
}

// Each kind: the function that writes it, and the elements it may hold.
export const CONTROLS = {
    QLabel: { write: label, holds: ['property'] },
    QLineEdit: { write: lineEdit, holds: ['property'] },
    QPushButton: { write: pushButton, holds: ['property'] },
    QPlainTextEdit: { write: plainTextEdit, holds: ['property'] },
    QRadioButton: { write: radioButton, holds: ['property'] },
    QProgressBar: { write: progressBar, holds: ['property'] },
    QFrame: { write: frame, holds: ['property', 'widget'] },
};
