// The page's pictures, drawn by the program's own painter in their own worker
// (pictures_worker.js), started when the first is asked for.

let worker = null;
let asked = 0;
const waiting = new Map();

// Resolves with the worker's answer; rejects with its problem as an Error.
export function askForPicture(kind, request = {}) {
  if (worker === null) {
    worker = new Worker('pictures_worker.js');
    worker.onmessage = ({ data }) => {
      const { resolve, reject } = waiting.get(data.id);
      waiting.delete(data.id);
      if (!('problem' in data)) {
        resolve(data);
      } else {
        reject(new Error(data.problem));
      }
    };
  }
  const id = ++asked;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve, reject });
    worker.postMessage({ id, kind, ...request });
  });
}
