// The page's checks once in each engine (EARTH_ENGINES=chromium,firefox,webkit
// by default): one browser per engine and one server for a test file.
import { after, before, describe } from 'node:test';

import { capabilities, engineNames, launch, serve } from './browser.mjs';
import { siteDir } from './support.mjs';

// body(session) declares the tests (session.name, session.can); session.engine
// and session.url are set by the time they run.
export function eachEngine(body, { files } = {}) {
    for (const name of engineNames) {
        describe(name, () => {
            const session = { name, can: capabilities[name] };
            before(async () => {
                ({ server: session.server, url: session.url } = await serve(siteDir, files));
                session.engine = await launch(name);
            });
            after(async () => {
                await session.engine?.close();
                session.server?.close();
            });
            body(session);
        });
    }
}
