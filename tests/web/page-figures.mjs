// Prints the page's figures after the browser tests: its sizes as served with brotli, and
// from every load the test made its first frame, the C++ side of its frames and its heap.
//
//   node page-figures.mjs PAGE_FOLDER FIGURES_FOLDER
import fs from "node:fs";
import zlib from "node:zlib";

const [page, figures] = process.argv.slice(2);
const brotli = (name) =>
  zlib.brotliCompressSync(fs.readFileSync(`${page}/${name}`), {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 },
  }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const parts = ["qelmo.html", "qelmo.js", "qelmo.wasm", "qelmo.data"].map(brotli);
console.log(`page: wasm ${kb(parts[2])} brotli'd, ${kb(parts.reduce((a, b) => a + b))} transferred in all`);

// min / median / max
const spread = (values) => {
  const sorted = values.filter((v) => typeof v === "number").sort((a, b) => a - b);
  if (sorted.length === 0) return "none";
  const median = sorted[Math.floor(sorted.length / 2)];
  return [sorted[0], median, sorted[sorted.length - 1]].map((v) => v.toFixed(1)).join(" / ");
};
const runs = fs.readdirSync(figures).filter((name) => name.endsWith(".json"))
  .map((name) => ({ name: name.replace(/\.json$/, ""), ...JSON.parse(fs.readFileSync(`${figures}/${name}`)) }));
console.log(`first frame, ms after the page was asked for (min / median / max of ${runs.length} loads): ` +
  spread(runs.map((run) => run.firstFrameMs)));
for (const run of runs) {
  console.log(`${run.name}: the C++ side of a frame, ms (min / median / max of ${run.frameMs.length}): ` +
    `${spread(run.frameMs)}; heap ${kb(run.heapBytes)}`);
}
