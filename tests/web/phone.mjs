// Headless Chromium holding the web build the way a phone does, for the page's tests and drivers:
// the browser, the page in a landscape phone's screen, the game's own report of its controls and
// run (nk_web_report), and fingers on the screen. Controls are found by the names the sim uses,
// never by pixel positions, so a redesigned screen still passes.
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../scripts/web/serve.mjs';

export const kStartSeconds = 120;  // the download, compile and loading steps on a slow machine
export const kStepSeconds = 30;    // any one thing the game does after a tap

// A landscape phone screen at twice the CSS pixels.
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Serves `folder`, starts the browser on a profile of its own, runs `body({ browser, url })` and
// tidies all of it away, whatever happened.
export async function withBrowser(folder, body) {
  const server = await serve(folder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(join(tmpdir(), 'nightkeep-browser-'));
  const args = ['--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run'];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args, protocolTimeout: 600000,
  });
  try {
    return await body({ browser, url });
  } finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  }
}

export const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

// The game's page in a phone's screen; the page's errors go to the log.
export async function openGame(browser, url) {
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

// The game's report once it plays, else {}.
export async function report(page) {
  return page.evaluate(() => (window.nightkeepStarted ? JSON.parse(Module.UTF8ToString(Module._nk_web_report())) : {}));
}

// Polls the page's report until `test` accepts it; answers what `test` returned.
export async function waitFor(page, what, seconds, test) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const failed = await page.evaluate(() => window.nightkeepFailure ?? null);
    if (failed) throw new Error(`the game failed: ${failed}`);
    const found = test(await report(page));
    if (found) return found;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await sleep(0.1);
  }
}

export function control(state, name) {
  return state.ui?.find((c) => c.name === name && c.visible && c.interactable);
}

export async function tap(page, name) {
  const found = await waitFor(page, name, kStepSeconds, (state) => control(state, name));
  await page.touchscreen.tap(found.at[0], found.at[1]);
  console.log(`tapped ${name}`);
}

// Where the map point (x, y) shows on the page now.
export async function worldPoint(page, x, y) {
  return page.evaluate((px, py) => JSON.parse(Module.UTF8ToString(Module._nk_web_world_point(px, py))), x, y);
}

// Taps `button` on the build bar, then the map at (x, y).
export async function build(page, button, x, y) {
  await tap(page, button);
  const site = await worldPoint(page, x, y);
  await page.touchscreen.tap(site[0], site[1]);
}

// A first launch may ask about privacy before the menu.
export async function toMenu(page) {
  const state = await waitFor(page, 'the menu', kStartSeconds,
    (s) => (control(s, 'menu.new.1') || control(s, 'privacy.accept')) && s);
  if (control(state, 'privacy.accept')) await tap(page, 'privacy.accept');
  await waitFor(page, 'the menu', kStepSeconds, (s) => control(s, 'menu.new.1'));
}

// A finger moving from `from` to `to` in `steps` steps and held there for `holdSeconds` while
// `during` runs, then lifted.
export async function drag(page, from, to, { steps = 8, holdSeconds = 0, during } = {}) {
  const finger = await page.touchscreen.touchStart(from[0], from[1]);
  for (let i = 1; i <= steps; ++i) {
    await finger.move(from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps);
  }
  if (during) await during();
  await sleep(holdSeconds);
  await finger.end();
}

// Two fingers placed `startGap` CSS pixels apart around `centre` along x, then spread to `endGap`.
export async function pinch(page, centre, startGap, endGap, steps = 10) {
  const at = (gap, side) => [centre[0] + (side * gap) / 2, centre[1]];
  const left = await page.touchscreen.touchStart(...at(startGap, -1));
  const right = await page.touchscreen.touchStart(...at(startGap, 1));
  for (let i = 1; i <= steps; ++i) {
    const gap = startGap + ((endGap - startGap) * i) / steps;
    await left.move(...at(gap, -1));
    await right.move(...at(gap, 1));
  }
  await left.end();
  await right.end();
}
