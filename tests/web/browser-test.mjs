// Plays the web build in headless Chromium the way a phone does, by touch: waits for the menu,
// starts the Plains, places the castle, checks the canvas shows a picture, reloads the page and
// checks the stored choice of stage came back from IndexedDB. Controls are found by the names the
// sim uses (the page's report), never by pixel positions, so a redesigned screen still passes.
// Usage: node tests/web/browser-test.mjs [build/web]; CHROMIUM names the browser (default: the
// chromium on PATH).
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../scripts/web/serve.mjs';

const kStartSeconds = 120;   // the download, compile and loading steps on a slow machine
const kStepSeconds = 30;     // any one thing the game does after a tap

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

async function launch(profile) {
  const args = ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run'];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args });
}

// A landscape phone screen at twice the CSS pixels.
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

// The game's report once it plays, else {}.
async function report(page) {
  return page.evaluate(() => (window.nightkeepStarted ? JSON.parse(Module.UTF8ToString(Module._nk_web_report())) : {}));
}

// Polls the page's report until `test` accepts it; answers what `test` returned.
async function waitFor(page, what, seconds, test) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const failed = await page.evaluate(() => window.nightkeepFailure ?? null);
    if (failed) throw new Error(`the game failed: ${failed}`);
    const found = test(await report(page));
    if (found) return found;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

function control(state, name) {
  return state.ui?.find((c) => c.name === name && c.visible && c.interactable);
}

async function tap(page, name) {
  const found = await waitFor(page, name, kStepSeconds, (state) => control(state, name));
  await page.touchscreen.tap(found.at[0], found.at[1]);
  console.log(`tapped ${name}`);
}

async function open(browser, url) {
  const page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error') console.log(`page: ${m.text()}`); });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('nightkeep-started', () => { window.nightkeepStarted = true; });
    document.addEventListener('nightkeep-failed', (e) => { window.nightkeepFailure = e.detail; });
  });
  await page.setViewport(phone);
  await page.goto(url);
  return page;
}

// A first launch may ask about privacy before the menu.
async function toMenu(page) {
  const state = await waitFor(page, 'the menu', kStartSeconds,
    (s) => (control(s, 'menu.new.1') || control(s, 'privacy.accept')) && s);
  if (control(state, 'privacy.accept')) await tap(page, 'privacy.accept');
}

function assertPicture(png) {
  // A blank canvas compresses to almost nothing; the menu, the map and the HUD do not.
  if (png.length < 20000) throw new Error(`the screenshot looks blank (${png.length} bytes)`);
}

async function run(folder) {
  const server = await serve(folder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(join(tmpdir(), 'nightkeep-browser-'));
  const browser = await launch(profile);
  try {
    const page = await open(browser, url);
    await toMenu(page);
    await tap(page, 'menu.new.1');
    await tap(page, 'tutorial.move');
    await tap(page, 'build.CASTLE');
    const site = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._nk_web_world_point(-0.5, 0.5))));
    await page.touchscreen.tap(site[0], site[1]);
    // The day's clock and its fast-forward button come with the castle.
    await waitFor(page, 'the castle', kStepSeconds, (s) => s.ui.some((c) => c.name === 'speed' && c.visible));
    console.log('castle placed');
    const shot = await page.screenshot({ path: join(folder, 'browser-test.png'), captureBeyondViewport: false });
    assertPicture(shot);

    await page.reload();
    const stored = await waitFor(page, 'the game after the reload', kStartSeconds, (s) => s.prefs);
    if (stored.stageNumber !== 1) throw new Error(`the stored stage is ${stored.stageNumber} after the reload, not 1`);
    console.log('the stored stage survived the reload');
  } finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  }
}

try {
  await run(process.argv[2] ?? 'build/web');
  console.log('browser test passed');
} catch (error) {
  console.error(`browser test failed: ${error.stack}`);
  process.exit(1);
}
