// Writing HTML: escaping, elements, inline styles, and the page's template.

import { DesignError } from './designer.mjs';

export function escapeText(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

export function escapeAttribute(text) {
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

// An element's start tag, or the whole element when it has content.
export function tag(name, attrs, content) {
    const start = `<${name}${attributes(attrs)}>`;
    return content === undefined ? start : `${start}${content}</${name}>`;
}

export function style(declarations) {
    return declarations.filter(Boolean).join(';');
}

export function px(value) {
    return `${value}px`;
}

// A place and a size in the design's pixels, which the style sheet scales to
// the page (style.css: --u) and moves with the part of the window they are in.
export function place(rect) {
    return [`--x:${rect.x}`, `--y:${rect.y}`];
}

export function box(rect) {
    return [...place(rect), `--w:${rect.width}`, `--h:${rect.height}`];
}

// A length in the design's pixels, scaled as the places are.
export function designPx(value) {
    return `calc(${value} * var(--u))`;
}

export function cssColour({ red, green, blue, alpha }) {
    return alpha === 255
        ? `rgb(${red},${green},${blue})`
        : `rgb(${red},${green},${blue},${alpha / 255})`;
}

export function hexColour({ red, green, blue }) {
    return `#${[red, green, blue].map((c) => c.toString(16).padStart(2, '0')).join('')}`;
}

// Fills a template: "{{name}}" inside a line takes a string (HTML already), a
// line holding only "{{name}}" takes a list of lines at its indentation (none
// drops the line), and a line holding only "{{! ...}}" is a comment. A name
// that the template and the values do not share is a mistake in one of them.
export function fillTemplate(template, values) {
    const unused = new Set(Object.keys(values));
    const value = (name, kind) => {
        if (!(name in values)) {
            throw new DesignError(`the page's template has no value for ${name}`);
        }
        unused.delete(name);
        const v = values[name];
        if (kind === 'lines' ? !Array.isArray(v) : typeof v !== 'string') {
            throw new DesignError(`the page's template wants ${kind} for ${name}`);
        }
        return v;
    };
    const out = [];
    for (const line of template.split('\n')) {
        if (/^\s*\{\{!.*\}\}\s*$/.test(line)) continue;
        const block = /^(\s*)\{\{(\w+)\}\}\s*$/.exec(line);
        if (block) {
            for (const l of value(block[2], 'lines')) out.push(block[1] + l);
            continue;
        }
        out.push(line.replace(/\{\{(\w+)\}\}/g, (_, name) => value(name, 'a string')));
    }
    if (unused.size) throw new DesignError(`the page's template has no place for ${[...unused]}`);
    return out.join('\n');
}
