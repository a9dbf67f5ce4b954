// The page's pictures for the README, in chromium:
//   node web/tests/screenshot.mjs SITE_DIR OUT.png
//     the window after start-up;
//   node web/tests/screenshot.mjs SITE_DIR --devices DIR
//     the whole page at each of the screens students have (support.mjs,
//     `devices`; touch and a mobile viewport on the tablets and the phone),
//     as DIR/web-WIDTHxHEIGHT.png.
import path from 'node:path';

import { launch, serve } from './browser.mjs';
import { devices } from './support.mjs';

const [site, out, dir] = process.argv.slice(2);
const { server, url } = await serve(site);
const engine = await launch('chromium');
try {
    if (out === '--devices') {
        for (const { width, height, touch } of devices) {
            const page = await engine.newPage({ width, height, touch, mobile: touch, locale: 'ja-JP' });
            await page.open(url);
            await page.frame();
            await page.screenshot(path.join(dir, `web-${width}x${height}.png`));
            await page.close();
        }
    } else {
        const page = await engine.newPage({ width: 1400, height: 1100, locale: 'ja-JP' });
        await page.open(url);
        await page.frame();
        await (await page.page.$('#Frame')).screenshot({ path: out });
        await page.close();
    }
} finally {
    await engine.close();
    server.close();
}
