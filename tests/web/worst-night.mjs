// Runs the worst night's frame timer (worst-night.html, built from bench/night) in headless
// Chromium and prints the JSON line it reports. The page is served cross-origin isolated, so its
// clock has the browser's fine resolution; it refuses to report from a page that is not.
// Usage: node tests/web/worst-night.mjs [build/web]
import { kStartSeconds, withBrowser } from './phone.mjs';

const kRunSeconds = 600;  // the set-up's three minutes of game time and the timed minute, slowly

await withBrowser(process.argv[2] ?? 'build/web', async ({ browser, url }) => {
  const page = await browser.newPage();
  let timer;
  const line = new Promise((done, failed) => {
    page.on('console', (m) => { if (m.text().includes('"median_us"')) done(m.text()); });
    page.on('pageerror', (e) => failed(e));
    timer = setTimeout(() => failed(new Error('the frame timer did not report in time')),
      (kStartSeconds + kRunSeconds) * 1000);
  }).finally(() => clearTimeout(timer));
  await page.goto(`${url}worst-night.html`, { waitUntil: 'domcontentloaded' });
  if (!(await page.evaluate(() => window.crossOriginIsolated))) throw new Error('the page is not cross-origin isolated');
  console.log(await line);
}).catch((error) => {
  console.error(`worst-night: ${error.stack}`);
  process.exit(1);
});
