// The page's kept sessions against the headless program: a session kept through a reload is what
// --record writes and continues where --resume would; a downloaded session replays natively to the
// page's own trace; a desktop record opened in the page (picked or dropped) shows the desktop's
// screen; storage the browser refuses is said once and play goes on; ?watch paces an opened
// session brood by brood.

import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';

import { asksBeforeLeaving, openPage, typeOnKeyboard, waitForKeyWait } from './page_driver.mjs';

const kPbmBytes = (640 / 8) * 200;
const kClock = '10:20:30.40';
// Up to each brood's first question ("Do you want to see any of these alone ?"), then the end.
const kBroods = ['n\n\n\n\n', 'n\n3\n', 'y\n2\n1\n\nn\n5\n'];
const kUpToLastBrood = kBroods.join('');
const kWholeSession = `${kUpToLastBrood}n\n\n`;

// The headless program's trace of a run (the keys, or arguments in place of them), as a map of
// file names to bytes, and its record when asked for.
function runNative(native, workDir, name, args, { status = 3, record = false } = {}) {
  const traceDir = path.join(workDir, name);
  const recordFile = `${traceDir}.keys`;
  rmSync(traceDir, { recursive: true, force: true });
  mkdirSync(traceDir, { recursive: true });
  const result = spawnSync(native, ['--headless', '--clock', kClock, '--trace', traceDir,
    ...(record ? ['--record', recordFile] : []), ...args]);
  if (result.status !== status) {
    throw new Error(`the headless program ended with ${result.status}: ${result.stderr}`);
  }
  const files = new Map(readdirSync(traceDir).sort()
    .map((file) => [file, readFileSync(path.join(traceDir, file))]));
  return { files, record: record ? readFileSync(recordFile, 'utf8') : null, recordFile };
}

// The pixels of a run's last graphics snapshot, packed as the PBM packs them.
function lastScreen(files) {
  const pbm = [...files].filter(([file]) => file.endsWith('.pbm')).at(-1)[1];
  return pbm.subarray(pbm.length - kPbmBytes);
}

// The page's screen, or its kept snapshots from `from` on, packed as the PBM packs them.
function packedScreens(page, from = null) {
  return page.evaluate((first) => {
    const pack = (grey) => {
      const packed = new Array(grey.length / 8).fill(0);
      grey.forEach((level, pixel) => {
        if (level !== 0) {
          packed[pixel >> 3] |= 0x80 >> (pixel & 7);
        }
      });
      return packed;
    };
    const { twiglings } = window;
    return first === null ? [pack(twiglings.latestGrey())]
      : twiglings.snapshots.slice(first).map(pack);
  }, from);
}

async function screenIs(page, expected) {
  const [shown] = await packedScreens(page);
  return Buffer.from(shown).equals(expected);
}

// Waits until the program, started anew on an opened session, waits for a key.
async function waitForOpened(page, opening) {
  const opened = await page.evaluate(() => window.twiglings.sessionsOpened);
  await opening();
  await page.waitForFunction((before) => window.twiglings.sessionsOpened > before, opened);
  await waitForKeyWait(page);
}

// The text kept of the session being played, once it starts with `expected` (or after 5 s): the
// pieces come as messages, which the prompt after them, drawn through shared memory, may overtake.
async function keptText(page, expected) {
  await page.waitForFunction((start) => window.twiglings.kept.latestPlayed()?.text
    .startsWith(start), expected, { timeout: 5000 }).catch(() => {});
  return page.evaluate(async () => {
    await window.twiglings.kept.settled();
    return window.twiglings.kept.latestPlayed()?.text ?? null;
  });
}

// Typed on the keyboard, kept key by key: after a reload the panel lists the session with its
// generations, its text is what --record writes, and Continue shows what --resume at its last
// generation shows.
export async function checkKeptThroughReload(browser, base, native, workDir) {
  const desktop = runNative(native, workDir, 'kept-reload', ['--keys', kUpToLastBrood],
    { record: true });
  const resumed = runNative(native, workDir, 'kept-resumed',
    ['--resume', desktop.recordFile, '--at-generation', String(kBroods.length), '--keys', '']);
  const { context, page, errors } = await openPage(browser, `${base}/index.html?clock=${kClock}`);
  const problems = [];
  await typeOnKeyboard(page, kUpToLastBrood);
  const kept = await keptText(page, desktop.record);
  if (kept !== desktop.record) {
    problems.push(`the page kept ${JSON.stringify(kept)}, --record wrote ` +
      JSON.stringify(desktop.record));
  }
  await page.reload();
  await waitForKeyWait(page);
  const first = page.locator('#kept-sessions li').first();
  await first.getByText('Continue').waitFor();
  const listed = await first.textContent();
  if (!listed.includes(`${kBroods.length} generations`)) {
    problems.push(`after a reload the panel lists "${listed}"`);
  }
  await waitForOpened(page, () => first.getByText('Continue').click());
  if (!await screenIs(page, lastScreen(resumed.files))) {
    problems.push('continuing the kept session does not show what --resume shows');
  }
  if (await page.evaluate(() => document.activeElement?.id) !== 'screen') {
    problems.push('after Continue the screen does not have the keyboard');
  }
  await context.close();
  return [...problems, ...errors];
}

