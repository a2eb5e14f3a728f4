// Plays the web build in headless Chromium the way a phone does, by touch: waits for the menu,
// starts the Plains, walks the hero with the left stick, places the castle, pinches the view
// closer, checks the canvas shows a picture, hurries the day to nightfall, reloads the page and
// checks the stored choice of stage and the best day reached came back from IndexedDB. What each touch did is read from the game's own report.
// Usage: node tests/web/browser-test.mjs [build/web]; CHROMIUM names the browser (default: the
// chromium on PATH).
import { join } from 'node:path';
import { build, drag, kStartSeconds, kStepSeconds, openGame, pinch, report, tap, toMenu, waitFor, withBrowser }
  from './phone.mjs';

const kNightfallSeconds = 90;  // a fast-forwarded first day, slowly drawn

function assertPicture(png) {
  // A blank canvas compresses to almost nothing; the menu, the map and the HUD do not.
  if (png.length < 20000) throw new Error(`the screenshot looks blank (${png.length} bytes)`);
}

// Holds the move stick pushed to the right for a second: the hero must walk right.
async function walkRight(page) {
  const before = await waitFor(page, 'the move stick', kStepSeconds, (s) => s.play?.sticks?.move?.visible && s.play);
  const stick = before.sticks.move;
  await drag(page, stick.at, stick.edge, { holdSeconds: 1 });
  const after = (await report(page)).play;
  const walked = after.hero[0] - before.hero[0];
  if (!(walked > 1)) throw new Error(`the hero walked ${walked} to the right, not more than 1`);
  console.log(`the move stick walked the hero ${walked.toFixed(2)} to the right`);
}

// Spreads two fingers on the map: the view must come closer (a smaller orthographic size).
async function pinchCloser(page) {
  const before = (await report(page)).play.zoom;
  await pinch(page, [422, 160], 80, 280);
  const after = await waitFor(page, 'the pinch', kStepSeconds, (s) => s.play.zoom < before - 0.5 && s.play.zoom);
  console.log(`the pinch zoomed from ${before.toFixed(2)} to ${after.toFixed(2)}`);
}

await withBrowser(process.argv[2] ?? 'build/web', async ({ browser, url }) => {
  const folder = process.argv[2] ?? 'build/web';
  const page = await openGame(browser, url);
  await toMenu(page);
  await tap(page, 'menu.new.1');
  await tap(page, 'tutorial.move');
  await walkRight(page);
  await build(page, 'build.CASTLE', -0.5, 0.5);
  // The day's clock and its fast-forward button come with the castle.
  await waitFor(page, 'the castle', kStepSeconds, (s) => s.ui.some((c) => c.name === 'speed' && c.visible));
  console.log('castle placed');
  await pinchCloser(page);
  assertPicture(await page.screenshot({ path: join(folder, 'browser-test.png'), captureBeyondViewport: false }));
  // Fast-forwarded, the first day is over in seconds; nightfall stores the best day reached, in
  // the middle of play, as the end of a day stores the run.
  await tap(page, 'speed');
  await waitFor(page, 'the night', kNightfallSeconds, (s) => s.play.night);
  const since = Date.now();
  await page.waitForFunction(() => !Module.nkStorage.copying, { timeout: kStepSeconds * 1000 });
  console.log(`night fell; its store reached IndexedDB within ${Date.now() - since} ms`);

  await page.reload();
  const stored = await waitFor(page, 'the game after the reload', kStartSeconds, (s) => s.prefs);
  if (stored.stageNumber !== 1) throw new Error(`the stored stage is ${stored.stageNumber} after the reload, not 1`);
  if (stored.MAX_DAYS !== 1) throw new Error(`the stored best day is ${stored.MAX_DAYS} after the reload, not 1`);
  console.log('the stored stage and best day survived the reload');
}).then(() => console.log('browser test passed'), (error) => {
  console.error(`browser test failed: ${error.stack}`);
  process.exit(1);
});
