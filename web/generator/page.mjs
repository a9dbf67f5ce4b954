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
    escapeAttribute,
    escapeText,
    fillTemplate,
    hexColour,
    place,
    px,
    style,
    tag,
} from './html.mjs';

// The desktop renames its main window to the form's name, and the error box
// takes the application's name as its caption; neither is in the .ui file.
const FORM_NAME = 'Earth';
const APP_NAME = 'earthspin';

const TEMPLATE = readFileSync(new URL('page.html', import.meta.url), 'utf8');

export class PageWriter {
    constructor(ui, fonts) {
        this.ui = ui;
        this.fonts = fonts;
        this.tabOrder = new Map();
        const stops = elements(ui, 'tabstops')[0];
        if (stops) {
            elements(stops, 'tabstop').forEach((t, i) =>
                this.tabOrder.set(textOf(t).trim(), i + 1),
            );
        }
        this.placed = new Set();
    }

    // The controls of a parent, in the file's order, which is also the order
    // the desktop stacks them in; its options form the group named.
    children(parent, font, group) {
        return elements(parent, 'widget').flatMap((widget) => this.control(widget, font, group));
    }

    control(widget, font, group) {
        const name = nameOf(widget);
        const kind = CONTROLS[widget.getAttribute('class')];
        if (!kind) {
            throw new DesignError(
                `${name}: the page has no control for ${widget.getAttribute('class')}`,
            );
        }
        expectOnly(widget, kind.holds);
        const props = new Properties(widget);
        const accessible = props.take('accessibleName');
        const ownFont = props.take('font');
        const context = {
            name,
            common: { id: name, tabindex: this.tabOrder.get(name), 'aria-label': accessible },
            fontDecl: this.fonts.difference(ownFont, font),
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
        // The browser's own bars take the window's colour.
        const face = centralProps.peek('palette')?.Window;
        const client = style([
            `width:${px(geometry.width)}`,
            `height:${px(geometry.height)}`,
            ...colours(centralProps),
            ...this.fonts.declarations(font),
        ]);
        centralProps.done();

        const controls = this.children(central, font, FORM_NAME);
        for (const name of this.tabOrder.keys()) {
            if (!this.placed.has(name)) throw new DesignError(`the tab stop ${name} is no control`);
        }

        return fillTemplate(TEMPLATE, {
            themeColor: face
                ? [tag('meta', { name: 'theme-color', content: hexColour(face) })]
                : [],
            title: escapeText(title),
            frameStyle: escapeAttribute(style(place(geometry))),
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
