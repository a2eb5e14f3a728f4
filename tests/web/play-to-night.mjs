// `make web-play`: a first player's run in the browser, played by touch from the menu through the
// first night to the next morning, with a screenshot at every step (build/web/play/*.png, to look
// at). The privacy terms, the Plains, the tutorial's cards, the castle, a lumber mill and a crystal
// mine, the left stick walking the hero to each site, a pinch, the day fast-forwarded, a ballista
// at dusk, the night's zombies fought with the right stick, daybreak, and a
// reload that offers the saved run again. Each step checks what it did in the game's own report.
// Usage: node tests/web/play-to-night.mjs [build/web]
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { build, control, drag, kStartSeconds, kStepSeconds, openGame, pinch, report, sleep, tap, toMenu, waitFor,
  withBrowser } from './phone.mjs';

const folder = process.argv[2] ?? 'build/web';
const shots = join(folder, 'play');
const kNightSeconds = 240;  // the first night in real time, the hero and two towers fighting it
const kDaySeconds = 120;    // a fast-forwarded day
const kDusk = 150;          // the clock's time to stop hurrying the day: nightfall is at 180

let shot = 0;
async function look(page, name) {
  const file = join(shots, `${String(++shot).padStart(2, '0')}-${name}.png`);
  await page.screenshot({ path: file });
  console.log(`  screenshot ${file}`);
}

const visible = (state, name) => state.ui?.some((c) => c.name === name && c.visible);

// Where the map point (x, y) is on the page, if the view shows it away from the screen's edges
// (where the sticks and the build bar are).
async function onScreen(page, x, y) {
  const at = await page.evaluate((px, py) => JSON.parse(Module.UTF8ToString(Module._nk_web_world_point(px, py))), x, y);
  const view = page.viewport();
  return at[0] > 0.25 * view.width && at[0] < 0.8 * view.width && at[1] > 0.15 * view.height &&
    at[1] < 0.7 * view.height;
}

// Walks the hero with the left stick towards (x, y), a short push at a time, until the view shows
// the point well inside the screen.
async function walkTowards(page, x, y) {
  for (let push = 0; push < 12 && !(await onScreen(page, x, y)); ++push) {
    const { play } = await report(page);
    const stick = play.sticks.move;
    const dx = x - play.hero[0], dy = y - play.hero[1];
    const length = Math.hypot(dx, dy);
    const radius = stick.edge[0] - stick.at[0];
    const to = [stick.at[0] + (radius * dx) / length, stick.at[1] - (radius * dy) / length];
    await drag(page, stick.at, to, { holdSeconds: 0.4 });
  }
  const { play } = await report(page);
  console.log(`  the hero walked to (${play.hero.map((v) => v.toFixed(1)).join(', ')})`);
}

async function placeBy(page, button, x, y) {
  await walkTowards(page, x, y);
  const before = (await report(page)).prefs;
  await build(page, button, x, y);
  await sleep(0.5);
  console.log(`placed ${button} at (${x}, ${y})`);
  return before;
}

function printPlay(play) {
  console.log(`  day ${play.day}, time ${play.time.toFixed(0)}, night ${play.night}, zombies ${play.zombies}, ` +
    `kills ${play.kills}, hero (${play.hero.map((v) => v.toFixed(1)).join(', ')}), zoom ${play.zoom.toFixed(2)}`);
}

// Fights the night with the right stick: each push aims a different way round and holds it
// while the hero fires, with a look at the battle now and then.
async function fightTheNight(page) {
  const directions = [[1, 0], [0, 1], [-1, 0], [0, -1], [0.7, 0.7], [-0.7, 0.7], [-0.7, -0.7], [0.7, -0.7]];
  const until = Date.now() + kNightSeconds * 1000;
  for (let push = 0; ; ++push) {
    const { play } = await report(page);
    if (!play.night) return play;
    if (Date.now() > until) throw new Error('the night did not end in time');
    const stick = play.sticks.aim;
    const radius = stick.edge[0] - stick.at[0];
    const [dx, dy] = directions[push % directions.length];
    const during = push % 6 === 0 ? () => look(page, 'night-firing') : undefined;
    await drag(page, stick.at, [stick.at[0] + radius * dx, stick.at[1] - radius * dy], { holdSeconds: 1.5, during });
    if (push % 6 === 0) printPlay((await report(page)).play);
  }
}

