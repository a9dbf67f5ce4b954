// Writes the browser page of the calculator's window from the Designer file
// that the desktop window is built from, so both share one layout, with the
// design's font constants that the desktop reads too.
//
//     node web/generate_page.mjs <path/to/earth.ui> <path/to/design_fonts.json> \
//         <path/to/earth_web.js> <outDir>
//
// writes <outDir>/index.html. The calculator's module (earth_web.js beside its
// .wasm) tells what each control is to the calculator (its controls()): the
// digits-only fields and the result fields are marked so in the markup. A control, property or value that the page
// cannot show stops the run with a message: a dropped setting would go
// unnoticed in the page. The parts are in web/generator/: reading the
// Designer file (designer.mjs), one function per control kind (controls.mjs),
// fonts (fonts.mjs), the page around the controls (page.mjs, page.html).

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { DesignError, readDesigner } from './generator/designer.mjs';
import { DesignFonts } from './generator/fonts.mjs';
import { PageWriter } from './generator/page.mjs';

// The kind of each control by its name, from the calculator's own table.
async function controlKinds(modulePath) {
    const { default: createEarthCore } = await import(pathToFileURL(modulePath).href);
    const core = await createEarthCore({
        wasmBinary: readFileSync(modulePath.replace(/\.js$/, '.wasm')),
    });
    return new Map(core.controls().map(({ name, kind }) => [name, kind]));
}

async function main(args) {
    if (args.length !== 4) {
        process.stderr.write(
            'usage: node generate_page.mjs <path/to/earth.ui> <path/to/design_fonts.json>' +
                ' <path/to/earth_web.js> <outDir>\n',
        );
        return 2;
    }
    const [uiPath, designPath, modulePath, outDir] = args;
    const fonts = new DesignFonts(JSON.parse(readFileSync(designPath, 'utf8')));
    const kinds = await controlKinds(modulePath);
    let html;
    try {
        html = new PageWriter(readDesigner(readFileSync(uiPath, 'utf8')), fonts, kinds).page();
    } catch (error) {
        if (!(error instanceof DesignError)) throw error;
        process.stderr.write(`${uiPath}: ${error.message}\n`);
        return 1;
    }
    mkdirSync(outDir, { recursive: true });
    writeFileSync(join(outDir, 'index.html'), html);
    return 0;
}

process.exitCode = await main(process.argv.slice(2));
