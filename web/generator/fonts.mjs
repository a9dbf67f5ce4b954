// Fonts as the desktop sets them (window/design_fonts.cpp), from the design
// constants both read (window/design_fonts.json): points at the design's
// pixels per inch, the designed family first and the system's Japanese faces
// after it (a page loads no fonts).

import { designPx } from './html.mjs';

export class DesignFonts {
    constructor(design) {
        this.dpi = design.designDpi;
        this.pointsPerInch = design.pointsPerInch;
        this.serifMarks = design.serifFamilyMarks.map((mark) => mark.toLowerCase());
        this.captionFit = design.captionFit;
    }

    isMincho(family) {
        const lower = family.toLowerCase();
        return this.serifMarks.some((mark) => lower.includes(mark));
    }

    familyList(family) {
        const quoted = `'${family.replace(/['\\]/g, '\\$&')}'`;
        return `${quoted},${this.isMincho(family) ? 'var(--serif)' : 'var(--sans)'}`;
    }

    pixels(font) {
        return Math.round((font.points * this.dpi) / this.pointsPerInch);
    }

    // The declarations of a font in full, for the window.
    declarations(font) {
        return [
            `font-family:${this.familyList(font.family)}`,
            `font-size:${designPx(this.pixels(font))}`,
            font.bold ? 'font-weight:700' : '',
        ];
    }

    // The declarations of a control's font where it differs from its parent's.
    difference(font, inherited) {
        if (!font) return [];
        const out = [];
        if (font.family !== undefined && font.family !== inherited.family) {
            out.push(`font-family:${this.familyList(font.family)}`);
        }
        if (font.points !== undefined && font.points !== inherited.points) {
            out.push(`font-size:${designPx(this.pixels(font))}`);
        }
        const bold = font.bold ?? inherited.bold ?? false;
        if (bold !== (inherited.bold ?? false)) out.push(`font-weight:${bold ? 700 : 400}`);
        return out;
    }
}

export function mergeFont(font, inherited) {
    return { ...inherited, ...(font ?? {}) };
}
