// The page's tools beside the screen, against the program's own: Genes lists what the lineage says
// was bred and marks the gene that changed, without typing a key or touching the screen or the
// trace; Keep and the Album panel give the picture `render --brood` draws of the kept genes and
// start a session from them; the History panel gives the files `history` writes.

import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { inflateSync } from 'node:zlib';

import { openPage, typeOnKeyboard } from './page_driver.mjs';

const kClock = '12:00:00.00';
// To the first brood's first question.
const kToFirstBrood = 'n\n\n\n\n';
const kDefaultGenes = [6, 2, 8, 1, 2, 135, 90, 10];

function runNative(program, args) {
  const result = spawnSync(program, args);
  if (result.status !== 0 && result.status !== 3) {
    throw new Error(`twiglings ${args.join(' ')} ended with ${result.status}: ${result.stderr}`);
  }
  return result;
}

// The genes of each chosen parent, as --lineage wrote them: nine numbers a generation.
function lineageGenes(file) {
  return readFileSync(file, 'utf8').trim().split('\n').slice(1)
    .map((row) => row.split(',').slice(2).map(Number));
}

// As the magnified view writes a number: a sign place, the digits, a blank.
function numberText(value) {
  return `${value < 0 ? '-' : ' '}${Math.abs(value)} `;
}

// The centre of an individual's place in the brood grid, right of its stem, in page coordinates.
async function placeOnScreen(page, individual, selector = '#screen') {
  await page.locator(selector).scrollIntoViewIfNeeded();
  const box = await page.locator(selector).boundingBox();
  const x = Math.min(((individual - 1) % 8) * 80 + 50 + 35, 639);
  const y = individual <= 8 ? 60 : 140;
  return [box.x + ((x + 0.5) * box.width) / 640, box.y + ((y + 0.5) * box.height) / 200];
}

async function overlayText(page) {
  return page.evaluate(() => ({
    shown: !document.getElementById('genes-overlay').hidden,
    numbers: [...document.querySelectorAll('#genes-overlay .place-number')]
      .map((number) => number.textContent),
    genes: document.querySelector('#genes-overlay .gene-lines')?.textContent ?? null,
  }));
}

// The trace files a page kept, by name.
async function pageTrace(page) {
  const files = await page.evaluate(() => Object.fromEntries(Object.entries(window.twiglings.trace)
    .map(([name, bytes]) => [name, Array.from(bytes)])));
  return new Map(Object.entries(files).map(([name, bytes]) => [name, Buffer.from(bytes)]));
}

function traceDiffers(pageFiles, traceDir) {
  const names = readdirSync(traceDir).sort();
  if ([...pageFiles.keys()].sort().join() !== names.join()) {
    return 'the trace files are not the headless program\'s';
  }
  const differing = names.filter((name) => !pageFiles.get(name)
    .equals(readFileSync(path.join(traceDir, name))));
  return differing.length === 0 ? null : `${differing.join(' ')} differ from the headless program's`;
}

