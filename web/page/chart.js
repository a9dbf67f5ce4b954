// The chart of the sweep, as the desktop's chart window draws it: the ratio of
// the centrifugal force to gravity (left axis) and the surface speed (right
// axis) against the rotation period on a logarithmic axis, the line at ratio 1,
// the period where the ratio is 1 and today's 24 h row marked. The numbers are
// the calculator's own (EarthPage.chart(), web/guide_page.h), and so are its
// words (EarthPage.guideWords(), guide/guide_words.h); this draws them as SVG,
// which can be saved as it is or as PNG.

const SVG = 'http://www.w3.org/2000/svg';
const WIDTH = 960;
const HEIGHT = 600;
const PLOT = { left: 96, right: WIDTH - 96, top: 64, bottom: HEIGHT - 120 };
// A little beyond the first and last rows, as the desktop's axis.
const PERIODS = [0.095, 32];
const COLOURS = {
    ratio: '#1f5fa8',
    speed: '#b8560b',
    unity: '#555555',
    crossing: '#c0182c',
    text: '#1a1a1a',
    grid: '#d4d4d4',
};

function svg(tag, attributes = {}, text) {
    const node = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
    if (text !== undefined) node.textContent = text;
    return node;
}

// A number on an axis, as "%.10g" writes it.
function tickLabel(value) {
    return String(Number(value.toPrecision(10)));
}

// A scale from values to pixels: logarithmic while every value is positive
// (whole decades, so every tick has a label), linear otherwise.
function valueScale(low, high, from, to) {
    if (low > 0) {
        const a = Math.floor(Math.log10(low));
        const b = Math.max(Math.ceil(Math.log10(high)), a + 1);
        const at = (v) => from + ((Math.log10(v) - a) / (b - a)) * (to - from);
        const ticks = [];
        for (let k = a; k <= b; k++) ticks.push(Number(`1e${k}`));
        return { at, ticks, log: true };
    }
    if (high === low) high = low + 1;
    const rough = (high - low) / 5;
    const magnitude = 10 ** Math.floor(Math.log10(rough));
    const step = [1, 2, 5, 10].map((m) => m * magnitude).find((s) => s >= rough);
    const lo = Math.floor(low / step) * step;
    const hi = Math.ceil(high / step) * step;
    const at = (v) => from + ((v - lo) / (hi - lo)) * (to - from);
    const ticks = [];
    for (let v = lo; v <= hi + step / 2; v += step) ticks.push(Number(v.toPrecision(12)));
    return { at, ticks, log: false };
}

const periodAt = (() => {
    const [a, b] = PERIODS.map(Math.log10);
    return (t) => PLOT.left + ((Math.log10(t) - a) / (b - a)) * (PLOT.right - PLOT.left);
})();

function polyline(xs, ys, colour, extra = {}) {
    const points = xs.map((x, i) => `${x.toFixed(2)},${ys[i].toFixed(2)}`).join(' ');
    return svg('polyline', { points, fill: 'none', stroke: colour, 'stroke-width': 2, ...extra });
}

function marker(x, y, colour, size) {
    return svg('circle', { cx: x.toFixed(2), cy: y.toFixed(2), r: size / 2, fill: colour });
}

function label(x, y, text, attributes = {}) {
    return svg(
        'text',
        { x: x.toFixed(2), y: y.toFixed(2), fill: COLOURS.text, ...attributes },
        text,
    );
}

// A pattern's %1 replaced by its value.
const withValue = (pattern, value) => pattern.replace('%1', value);

export class SweepChart {
    // texts: EarthPage.guideWords(language).
    constructor(texts) {
        this.texts = texts;
        this.hoverLines = [texts.hoverPeriod, texts.hoverSpeed, texts.hoverForce, texts.hoverRatio];
        this.figure = document.createElement('div');
        this.figure.className = 'chart-figure';
        this.summary = document.createElement('p');
        this.summary.id = 'ChartSummary';
        this.summary.className = 'chart-summary';
        this.saveSvg = this.link('ChartSaveSvg', texts.saveSvg, 'earthspin-chart.svg');
        this.savePng = this.link('ChartSavePng', texts.savePng, 'earthspin-chart.png');
        this.savePng.addEventListener('click', (event) => this.savePicture(event));
        this.data = null;
        this.svgUrl = null;
        this.pngUrl = null;
    }

