// The heaviest brood timed in the page against native. The same code (bench/brood_rounds) draws
// it in both: compiled to WebAssembly as the page's program is and run in a worker of the page, and
// natively. The two take turns, each first in every other round, so that the shared machine's
// drift falls on both alike; the figures are the medians of the rounds, with the spread of the
// rounds' ratios.

import { spawnSync } from 'node:child_process';

import { openPage } from './page_driver.mjs';

const kKinds = [
  { name: 'sixteen alike, as the benchmarks draw it', mutants: false, argument: 'alike' },
  { name: 'sixteen mutants, as the program breeds it', mutants: true, argument: 'mutants' },
];
const kRounds = 21;
const kWarmUpRounds = 2;  // the browser compiles the hot functions again once they have run
const kBroodsInARound = 200;
const kMostTimesNative = 3;

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

function timeNatively(roundsProgram, kind) {
  const result = spawnSync(roundsProgram, [kind.argument, String(kBroodsInARound)]);
  const [seconds, picture] = result.stdout.toString().trim().split(' ');
  if (result.status !== 0 || !(Number(seconds) > 0)) {
    throw new Error(`${roundsProgram} ended with ${result.status}: ${result.stderr.toString()}`);
  }
  return { seconds: Number(seconds), picture: parseInt(picture, 16) };
}

// Prints each kind's figures and returns what went wrong: the two sides must draw the same picture,
// while missing the target is printed, not failed, as speed is a benchmark's figure. Without a
// native build the page's figures stand alone.
export async function timeHeaviestBrood(browser, base, roundsProgram) {
  const { context, page, errors } = await openPage(browser, `${base}/index.html`);
  await page.evaluate(() => {
    const worker = new Worker('timing/brood_rounds_worker.js');
    window.timeBroods = (mutants, broods) => new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => resolve(data);
      worker.onerror = (event) => reject(new Error(`the timing worker failed: ${event.message}`));
      worker.postMessage({ mutants, broods });
    });
  });
  const inPage = (kind) => page.evaluate(
    ({ mutants, broods }) => window.timeBroods(mutants, broods),
    { mutants: kind.mutants, broods: kBroodsInARound });
  const onNative = (kind) => (roundsProgram ? timeNatively(roundsProgram, kind)
    : { seconds: NaN, picture: NaN });
  const rounds = kKinds.map(() => []);
  for (let round = -kWarmUpRounds; round < kRounds; ++round) {
    for (const [index, kind] of kKinds.entries()) {
      const timed = {};
      if (round % 2 === 0) {
        timed.page = await inPage(kind);
        timed.native = onNative(kind);
      } else {
        timed.native = onNative(kind);
        timed.page = await inPage(kind);
      }
      if (round >= 0) {
        rounds[index].push(timed);
      }
    }
  }
  await context.close();
  const problems = [...errors];
  for (const [index, kind] of kKinds.entries()) {
    const { page: { picture }, native } = rounds[index][0];
    if (roundsProgram && picture !== native.picture) {
      problems.push(`the page and native drew different broods, ${kind.name}`);
    }
    const pageMs = percentile(rounds[index].map((timed) => timed.page.seconds), 0.5) * 1000;
    if (!roundsProgram) {
      console.log(`  heaviest brood, ${kind.name}: page ${pageMs.toFixed(3)} ms (no native build)`);
      continue;
    }
    const nativeMs = percentile(rounds[index].map((timed) => timed.native.seconds), 0.5) * 1000;
    const ratios = rounds[index].map((timed) => timed.page.seconds / timed.native.seconds);
    const ratio = percentile(ratios, 0.5);
    console.log(`  heaviest brood, ${kind.name}: page ${pageMs.toFixed(3)} ms, native ` +
      `${nativeMs.toFixed(3)} ms; page ÷ native ${ratio.toFixed(2)} (10–90 %: ` +
      `${percentile(ratios, 0.1).toFixed(2)}–${percentile(ratios, 0.9).toFixed(2)}, ${kRounds} ` +
      `rounds of ${kBroodsInARound}); target ${kMostTimesNative}: ` +
      `${ratio <= kMostTimesNative ? 'met' : 'NOT MET'}`);
  }
  return problems;
}
