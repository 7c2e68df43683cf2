// The program in its worker (core_worker.js), and everything the page sends it: keys and taps go
// into an input ring in shared memory, and the attention flag in the program's own memory is
// raised for a break key and, while the program is busy, once a frame so that long drawing is
// seen as it grows. While the program waits for a key nothing runs here.

const kRingHeader = 2;  // units written by the page, units taken by the program
const kRingUnits = 4096;

export class Program {
  // handlers: screen, kept, waiting, bell, print, problem, ended, parent, brood, place, each given
  // its message.
  constructor(settings, handlers) {
    this.handlers = handlers;
    this.ring = new Int32Array(new SharedArrayBuffer(4 * (kRingHeader + kRingUnits)));
    this.written = 0;
    this.attention = null;
    // The keys that act between the program's statements, as the program names them.
    this.breakKeys = new Set();
    this.busy = true;
    this.framing = false;
    // Keys typed before the first screen is painted wait here until the user has seen it; null
    // once they have been typed.
    this.early = [];
    this.screensShown = 0;
    // A prompt comes both through shared memory and as messages, and whichever is first counts;
    // so do screens, numbered by the worker.
    this.prompt = new self.PromptSlot();  // prompt_slot.js, a classic script the page loads
    this.latestScreen = 0;
    this.latestWait = 0;
    this.ended = false;
    this.worker = new Worker('core_worker.js');
    this.worker.onmessage = ({ data }) => this.receive(data);
    this.worker.onerror = (error) => handlers.problem({ text: `The program failed: ${error.message}` });
    this.worker.postMessage({ ring: this.ring.buffer, prompt: this.prompt.buffer, settings });
  }

  // The program stops where it is, to make room for another.
  end() {
    this.worker.terminate();
    this.ended = true;  // a prompt it wrote in shared memory just before is not shown
  }

  // Keys in the key notation. False when the program has not taken enough of the earlier ones.
  type(notation) {
    if (this.early !== null) {
      this.early.push(notation);
      return true;
    }
    const units = Array.from({ length: notation.length }, (_, index) => notation.charCodeAt(index));
    if (!this.send([units.length, ...units])) {
      return false;
    }
    if (this.breakKeys.has(notation)) {
      this.raiseAttention();
    }
    return true;
  }

  // A tap (or, long, a long press) on the screen pixel (x, y); the program decides what it means.
  tap(x, y, long = false) {
    return this.early === null && this.send([long ? -2 : -1, x, y]);
  }

  // Asks whose place holds the screen pixel (x, y), typing nothing; the answer is a place message.
  look(x, y) {
    return this.early === null && this.send([-3, x, y]);
  }

  // To the brood of that generation (from 1), as Back and Forward go.
  goTo(generation) {
    return this.early === null && this.send([-4, generation, 0]);
  }

  send(units) {
    const room = kRingUnits - (this.written - Atomics.load(this.ring, 1));
    if (units.length > room) {
      return false;
    }
    for (const unit of units) {
      this.ring[kRingHeader + (this.written % kRingUnits)] = unit;
      ++this.written;
    }
    Atomics.store(this.ring, 0, this.written);
    Atomics.notify(this.ring, 0);
    this.becomeBusy();
    return true;
  }

  raiseAttention() {
    if (this.attention) {
      Atomics.store(this.attention.flags, this.attention.address, 1);
    }
  }

  becomeBusy() {
    this.busy = true;
    if (!this.framing) {
      this.framing = true;
      requestAnimationFrame(() => this.frame());
    }
  }

  frame() {
    if (!this.busy) {
      this.framing = false;
      return;
    }
    this.raiseAttention();
    requestAnimationFrame(() => this.frame());
  }

  receive(message) {
    switch (message.type) {
      case 'attention':
        this.attention = { flags: new Uint8Array(message.memory), address: message.address };
        this.breakKeys = new Set(message.breakKeys);
        // Only now, so that a break key typed at the first prompt raises the flag.
        this.prompt.watch(({ screen, waiting }) => {
          if (!this.ended) {
            this.show(screen);
            this.noteWaiting(waiting);
          }
        });
        break;
      case 'waiting':
        this.noteWaiting(message);
        break;
      case 'screen':
        this.show(message);
        break;
      default:
        this.handlers[message.type](message);
    }
  }

  // A screen older than one shown is only kept, if it is to be.
  show(screen) {
    if (screen.seq <= this.latestScreen) {
      if (screen.kept) {
        this.handlers.kept(screen);
      }
      return;
    }
    this.latestScreen = screen.seq;
    this.handlers.screen(screen);
    if (++this.screensShown === 1) {
      requestAnimationFrame(() => this.typeEarlyKeys());
    }
  }

  // A wait noticed before the latest keys arrived says nothing about them.
  noteWaiting(waiting) {
    if (waiting.wait <= this.latestWait) {
      return;
    }
    this.latestWait = waiting.wait;
    if (waiting.taken === this.written) {
      this.busy = false;
      this.handlers.waiting(waiting);
    }
  }

  typeEarlyKeys() {
    const early = this.early;
    this.early = null;
    for (const notation of early) {
      this.type(notation);
    }
  }
}
