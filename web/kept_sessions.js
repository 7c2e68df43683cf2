// The sessions the page keeps in the browser's storage (IndexedDB), each the text a recording of
// it writes, piece by piece as the program takes its keys, so that a reload, a crash or going
// offline loses nothing. Storage that the browser refuses (private mode, a full quota) is told
// once, and play goes on unkept.

const kDatabase = 'twiglings';
const kStore = 'sessions';

function requested(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function openDatabase() {
  const request = indexedDB.open(kDatabase, 1);
  request.onupgradeneeded = () => {
    request.result.createObjectStore(kStore, { keyPath: 'id', autoIncrement: true })
      .createIndex('started', 'started');
  };
  return requested(request);
}

export class KeptSessions {
  // refused(error) hears once that the browser refuses the storage.
  constructor(refused) {
    this.refused = refused;
    this.database = null;
    this.current = null;
    this.following = false;
    this.unwritten = new Set();
    // Each write waits for the one before, so that the pieces are stored in their order.
    this.writing = this.whenOpen();
  }

  async whenOpen() {
    try {
      this.database = await openDatabase();
    } catch (error) {
      this.refuse(error);
    }
  }

  // Whether what is played is being kept: the storage is open and has not refused.
  get keeping() {
    return Boolean(this.database);
  }

  refuse(error) {
    if (this.database !== false) {
      this.database = false;
      this.refused(error);
    }
  }

  // A new kept session that starts with `text` (a branch's shared past, or a first key).
  start(text, generations) {
    this.current = { started: Date.now(), text, generations };
    this.following = false;
    this.store(this.current);
  }

  // A session opened to continue it is played without being written: what is typed in it starts
  // a new kept session, as a branch, and leaves it as it was.
  follow(session) {
    this.current = session;
    this.following = true;
  }

  append(piece) {
    if (this.current !== null && !this.following) {
      this.current.text += piece;
      this.store(this.current);
    }
  }

  setGenerations(generations) {
    if (this.current !== null && !this.following && this.current.generations !== generations) {
      this.current.generations = generations;
      this.store(this.current);
    }
  }

  // The session being played and kept, if one is: { started, text, generations }.
  latestPlayed() {
    return this.current;
  }

  // Writes run one after another, each storing the sessions changed since the last one as they
  // stand by then: a session's first write gives it its id, which the later ones carry.
  store(session) {
    this.unwritten.add(session);
    this.writing = this.writing.then(() => this.writeUnwritten());
  }

  async writeUnwritten() {
    for (const session of this.unwritten) {
      this.unwritten.delete(session);
      if (!this.database) {
        return;
      }
      try {
        const transaction = this.database.transaction(kStore, 'readwrite');
        const done = new Promise((resolve, reject) => {
          transaction.oncomplete = resolve;
          transaction.onabort = () => reject(transaction.error);
        });
        session.id = await requested(transaction.objectStore(kStore).put({ ...session }));
        await done;
      } catch (error) {
        this.refuse(error);
      }
    }
  }

  // Resolves once every piece so far is stored (or refused).
  async settled() {
    let writing;
    do {
      writing = this.writing;
      await writing;
    } while (writing !== this.writing);
  }

  // The latest kept sessions, the latest first: [{ id, started, text, generations }].
  async latest(count) {
    await this.settled();
    if (!this.database) {
      return [];
    }
    try {
      const index = this.database.transaction(kStore).objectStore(kStore).index('started');
      const sessions = [];
      await new Promise((resolve, reject) => {
        const cursor = index.openCursor(null, 'prev');
        cursor.onerror = () => reject(cursor.error);
        cursor.onsuccess = () => {
          if (cursor.result && sessions.length < count) {
            sessions.push(cursor.result.value);
            cursor.result.continue();
          } else {
            resolve();
          }
        };
      });
      return sessions;
    } catch (error) {
      this.refuse(error);
      return [];
    }
  }
}
