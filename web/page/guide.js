// The guide and the chart beside the calculator, as on the desktop: the F1
// guide's own pages (guide/ja/, guide/en/, copied from the desktop's) and the
// chart of the sweep, each in a panel of its own that leaves the calculator in
// use. Japanese, or English by the browser's language, as the desktop picks
// by its locale. The words, the chart's numbers and the guide's picture of the
// rotating frame come from the module, as the desktop's windows have them.
import { SweepChart } from './chart.js';

const JAPANESE = (navigator.languages?.[0] ?? navigator.language ?? '')
    .toLowerCase()
    .startsWith('ja');
export const language = JAPANESE ? 'ja' : 'en';

const GUIDE = new URL('guide/', document.baseURI);
// The pages' own ids, kept apart from the calculator's.
const ID_PREFIX = 'guide-';
// The picture the desktop's guide draws for the calculator's numbers, by the
// file name the pages give it.
const PICTURE = 'rotating-frame.svg';

function element(tag, attributes = {}, ...children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    node.append(...children);
    return node;
}

function button(id, text) {
    return element('button', { type: 'button', id, class: 'btn' }, text);
}

// The folder of a page of the guide ("ja" or "en"), or null for any other URL.
function pageLanguage(url) {
    if (url.origin !== GUIDE.origin || !url.pathname.startsWith(GUIDE.pathname)) return null;
    const [folder, name, ...rest] = url.pathname.slice(GUIDE.pathname.length).split('/');
    return rest.length === 0 && name?.endsWith('.html') && (folder === 'ja' || folder === 'en')
        ? folder
        : null;
}

// A panel beside the calculator: not modal, closed by its button or Escape,
// giving the focus back to where it was.
class Panel {
    constructor(id, label) {
        this.node = element('dialog', { id, class: 'companion', 'aria-label': label });
        this.returnFocus = null;
        this.node.addEventListener('keydown', (event) => {
            if (event.key !== 'Escape' || event.isComposing) return;
            event.preventDefault();
            event.stopPropagation();
            this.close();
        });
        document.body.append(this.node);
    }

    get isOpen() {
        return this.node.open;
    }

    show(focus) {
        if (!this.node.contains(document.activeElement)) this.returnFocus = document.activeElement;
        if (!this.node.open) this.node.show();
        focus.focus({ preventScroll: true });
    }

    close() {
        this.node.close();
        const target = this.returnFocus;
        this.returnFocus = null;
        if (target?.isConnected && target !== document.body) target.focus({ preventScroll: true });
    }
}

// A worked example's link, earthspin:impact?density=3&diameter=19&velocity=19000,
// as the impact fields' texts it asks for (the desktop guide's own links), or null.
function impactExample(url) {
    if (url.protocol !== 'earthspin:' || url.pathname !== 'impact') return null;
    const example = {};
    for (const [field, key] of IMPACT_FIELDS) {
        const value = url.searchParams.get(key);
        if (!value) return null;
        example[field] = value;
    }
    return example;
}

const IMPACT_FIELDS = [
    ['EditDencity', 'density'],
    ['EditSize', 'diameter'],
    ['EditVelocity', 'velocity'],
];

// A colour of the page's palette as the picture writes it ("rgb(0, 0, 0)").
function paletteColour(node, colour) {
    const probe = element('span', { style: `color: ${colour}` });
    node.append(probe);
    const shown = getComputedStyle(probe).color;
    probe.remove();
    return shown;
}

class Guide extends Panel {
    constructor(calculator, words, openChart, separator) {
        super('Guide', words.guideTitle);
        this.calculator = calculator;
        this.back = button('GuideBack', words.back);
        this.forward = button('GuideForward', words.forward);
        const contents = button('GuideContents', words.contents);
        const chart = button('GuideChart', words.openChart);
        const close = button('GuideClose', words.close);
        this.page = element('article', { id: 'GuidePage', class: 'guide-page', tabindex: '-1' });
        this.node.append(
            element(
                'div',
                { class: 'companion-bar' },
                this.back,
                this.forward,
                contents,
                chart,
                close,
            ),
            this.page,
        );
        this.separator = separator;
        this.history = [];
        this.at = -1;
        this.shown = null; // the URL of the page shown, without its fragment
        this.back.addEventListener('click', () => this.go(-1));
        this.forward.addEventListener('click', () => this.go(1));
        contents.addEventListener('click', () => this.visit(this.contents()));
        chart.addEventListener('click', openChart);
        close.addEventListener('click', () => this.close());
        this.page.addEventListener('click', (event) => this.follow(event));
        this.updateButtons();
    }

    contents() {
        return new URL(`${this.shown ? pageLanguage(this.shown) : language}/index.html`, GUIDE);
    }

    async open() {
        if (!this.shown) await this.visit(this.contents());
        else this.redraw(); // the numbers may have changed while it was closed
        this.show(this.page);
    }

    // A link in a page: another page of the guide or a place in one opens
    // here; anything else as the browser opens it.
    follow(event) {
        const link = event.target.closest?.('a[href]');
        if (!link || event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey) return;
        const url = new URL(link.getAttribute('href'), this.shown);
        const example = impactExample(url);
        if (example) {
            event.preventDefault();
            this.fillImpact(example);
            return;
        }
        if (!pageLanguage(url)) return;
        event.preventDefault();
        this.visit(url);
    }