// A session played in the page and downloaded replays in the headless program to the page's own
// trace, file for file.
export async function checkDownloadReplays(browser, base, native, workDir) {
  const { context, page, errors } = await openPage(browser,
    `${base}/index.html?trace&clock=${kClock}&keys=${encodeURIComponent(kWholeSession)}`,
    { acceptDownloads: true });
  await page.waitForFunction(() => window.twiglings.sessionsEnded >= 1);
  const pageTrace = await page.evaluate(() => Object.fromEntries(Object.entries(window.twiglings
    .trace).map(([file, bytes]) => [file, Array.from(bytes)])));
  await page.evaluate(() => window.twiglings.kept.settled());
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.click('#download-session')]);
  const downloaded = path.join(workDir, 'downloaded.keys');
  await download.saveAs(downloaded);
  await context.close();
  const problems = [...errors];
  if (!/^\d{8}-\d{6}\.keys$/.test(download.suggestedFilename())) {
    problems.push(`the download is named ${download.suggestedFilename()}`);
  }
  let replayed;
  try {
    replayed = runNative(native, workDir, 'downloaded', ['--keys-file', downloaded], { status: 0 });
  } catch (error) {
    return [...problems, `the downloaded session does not replay: ${error.message}`];
  }
  const pageFiles = Object.keys(pageTrace).sort();
  if (pageFiles.join() !== [...replayed.files.keys()].join()) {
    problems.push(`the page traced ${pageFiles.join(' ')}, the replay ` +
      `${[...replayed.files.keys()].join(' ')}`);
  }
  for (const [file, bytes] of replayed.files) {
    if (file in pageTrace && !Buffer.from(pageTrace[file]).equals(bytes)) {
      problems.push(`the downloaded session's replay differs from the page at ${file}`);
    }
  }
  return problems;
}

// A record the desktop wrote, picked with "Open session…" or dropped on the page, shows the
// screen that resuming it at its last generation shows; keys typed there start a new kept
// session whose first part is the record's. A file that is no record is refused.
export async function checkDesktopRecordOpens(browser, base, native, workDir) {
  const desktop = runNative(native, workDir, 'desktop-record', ['--keys', kUpToLastBrood],
    { record: true });
  const expected = lastScreen(desktop.files);
  const { context, page, errors } = await openPage(browser, `${base}/index.html?clock=${kClock}`);
  const problems = [];
  await waitForOpened(page, () => page.setInputFiles('#session-file', desktop.recordFile));
  if (!await screenIs(page, expected)) {
    problems.push('a desktop record picked in the page does not show the desktop\'s screen');
  }
  await typeOnKeyboard(page, 'n\n');
  const branch = await keptText(page, `${desktop.record}n\n`);
  if (!(branch ?? '').startsWith(`${desktop.record}n\n`)) {
    problems.push(`typing after the opened record kept ${JSON.stringify(branch)}`);
  }
  await waitForOpened(page, () => page.evaluate((text) => {
    const carrier = new DataTransfer();
    carrier.items.add(new File([text], 'dropped.keys'));
    const dropped = (type) => new DragEvent(type, { dataTransfer: carrier, bubbles: true,
      cancelable: true });
    document.getElementById('help').dispatchEvent(dropped('dragover'));
    document.getElementById('help').dispatchEvent(dropped('drop'));
  }, desktop.record));
  if (!await screenIs(page, expected)) {
    problems.push('a desktop record dropped on the page does not show the desktop\'s screen');
  }
  // A file that is no record is said, and a new session starts.
  await waitForOpened(page, () => page.setInputFiles('#session-file',
    { name: 'notes.keys', mimeType: 'text/plain', buffer: Buffer.from('n\n{Nonsense}') }));
  const [status, line] = await page.evaluate(() => [document.getElementById('status').textContent,
    document.getElementById('screen-line').textContent]);
  if (!status.startsWith('The session cannot be read') ||
      !line.startsWith('Do you want to define the initial gene values yourself')) {
    problems.push(`a file that is no record gave "${status}" and the line "${line}"`);
  }
  await context.close();
  return [...problems, ...errors];
}

// The two ways a browser refuses: no database at all, as some private modes do, and a quota
// that takes nothing more.
const kRefusals = {
  'no database (private mode)': () => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('The user denied permission to access the database.',
        'InvalidStateError');
    };
  },
  'a full quota': () => {
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  },
};

