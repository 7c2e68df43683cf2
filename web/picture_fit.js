// The size of the screen's picture in a room of device pixels, by the window's own rule
// (picture_fit.cpp): the largest 4 : 3 picture, or a whole-number scale where one fits as well, as
// 1280 × 1000 in a full HD page. The window is never smaller than the screen and the page can be:
// where the window's picture does not fit, or until its rule has loaded, the page takes the largest
// 4 : 3 picture.

let windowFit = null;

export const pictureFitLoaded = fetch('picture_fit.wasm')
  .then((response) => response.arrayBuffer())
  .then((bytes) => WebAssembly.instantiate(bytes))
  .then(({ instance }) => {
    instance.exports._initialize?.();
    windowFit = instance.exports.PictureFit;
  })
  .catch((error) => console.warn(`The screen is fitted at 4 : 3 only: ${error.message}`));

export function pictureSize(width, height) {
  if (windowFit !== null) {
    const packed = windowFit(width, height);
    const fitted = { width: Math.floor(packed / 65536), height: packed % 65536 };
    if (fitted.width <= width && fitted.height <= height) {
      return fitted;
    }
  }
  const fourByThree = Math.max(4, Math.min(width, Math.floor((height * 4) / 3)));
  return { width: fourByThree, height: Math.floor((fourByThree * 3) / 4) };
}
