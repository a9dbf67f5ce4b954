// The page's window after start-up as a PNG, for the README:
//   node web/tests/screenshot.mjs SITE_DIR OUT.png
import { launchChromium, open, serve } from './browser.mjs';

const [site, out] = process.argv.slice(2);
const { server, url } = await serve(site);
const browser = await launchChromium();
try {
    const page = await browser.newPage({ locale: 'ja-JP', viewport: { width: 1400, height: 1100 } });
    await open(page, url);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
    await (await page.$('#Frame')).screenshot({ path: out });
} finally {
    await browser.close();
    server.close();
}
