'use strict';

// The worker of the page's pictures (pictures_main.cpp): each message asks for one picture and is
// answered with it, or with the problem, under the same id.

const ready = new Promise((resolve) => {
  self.Module = { onRuntimeInitialized: resolve };
});
self.importScripts('twiglings_pictures.js');

// Runs a call that takes a text and returns whether it left an answer; the answer's bytes, copied.
function answerOf(call, text, ...rest) {
  const size = Module.lengthBytesUTF8(text) + 1;
  const at = Module._malloc(size);
  Module.stringToUTF8(text, at, size);
  const answered = call(at, ...rest);
  Module._free(at);
  if (!answered) {
    throw new Error(Module.UTF8ToString(Module._twiglings_problem()));
  }
  const start = Module._twiglings_answer();
  return Module.HEAPU8.slice(start, start + Module._twiglings_answer_size());
}

const kinds = {
  album: ({ genes }) => ({ bits: answerOf(Module._twiglings_album_picture, genes) }),
  albumPlace: ({ x, y }) => ({ individual: Module._twiglings_album_place(x, y) || null }),
  recordSvg: ({ line }) => ({
    svg: new TextDecoder().decode(answerOf(Module._twiglings_fossil_record, line, 1)),
  }),
  recordPages: ({ line }) => {
    const bits = answerOf(Module._twiglings_fossil_record, line, 0);
    const pages = Array.from({ length: Module._twiglings_page_count() }, (_, page) => ({
      height: Module._twiglings_page_height(page),
      name: Module.UTF8ToString(Module._twiglings_page_name(page)),
    }));
    return {
      bits, width: Module._twiglings_record_width(), pages,
      parents: JSON.parse(Module.UTF8ToString(Module._twiglings_framed_parents())),
      across: Module._twiglings_pixel_across(), down: Module._twiglings_pixel_down(),
    };
  },
};

self.onmessage = async ({ data }) => {
  await ready;
  try {
    self.postMessage({ id: data.id, ...kinds[data.kind](data) });
  } catch (error) {
    self.postMessage({ id: data.id, problem: String(error.message ?? error) });
  }
};