// Genes at the first brood: every number at its place, the genes of the one tapped, one gene marked
// as changed from the parent; at the magnified view the genes of the one seen alone. None of it
// types a key or reaches the screen's pixels or the trace, and the next key takes it away.
export async function checkGenes(browser, base, program, workDir) {
  const keys = `${kToFirstBrood}y\n3\n1\n\nn\n3\nn\n\n`;
  const traceDir = path.join(workDir, 'genes-trace');
  const lineage = path.join(workDir, 'genes-lineage.csv');
  rmSync(traceDir, { recursive: true, force: true });
  runNative(program, ['--headless', '--clock', kClock, '--keys', keys, '--trace', traceDir,
    '--lineage', lineage]);
  const third = lineageGenes(lineage)[0];
  const { context, page, errors } = await openPage(browser,
    `${base}/index.html?trace&clock=${kClock}`);
  const problems = [];
  await typeOnKeyboard(page, kToFirstBrood);
  const before = await page.evaluate(() => [window.twiglings.busyMs.length,
    window.twiglings.latestGrey().join()]);
  await page.click('#genes');
  let shown = await overlayText(page);
  if (shown.numbers.join() !== '1,2,3,4,5,6' || shown.genes !== null) {
    problems.push(`Genes at a brood of 6 showed ${JSON.stringify(shown)}`);
  }
  await page.mouse.click(...await placeOnScreen(page, 3));
  await page.waitForFunction(() => document.querySelector('#genes-overlay .gene-lines'));
  shown = await overlayText(page);
  const expected = third.map((value, gene) => `${numberText(gene + 1)} : ${numberText(value)}` +
    ((kDefaultGenes[gene] ?? 0) !== value ? ' <' : '')).join('\n');
  if (shown.genes !== expected) {
    problems.push(`the genes of individual 3 read ${JSON.stringify(shown.genes)}, not ` +
      `${JSON.stringify(expected)}`);
  }
  const after = await page.evaluate(() => [window.twiglings.latestGrey().join(),
    document.getElementById('screen-line').textContent]);
  if (after[0] !== before[1] || !after[1].startsWith('Do you want to see any of these alone')) {
    problems.push(`with Genes shown a tap changed the screen, which reads "${after[1]}"`);
  }
  await typeOnKeyboard(page, 'y\n3\n1\n');
  if ((await overlayText(page)).shown) {
    problems.push('the next key left the genes shown');
  }
  await page.click('#genes');
  shown = await overlayText(page);
  if (shown.genes !== expected || shown.numbers.length !== 0) {
    problems.push(`at the magnified view Genes showed ${JSON.stringify(shown)}`);
  }
  await page.click('#genes');
  await typeOnKeyboard(page, '\nn\n3\nn\n\n');
  await page.waitForFunction(() => window.twiglings.sessionsEnded >= 1);
  const differs = traceDiffers(await pageTrace(page), traceDir);
  if (differs !== null) {
    problems.push(`with Genes shown on the way, ${differs}`);
  }
  if (before[0] === 0) {
    problems.push('the program never waited');
  }
  await context.close();
  return [...problems, ...errors];
}

// Keep at the brood with one tapped keeps it, and with none tapped keeps the parent; the Album
// shows what `render --brood` draws of those genes and lists them, and a click on one opens the
// page's genes link, which types them.
export async function checkAlbum(browser, base, program, workDir) {
  const lineage = path.join(workDir, 'album-lineage.csv');
  runNative(program, ['--headless', '--clock', kClock, '--keys', `${kToFirstBrood}n\n3\nn\n\n`,
    '--lineage', lineage]);
  const third = lineageGenes(lineage)[0];
  const { context, page, errors } = await openPage(browser, `${base}/index.html?clock=${kClock}`);
  const problems = [];
  await typeOnKeyboard(page, kToFirstBrood);
  await page.click('#genes');
  await page.mouse.click(...await placeOnScreen(page, 3));
  await page.waitForFunction(() => document.querySelector('#genes-overlay .gene-lines'));
  await page.click('#keep');
  await page.waitForFunction(() => document.getElementById('status').textContent ===
    'Kept in the album.');
  await typeOnKeyboard(page, 'n\n3\n');
  await page.click('#keep');  // nothing tapped in this brood: the parent, individual 3 again
  await page.click('#album');
  await page.waitForFunction(() => document.querySelectorAll('#album-panel li').length === 2);
  const listed = await page.evaluate(() => [...document.querySelectorAll('#album-panel li a')]
    .map((link) => link.textContent));
  if (listed.join(' ') !== `${third.join(',')} ${third.join(',')}`) {
    problems.push(`the album lists ${listed.join(' ')}; kept were individual 3, ${third}, twice`);
  }
  const genesFile = path.join(workDir, 'album.genes');
  const pbm = path.join(workDir, 'album.pbm');
  spawnSync('sh', ['-c', `printf '%s\\n%s\\n' "$1" "$1" > "$2"`, 'sh', third.join(','), genesFile]);
  runNative(program, ['render', '--brood', '--genes-file', genesFile, '-o', pbm]);
  await page.waitForFunction(() => {
    const canvas = document.querySelector('#album-panel canvas');
    return canvas.getContext('2d').getImageData(0, 0, 640, 200).data.some((value, at) =>
      at % 4 === 0 && value !== 0);
  });
  const drawn = await page.evaluate(() => {
    const pixels = document.querySelector('#album-panel canvas').getContext('2d')
      .getImageData(0, 0, 640, 200).data;
    const packed = new Array(80 * 200).fill(0);
    for (let pixel = 0; pixel < 640 * 200; ++pixel) {
      if (pixels[4 * pixel] !== 0) {
        packed[pixel >> 3] |= 0x80 >> (pixel & 7);
      }
    }
    return packed;
  });
  const rendered = readFileSync(pbm);
  if (!Buffer.from(drawn).equals(rendered.subarray(rendered.length - 80 * 200))) {
    problems.push('the album\'s picture is not what render --brood draws of its genes');
  }
  page.on('dialog', (dialog) => dialog.accept());
  await page.mouse.click(...await placeOnScreen(page, 2, '#album-panel canvas'));
  await page.waitForURL((url) => url.searchParams.get('genes') === third.join(','));
  await page.waitForFunction(() => window.twiglings?.waiting && document
    .getElementById('screen-line').textContent.startsWith('Press RETURN to show'));
  await context.close();
  return [...problems, ...errors];
}

