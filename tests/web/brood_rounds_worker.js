'use strict';

// The heaviest brood's timing function (bench/brood_rounds) compiled to WebAssembly as the page's
// program is, run in a worker of the page as the program is.
importScripts('brood_rounds.js');
const timing = BroodRounds();

onmessage = async ({ data: { mutants, broods } }) => {
  const module = await timing;
  postMessage({
    seconds: module._HeaviestBroodSeconds(mutants ? 1 : 0, broods),
    picture: module._HeaviestBroodPicture(mutants ? 1 : 0) >>> 0,
  });
};