    link(id, text, file) {
        const a = document.createElement('a');
        a.id = id;
        a.className = 'btn';
        a.download = file;
        a.href = '#';
        a.textContent = text;
        return a;
    }

    // data: EarthPage.chart(). Drawn again only when it differs.
    setData(data) {
        const key = `${data.latitude}|${data.T.join()}|${data.v.join()}|${data.Retio.join()}|${data.crossing}`;
        if (key === this.key) return;
        this.key = key;
        this.data = data;
        const t = this.texts;
        const outcome =
            data.crossing === null ? t.noCrossing : withValue(t.crossingAt, data.crossingText);
        const title = `${withValue(t.heading, data.latitude)} — ${outcome}`;
        this.summary.textContent = title;
        const picture = this.draw(data, title);
        this.figure.replaceChildren(picture);
        this.figure.dataset.latitude = data.latitude;
        this.figure.dataset.crossing = data.crossing === null ? '' : String(data.crossing);
        for (const url of [this.svgUrl, this.pngUrl]) if (url) URL.revokeObjectURL(url);
        this.pngUrl = null;
        this.svgUrl = URL.createObjectURL(new Blob([this.serialised()], { type: 'image/svg+xml' }));
        this.saveSvg.href = this.svgUrl;
        this.savePng.href = '#';
    }