// The inflated rows and the header of a PNG file.
function pngRows(bytes) {
  const chunks = { IDAT: [] };
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') {
      chunks.IDAT.push(body);
    } else {
      chunks[type] = body;
    }
    at += 12 + length;
  }
  return { header: chunks.IHDR.toString('hex'), rows: inflateSync(Buffer.concat(chunks.IDAT)) };
}

// History, two generations in, opens at the latest row, gives the SVG and the PNG that `history`
// writes of the same session's record, and closes with Esc; a click on the first row's framed
// parent goes back to the first brood as it stood.
export async function checkHistory(browser, base, program, workDir) {
  const keys = `${kToFirstBrood}n\n3\nn\n2\n`;
  const record = path.join(workDir, 'history-session.keys');
  const [svg, png] = ['svg', 'png'].map((type) => path.join(workDir, `history-native.${type}`));
  runNative(program, ['--headless', '--clock', kClock, '--keys', keys, '--record', record]);
  runNative(program, ['history', record, '-o', svg]);
  runNative(program, ['history', record, '-o', png]);
  const { context, page, errors } = await openPage(browser, `${base}/index.html?clock=${kClock}`,
    { acceptDownloads: true, viewport: { width: 1000, height: 800 } });
  const problems = [];
  await typeOnKeyboard(page, kToFirstBrood);
  const firstBrood = await page.evaluate(() => window.twiglings.latestGrey().join());
  await typeOnKeyboard(page, keys.slice(kToFirstBrood.length));
  await page.click('#history');
  await page.waitForFunction(() => {
    const pages = document.querySelector('#history-panel .history-pages');
    return pages.querySelector('img')?.complete && pages.scrollTop > 0 &&
      pages.scrollTop + pages.clientHeight >= pages.scrollHeight - 1;
  }, null, { timeout: 30000 }).catch(() => problems.push('History did not open at the latest row'));
  for (const [button, native] of [['.download-svg', svg], ['.download-png', png]]) {
    const [download] = await Promise.all([page.waitForEvent('download'),
      page.click(`#history-panel ${button}`)]);
    const saved = path.join(workDir, `history-page-${download.suggestedFilename()}`);
    await download.saveAs(saved);
    const [mine, theirs] = [readFileSync(saved), readFileSync(native)];
    const same = button === '.download-svg' ? mine.equals(theirs)
      : JSON.stringify(pngRows(mine)) === JSON.stringify(pngRows(theirs));
    if (!same || download.suggestedFilename() !== path.basename(native).replace('history-native',
      'fossil-record')) {
      problems.push(`${download.suggestedFilename()} is not the file history writes`);
    }
  }
  await page.focus('#history-panel .history-pages');
  await page.keyboard.press('Escape');
  if (!await page.evaluate(() => document.getElementById('history-panel').hidden)) {
    problems.push('Esc left the History panel open');
  }
  await page.click('#history');
  await page.locator('#history-panel .framed-parent[data-generation="1"]').click();
  await page.waitForFunction((grey) => window.twiglings.waiting &&
    window.twiglings.latestGrey().join() === grey, firstBrood, { timeout: 30000 })
    .catch(() => problems.push('the first row\'s framed parent did not go back to the first brood'));
  await context.close();
  return [...problems, ...errors];
}