    // As if typed: each field's text runs its change operation. The pages
    // write a decimal point; the fields read the browser's separator.
    fillImpact(example) {
        for (const [name] of IMPACT_FIELDS) {
            const field = document.getElementById(name);
            field.value = example[name].replace('.', this.separator);
            field.dispatchEvent(
                new InputEvent('input', { inputType: 'insertReplacementText', bubbles: true }),
            );
        }
    }

    async visit(url) {
        this.history.splice(this.at + 1, Infinity, url);
        this.at = this.history.length - 1;
        await this.display(url);
    }

    async go(step) {
        const at = this.at + step;
        if (at < 0 || at >= this.history.length) return;
        this.at = at;
        await this.display(this.history[at]);
    }

    async display(url) {
        const file = new URL(url);
        file.hash = '';
        if (this.shown?.href !== file.href) {
            await this.load(file);
            this.shown = file;
        }
        this.updateButtons();
        const place =
            url.hash &&
            this.page.querySelector(
                `#${CSS.escape(ID_PREFIX + decodeURIComponent(url.hash.slice(1)))}`,
            );
        if (place) {
            place.scrollIntoView({ block: 'start' });
        } else {
            this.page.scrollTop = 0;
        }
    }

    async load(file) {
        const response = await fetch(file);
        if (!response.ok) throw new Error(`${file.pathname}: ${response.status}`);
        const doc = new DOMParser().parseFromString(await response.text(), 'text/html');
        for (const node of doc.body.querySelectorAll('[id]')) node.id = ID_PREFIX + node.id;
        // Every link and picture as the page's own folder resolves it: a link
        // opened outside the panel (a new tab) still finds its page.
        const language = pageLanguage(file);
        for (const link of doc.body.querySelectorAll('a[href]')) {
            const target = new URL(link.getAttribute('href'), file);
            link.setAttribute('href', target.href);
            // The way to the other language is named in that language.
            const other = pageLanguage(target);
            if (other && other !== language) link.lang = other;
        }
        for (const image of doc.body.querySelectorAll('img[src]')) {
            const source = new URL(image.getAttribute('src'), file);
            if (source.pathname.endsWith(`/${PICTURE}`)) image.dataset.picture = '';
            image.setAttribute('src', source.href);
        }
        this.page.lang = language;
        this.page.replaceChildren(...[...doc.body.childNodes].map((n) => document.adoptNode(n)));
        const heading = this.page.querySelector('h1');
        if (heading) {
            this.node.removeAttribute('aria-label');
            this.node.setAttribute('aria-labelledby', heading.id);
        }
        this.redraw();
    }

    // The picture of the rotating frame, where the page shows it, for the
    // calculator's numbers in the page's colours and font size, as the
    // desktop's guide draws it. Where the formulas refuse the numbers there
    // is no picture, and its text alternative stands.
    redraw() {
        const image = this.page.querySelector('img[data-picture]');
        if (!image) return;
        const colours = {
            text: paletteColour(this.page, 'CanvasText'),
            force: paletteColour(this.page, 'Highlight'),
            part: paletteColour(this.page, 'LinkText'),
        };
        const fontPixels = Math.round(parseFloat(getComputedStyle(this.page).fontSize));
        const svg = this.calculator().rotatingFrame(this.page.lang, colours, fontPixels);
        if (svg === null) {
            image.removeAttribute('src');
            return;
        }
        const source = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
        if (image.getAttribute('src') !== source) image.setAttribute('src', source);
    }

    updateButtons() {
        this.back.disabled = this.at <= 0;
        this.forward.disabled = this.at >= this.history.length - 1;
    }
}

class Chart extends Panel {
    constructor(calculator, words) {
        super('Chart', words.chartTitle);
        this.calculator = calculator;
        this.chart = new SweepChart(words);
        const close = button('ChartClose', words.close);
        close.addEventListener('click', () => this.close());
        this.heading = element('h2', { id: 'ChartHeading', tabindex: '-1' }, words.chartTitle);
        this.node.removeAttribute('aria-label');
        this.node.setAttribute('aria-labelledby', 'ChartHeading');
        this.node.append(
            element(
                'div',
                { class: 'companion-bar' },
                this.heading,
                this.chart.saveSvg,
                this.chart.savePng,
                close,
            ),
            this.chart.summary,
            this.chart.figure,
        );
    }

    open() {
        this.redraw();
        this.show(this.heading);
    }

    // After every event of the calculator, while the chart is shown.
    redraw() {
        this.chart.setData(this.calculator().chart());
    }
}

// The panels' look, which the calculator does not wait for: loaded with them.
function loadStyle() {
    return new Promise((resolve) => {
        const link = element('link', { rel: 'stylesheet', href: 'guide.css' });
        link.addEventListener('load', resolve);
        link.addEventListener('error', resolve); // unstyled, but there
        document.head.append(link);
    });
}

// The guide and the chart for the calculator that `calculator()` returns (a
// new one after each start again), whose fields read numbers with the decimal
// separator given (app.js opens them).
export async function startCompanions(calculator, separator) {
    await loadStyle();
    const words = calculator().guideWords(language);
    const chart = new Chart(calculator, words);
    const guide = new Guide(calculator, words, () => chart.open(), separator);
    // The calculator's events come from these; its own listeners ran before.
    const follow = (event) => {
        if (chart.isOpen && !chart.node.contains(event.target)) {
            chart.redraw();
        }
        if (guide.isOpen && !guide.node.contains(event.target)) {
            guide.redraw();
        }
    };
    for (const type of ['input', 'change', 'click', 'compositionend']) {
        document.addEventListener(type, follow);
    }
    return { guide, chart };
}