    serialised() {
        return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(this.figure.firstChild)}\n`;
    }

    draw(data, title) {
        const t = this.texts;
        const root = svg('svg', {
            xmlns: SVG,
            width: WIDTH,
            height: HEIGHT,
            viewBox: `0 0 ${WIDTH} ${HEIGHT}`,
            role: 'img',
            'aria-labelledby': 'ChartSvgTitle ChartSvgDesc',
            'font-family': 'sans-serif',
            'font-size': 14,
        });
        root.append(svg('title', { id: 'ChartSvgTitle' }, title));
        const rows = data.T.length;
        root.append(
            svg(
                'desc',
                { id: 'ChartSvgDesc' },
                `${t.ratioSeries}, ${t.speedSeries} — ${t.periodAxis}: ${data.T[0]}–${data.T[rows - 1]}, ${rows}. ` +
                    `${t.todaySeries}: ${t.ratioSeries} ${data.todayRatio}, ${t.speedSeries} ${data.todaySpeed} m/s.`,
            ),
        );
        root.append(svg('rect', { width: WIDTH, height: HEIGHT, fill: '#ffffff' }));

        const ratioLow = Math.min(1, ...data.Retio);
        const ratioHigh = Math.max(1, ...data.Retio);
        const ratio = valueScale(ratioLow, ratioHigh, PLOT.bottom, PLOT.top);
        const speed = valueScale(Math.min(...data.v), Math.max(...data.v), PLOT.bottom, PLOT.top);
        const xs = data.T.map(periodAt);

        // The grid and the axes.
        const grid = svg('g', { stroke: COLOURS.grid, 'stroke-width': 1 });
        root.append(grid);
        for (let k = -1; k <= 1; k++) {
            for (let m = 1; m <= 9; m++) {
                const period = m * 10 ** k;
                if (period < PERIODS[0] || period > PERIODS[1]) continue;
                const x = periodAt(period);
                grid.append(
                    svg('line', {
                        x1: x,
                        y1: PLOT.top,
                        x2: x,
                        y2: PLOT.bottom,
                        'stroke-opacity': m === 1 ? 1 : 0.5,
                    }),
                );
                if (m === 1)
                    root.append(
                        label(x, PLOT.bottom + 20, tickLabel(period), { 'text-anchor': 'middle' }),
                    );
            }
        }
        for (const tick of ratio.ticks) {
            const y = ratio.at(tick);
            grid.append(svg('line', { x1: PLOT.left, y1: y, x2: PLOT.right, y2: y }));
            root.append(
                label(PLOT.left - 8, y + 5, tickLabel(tick), {
                    'text-anchor': 'end',
                    fill: COLOURS.ratio,
                }),
            );
        }
        for (const tick of speed.ticks) {
            root.append(
                label(PLOT.right + 8, speed.at(tick) + 5, tickLabel(tick), { fill: COLOURS.speed }),
            );
        }
        root.append(
            svg('rect', {
                x: PLOT.left,
                y: PLOT.top,
                width: PLOT.right - PLOT.left,
                height: PLOT.bottom - PLOT.top,
                fill: 'none',
                stroke: COLOURS.text,
            }),
        );
        root.append(
            label((PLOT.left + PLOT.right) / 2, PLOT.bottom + 44, t.periodAxis, {
                'text-anchor': 'middle',
            }),
        );
        const middle = (PLOT.top + PLOT.bottom) / 2;
        root.append(
            label(24, middle, t.ratioAxis, {
                'text-anchor': 'middle',
                transform: `rotate(-90 24 ${middle})`,
                fill: COLOURS.ratio,
            }),
        );
        root.append(
            label(WIDTH - 20, middle, t.speedAxis, {
                'text-anchor': 'middle',
                transform: `rotate(90 ${WIDTH - 20} ${middle})`,
                fill: COLOURS.speed,
            }),
        );
        root.append(
            label(WIDTH / 2, 32, title, {
                'text-anchor': 'middle',
                'font-size': 17,
                'font-weight': 'bold',
            }),
        );

        // The curves, the line at 1 and the marks.
        const unity = ratio.at(1);
        root.append(
            svg('line', {
                x1: PLOT.left,
                y1: unity,
                x2: PLOT.right,
                y2: unity,
                stroke: COLOURS.unity,
                'stroke-width': 1,
                'stroke-dasharray': '6,4',
            }),
        );
        root.append(polyline(xs, data.Retio.map(ratio.at), COLOURS.ratio));
        root.append(polyline(xs, data.v.map(speed.at), COLOURS.speed));
        const today = rows - 1;
        const todayX = xs[today];
        const todayRatioY = ratio.at(data.Retio[today]);
        const todaySpeedY = speed.at(data.v[today]);
        root.append(
            marker(todayX, todayRatioY, COLOURS.ratio, 9),
            marker(todayX, todaySpeedY, COLOURS.speed, 9),
        );
        root.append(label(todayX - 8, todayRatioY - 8, data.todayRatio, { 'text-anchor': 'end' }));
        root.append(
            label(todayX - 8, todaySpeedY - 8, `${data.todaySpeed} m/s`, { 'text-anchor': 'end' }),
        );
        if (data.crossing !== null) {
            const x = periodAt(data.crossing);
            root.append(marker(x, unity, COLOURS.crossing, 11));
            root.append(
                label(x + 8, unity - 10, data.crossingText + t.hours, { id: 'ChartCrossingLabel' }),
            );
        }

        // The legend, below the period's title.
        const entries = [
            [t.ratioSeries, COLOURS.ratio, 'line'],
            [t.speedSeries, COLOURS.speed, 'line'],
            [t.unitySeries, COLOURS.unity, 'dash'],
            ...(data.crossing !== null ? [[t.crossingSeries, COLOURS.crossing, 'dot']] : []),
            [t.todaySeries, COLOURS.text, 'dot'],
        ];
        const legend = svg('g', { 'aria-hidden': 'true' });
        // Each entry as wide as its words at 13 px (wide letters a full em),
        // the whole row centred, wrapping to a second row where it is too long.
        const widthOf = (name) =>
            34 + [...name].reduce((w, c) => w + (c.codePointAt(0) >= 0x2e80 ? 13 : 7.5), 0);
        const lines = [[]];
        for (const entry of entries) {
            const row = lines.at(-1);
            const used = row.reduce((w, [name]) => w + widthOf(name) + 24, 0);
            if (row.length && used + widthOf(entry[0]) > WIDTH - 40) lines.push([entry]);
            else row.push(entry);
        }
        const placed = lines.flatMap((row, r) => {
            const total = row.reduce((w, [name]) => w + widthOf(name) + 24, -24);
            let x = (WIDTH - total) / 2;
            return row.map((entry) => {
                const at = x;
                x += widthOf(entry[0]) + 24;
                return [entry, at, HEIGHT - 44 + r * 22];
            });
        });
        placed.forEach(([[name, colour, kind], x, y]) => {
            if (kind === 'dot') legend.append(marker(x + 14, y - 5, colour, 9));
            else
                legend.append(
                    svg('line', {
                        x1: x,
                        y1: y - 5,
                        x2: x + 28,
                        y2: y - 5,
                        stroke: colour,
                        'stroke-width': kind === 'line' ? 2 : 1,
                        ...(kind === 'dash' ? { 'stroke-dasharray': '6,4' } : {}),
                    }),
                );
            legend.append(label(x + 34, y, name, { 'font-size': 13 }));
        });
        root.append(legend);
        this.hover(root, data, xs, data.Retio.map(ratio.at), data.v.map(speed.at));
        return root;
    }

    // The row nearest the pointer (on the logarithmic axis: by ratio, not
    // difference), with the log's decimals, as the desktop shows it.
    hover(root, data, xs, ratioYs, speedYs) {
        const box = svg('g', { id: 'ChartHover', display: 'none', 'pointer-events': 'none' });
        const dots = [marker(0, 0, COLOURS.ratio, 9), marker(0, 0, COLOURS.speed, 9)];
        const back = svg('rect', { fill: '#ffffff', stroke: COLOURS.text, rx: 3 });
        const lines = this.hoverLines.map(() =>
            svg('text', { fill: COLOURS.text, 'font-size': 13 }),
        );
        box.append(...dots, back, ...lines);
        const area = svg('rect', {
            x: PLOT.left,
            y: PLOT.top,
            width: PLOT.right - PLOT.left,
            height: PLOT.bottom - PLOT.top,
            fill: 'transparent',
        });
        root.append(area, box);
        const nearest = (x) => {
            let best = 0;
            for (let i = 1; i < xs.length; i++) {
                if (Math.abs(xs[i] - x) < Math.abs(xs[best] - x)) best = i;
            }
            return best;
        };
        area.addEventListener('pointermove', (event) => {
            const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(
                root.getScreenCTM().inverse(),
            );
            const i = nearest(point.x);
            dots[0].setAttribute('cx', xs[i]);
            dots[0].setAttribute('cy', ratioYs[i]);
            dots[1].setAttribute('cx', xs[i]);
            dots[1].setAttribute('cy', speedYs[i]);
            const left = xs[i] > (PLOT.left + PLOT.right) / 2 ? xs[i] - 236 : xs[i] + 16;
            const top = PLOT.top + 8;
            back.setAttribute('x', left - 6);
            back.setAttribute('y', top - 4);
            back.setAttribute('width', 226);
            back.setAttribute('height', lines.length * 18 + 8);
            lines.forEach((line, k) => {
                line.setAttribute('x', left);
                line.setAttribute('y', top + 14 + k * 18);
                line.textContent = withValue(this.hoverLines[k], data.rowTexts[i][k]);
            });
            box.removeAttribute('display');
        });
        area.addEventListener('pointerleave', () => box.setAttribute('display', 'none'));
    }

    // The PNG is made when it is asked for: the SVG drawn on a canvas at
    // twice its size, as the desktop writes its PNG.
    savePicture(event) {
        if (this.pngUrl) return; // the link now holds it
        event.preventDefault();
        const image = new Image();
        image.onload = () => {
            const canvas = document.createElement('canvas');
            canvas.width = WIDTH * 2;
            canvas.height = HEIGHT * 2;
            const context = canvas.getContext('2d');
            context.scale(2, 2);
            context.drawImage(image, 0, 0, WIDTH, HEIGHT);
            canvas.toBlob((blob) => {
                if (!blob) return;
                this.pngUrl = URL.createObjectURL(blob);
                this.savePng.href = this.pngUrl;
                this.savePng.click();
            }, 'image/png');
        };
        image.src = this.svgUrl;
    }
}
