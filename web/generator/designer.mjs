// What a Designer file holds, read with xmldom: the elements, their values
// and each widget's properties. Anything the page cannot show is a
// DesignError, so that a dropped setting does not go unnoticed.

import { DOMParser, Node, ParseError } from '@xmldom/xmldom';

export class DesignError extends Error {}

// The document element of a Designer file. Every warning of the parser stops
// the run too: a file that Designer writes has none.
export function readDesigner(source) {
    let problem;
    const parser = new DOMParser({
        onError: (level, message) => {
            problem ??= message;
            throw new DesignError(message);
        },
    });
    let document;
    try {
        document = parser.parseFromString(source, 'text/xml');
    } catch (error) {
        if (!(error instanceof ParseError)) throw error;
        const line = error.locator?.lineNumber;
        const where = line === undefined ? '' : `line ${line}: `;
        throw new DesignError(`${where}${problem ?? error.message}`);
    }
    const ui = document.documentElement;
    if (ui.nodeName !== 'ui') throw new DesignError(`<${ui.nodeName}> is no Designer file`);
    return ui;
}

export function nameOf(node) {
    return node.getAttribute('name') ?? undefined;
}

export function elements(node, name) {
    return Array.from(node.childNodes).filter(
        (c) => c.nodeType === Node.ELEMENT_NODE && (name === undefined || c.nodeName === name),
    );
}

export function only(node, name) {
    const found = elements(node, name);
    if (found.length !== 1) {
        throw new DesignError(`<${node.nodeName}> has ${found.length} <${name}>`);
    }
    return found[0];
}

// A part of the file that nothing here reads, such as a layout, would be lost
// without a word.
export function expectOnly(node, allowed) {
    for (const child of elements(node)) {
        if (!allowed.includes(child.nodeName)) {
            throw new DesignError(
                `${nameOf(node) ?? node.nodeName}: the page has no <${child.nodeName}>`,
            );
        }
    }
}

// The text of an element exactly as written: blanks are captions too.
export function textOf(node) {
    return Array.from(node.childNodes)
        .filter((c) => c.nodeType === Node.TEXT_NODE || c.nodeType === Node.CDATA_SECTION_NODE)
        .map((c) => c.data)
        .join('');
}

function wholeNumber(node) {
    const text = textOf(node).trim();
    if (!/^-?[0-9]+$/.test(text)) {
        throw new DesignError(`<${node.nodeName}> is not a whole number: ${text}`);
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

function rectOf(node) {
    return {
        x: numberOf(node, 'x'),
        y: numberOf(node, 'y'),
        width: numberOf(node, 'width'),
        height: numberOf(node, 'height'),
    };
}

const FONT_PARTS = {
    family: (part, font) => (font.family = textOf(part)),
    pointsize: (part, font) => (font.points = wholeNumber(part)),
    bold: (part, font) => (font.bold = boolOf(part)),
};

function fontOf(node) {
    const font = {};
    for (const part of elements(node)) {
        const read = FONT_PARTS[part.nodeName];
        if (!read) throw new DesignError(`a font's <${part.nodeName}>`);
        read(part, font);
    }
    return font;
}

// The colours of the active state; the page has no inactive or disabled look.
function paletteOf(node) {
    const colours = {};
    for (const role of elements(only(node, 'active'), 'colorrole')) {
        const brush = only(role, 'brush');
        const roleName = role.getAttribute('role');
        if (brush.getAttribute('brushstyle') !== 'SolidPattern') {
            throw new DesignError(`a ${brush.getAttribute('brushstyle')} brush for ${roleName}`);
        }
        const colour = only(brush, 'color');
        const [red, green, blue] = ['red', 'green', 'blue'].map((c) => numberOf(colour, c));
        const alpha = colour.hasAttribute('alpha') ? Number(colour.getAttribute('alpha')) : 255;
        colours[roleName] = { red, green, blue, alpha };
    }
    return colours;
}

const VALUES = {
    string: textOf,
    bool: boolOf,
    number: wholeNumber,
    enum: (node) => textOf(node).trim(),
    rect: rectOf,
    font: fontOf,
    palette: paletteOf,
};

function valueOf(node) {
    const read = VALUES[node.nodeName];
    if (!read) throw new DesignError(`a property of type <${node.nodeName}>`);
    return read(node);
}

// A widget's properties, each taken once by the code that shows it; one left
// over at the end is a setting the page would silently lose.
export class Properties {
    constructor(widget) {
        this.name = nameOf(widget);
        this.values = new Map();
        for (const p of elements(widget, 'property')) {
            const value = elements(p);
            if (value.length !== 1) {
                throw new DesignError(
                    `${this.name}: the property ${nameOf(p)} holds no one value`,
                );
            }
            this.values.set(nameOf(p), valueOf(value[0]));
        }
    }

    peek(name) {
        return this.values.get(name);
    }

    take(name) {
        const value = this.values.get(name);
        this.values.delete(name);
        return value;
    }

    need(name) {
        const value = this.take(name);
        if (value === undefined) throw new DesignError(`${this.name} has no ${name}`);
        return value;
    }

    done() {
        for (const name of this.values.keys()) {
            throw new DesignError(`${this.name}: the page does not show the property ${name}`);
        }
    }
}
