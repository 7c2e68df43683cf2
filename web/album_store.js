// The page's album in the browser's storage: a database of its own, each entry a kept biomorph's
// nine genes, when it was kept and in which generation, only ever added to.

const kDatabase = 'twiglings-album';
const kEntries = 'entries';

function opened() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, 1);
    request.onupgradeneeded = () => {
      request.result.createObjectStore(kEntries, { autoIncrement: true });
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function inStore(mode, use) {
  const database = await opened();
  try {
    return await new Promise((resolve, reject) => {
      const transaction = database.transaction(kEntries, mode);
      const request = use(transaction.objectStore(kEntries));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  } finally {
    database.close();
  }
}

// { genes: nine numbers, kept: a Date, generation: from 1, 0 before the first brood }
export function addToAlbum(entry) {
  return inStore('readwrite', (store) => store.add(entry));
}

// Every entry, oldest first.
export function albumEntries() {
  return inStore('readonly', (store) => store.getAll());
}