// With its storage refused, the page says so once in its status line and plays on, and leaving
// a session under way asks first, since nothing keeps it.
export async function checkStorageRefused(browser, base) {
  const problems = [];
  for (const [refusal, prepare] of Object.entries(kRefusals)) {
    const { context, page, errors } = await openPage(browser, `${base}/index.html`, {},
      { prepare: (context) => context.addInitScript(prepare) });
    const said = [];
    page.on('console', (message) => {
      if (message.text().startsWith('Sessions are not kept here')) {
        said.push(message.text());
      }
    });
    await typeOnKeyboard(page, 'n\n\n');
    // The refusal of a write comes once the piece it was for has come from the program.
    await page.waitForFunction(() => document.getElementById('status').textContent
      .startsWith('Sessions are not kept here'), null, { timeout: 5000 }).catch(() => {});
    const [status, text] = await page.evaluate(() => [
      document.getElementById('status').textContent,
      document.getElementById('screen-text').textContent]);
    if (!status.startsWith('Sessions are not kept here')) {
      problems.push(`with ${refusal} the status line says "${status}"`);
    }
    if (said.length > 1) {
      problems.push(`with ${refusal} the refusal was said ${said.length} times`);
    }
    if (!text.includes('The default initial values are:')) {
      problems.push(`with ${refusal} play did not go on: ${text.slice(0, 200)}`);
    }
    if (!await asksBeforeLeaving(page)) {
      problems.push(`with ${refusal} leaving a session under way did not ask first`);
    }
    problems.push(...errors);
    await context.close();
  }
  return problems;
}

// ?watch with an opened session: each brood stands for the pace and then the next is replayed,
// each the screen the headless program showed there; Space pauses and goes on; after the last the
// keyboard takes over.
export async function checkWatch(browser, base, native, workDir) {
  const desktop = runNative(native, workDir, 'watched', ['--keys', kWholeSession],
    { status: 0, record: true });
  const expected = kBroods.map((_, brood) => lastScreen(runNative(native, workDir,
    `watched-${brood + 1}`, ['--keys', kBroods.slice(0, brood + 1).join('')]).files));
  const { context, page, errors } = await openPage(browser,
    `${base}/index.html?watch&trace&clock=${kClock}`);
  const problems = [];
  await waitForOpened(page, () => page.setInputFiles('#session-file', desktop.recordFile));
  // The replay up to the first brood is traced too; the first brood's is the last so far.
  const before = await page.evaluate(() => window.twiglings.snapshots.length - 1);
  const pausedFrom = Date.now();
  await page.keyboard.press('Space');
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const whilePaused = await page.evaluate(() => window.twiglings.snapshots.length);
  await page.keyboard.press('Space');
  await page.waitForFunction((count) => window.twiglings.snapshots.length >= count,
    before + kBroods.length, { timeout: 20000 });
  const watchedFor = Date.now() - pausedFrom;
  if (whilePaused !== before + 1) {
    problems.push(`while paused the page showed ${whilePaused - before} broods`);
  }
  if (watchedFor < 3000 + 2 * 2000 - 500) {
    problems.push(`the watch went through ${kBroods.length} broods in ${watchedFor} ms`);
  }
  const shown = await packedScreens(page, before);
  expected.forEach((screen, brood) => {
    if (!Buffer.from(shown[brood] ?? []).equals(screen)) {
      problems.push(`watched brood ${brood + 1} is not the headless program's`);
    }
  });
  await new Promise((resolve) => setTimeout(resolve, 2500));
  if (await page.evaluate(() => window.twiglings.snapshots.length) !== before + kBroods.length) {
    problems.push('the watch went on after its last brood');
  }
  await typeOnKeyboard(page, 'n\n');
  const line = await page.evaluate(() => document.getElementById('screen-line').textContent);
  if (!line.startsWith('Please enter the number')) {
    problems.push(`after the watch, keys typed give the line "${line}"`);
  }
  await context.close();
  return [...problems, ...errors];
}

// The checks as browser_test.mjs runs them.
export function keptSessionChecks(browser, base, native, workDir) {
  return [
    { name: 'a session kept through a reload is --record\'s and continues as --resume',
      run: () => checkKeptThroughReload(browser, base, native, workDir) },
    { name: 'a downloaded session replays natively to the page\'s trace',
      run: () => checkDownloadReplays(browser, base, native, workDir) },
    { name: 'a desktop record opened or dropped in the page shows the desktop\'s screen',
      run: () => checkDesktopRecordOpens(browser, base, native, workDir) },
    { name: 'storage the browser refuses is said and play goes on',
      run: () => checkStorageRefused(browser, base) },
    { name: '?watch paces an opened session brood by brood',
      run: () => checkWatch(browser, base, native, workDir) },
  ];
}