await mkdir(shots, { recursive: true });
await withBrowser(folder, async ({ browser, url }) => {
  const page = await openGame(browser, url);
  await waitFor(page, 'the privacy terms', kStartSeconds, (s) => control(s, 'privacy.accept'));
  await look(page, 'privacy');
  await toMenu(page);
  await look(page, 'menu');
  await tap(page, 'menu.new.1');
  await waitFor(page, 'the first card', kStepSeconds, (s) => control(s, 'tutorial.move'));
  await sleep(1);
  await look(page, 'tutorial-move');
  await tap(page, 'tutorial.move');

  const first = await waitFor(page, 'the move stick', kStepSeconds, (s) => s.play?.sticks?.move?.visible && s.play);
  const stick = first.sticks.move;
  await drag(page, stick.at, [stick.at[0], stick.at[1] - (stick.edge[0] - stick.at[0])],
    { holdSeconds: 1, during: () => look(page, 'left-stick-up') });
  const walked = (await report(page)).play.hero[1] - first.hero[1];
  if (!(walked > 1)) throw new Error(`the left stick walked the hero ${walked} up`);
  console.log(`the left stick walked the hero ${walked.toFixed(2)} up`);

  await placeBy(page, 'build.CASTLE', -0.5, 0.5);
  await waitFor(page, 'the castle', kStepSeconds, (s) => visible(s, 'speed'));
  await look(page, 'castle');
  await waitFor(page, 'the resource card', kStepSeconds, (s) => control(s, 'tutorial.resources'));
  await look(page, 'tutorial-resources');
  await tap(page, 'tutorial.resources');
  await placeBy(page, 'build.LUMBER', 4, 0);
  await placeBy(page, 'build.CRYSTAL_MINE', 1, -7);
  await look(page, 'mill-and-mine');

  const far = (await report(page)).play.zoom;
  await pinch(page, [422, 160], 80, 300);
  const near = await waitFor(page, 'the pinch', kStepSeconds, (s) => s.play.zoom < far - 0.5 && s.play.zoom);
  console.log(`the pinch zoomed from ${far.toFixed(2)} to ${near.toFixed(2)}`);
  await look(page, 'pinched-closer');
  await pinch(page, [422, 160], 300, 80);
  await sleep(0.5);
  console.log(`pinched back to ${(await report(page)).play.zoom.toFixed(2)}`);
  await walkTowards(page, 0, 0);

  // Fast-forwarded, the rest of the day takes seconds; back at normal speed near dusk, the last
  // half minute shows the countdown to nightfall.
  await tap(page, 'speed');
  await waitFor(page, 'the end of the day', kDaySeconds, (s) => s.play.time >= kDusk);
  await tap(page, 'speed');
  await waitFor(page, 'the dusk warning', kDaySeconds, (s) => visible(s, 'hud.dusk'));
  printPlay((await report(page)).play);
  await look(page, 'dusk-warning');
  // A hurried day earns half (the producers speed up only half as much as the clock), so the
  // day's income pays for one ballista.
  await placeBy(page, 'build.BALLISTA_TOWER', 2, 3);
  await look(page, 'ballista');

  const night = await waitFor(page, 'the night', kDaySeconds, (s) => s.play.night && s.play.zombies > 0 && s.play);
  printPlay(night);
  await sleep(3);
  await look(page, 'nightfall');
  const morning = await fightTheNight(page);
  printPlay(morning);
  if (morning.kills < 1) throw new Error('the night ended with no zombie killed');
  await sleep(2);
  await look(page, 'daybreak');

  await page.reload();
  await toMenu(page);
  const menu = await waitFor(page, 'the saved run', kStepSeconds, (s) => control(s, 'menu.continue.1') && s);
  const saved = menu.ui.find((c) => c.name === 'menu.saved.1');
  console.log(`after the reload the menu offers: ${saved?.text}`);
  await look(page, 'menu-after-reload');
  await tap(page, 'menu.continue.1');
  // The stage starts on day 1 and the saved run is laid over it at the end of its first frame.
  const resumed = await waitFor(page, `the saved run on day ${morning.day}`, kStartSeconds,
    (s) => s.play?.day === morning.day && s.play);
  printPlay(resumed);
  await sleep(2);
  await look(page, 'continued-run');
}).then(() => console.log('played from the menu through the first night'), (error) => {
  console.error(`web-play failed: ${error.stack}`);
  process.exit(1);
});
