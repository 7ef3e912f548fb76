#!/usr/bin/env node
// Plays the game's page (build-web/qelmo.html) in headless Chromium with qelmo's own command
// line, so the scripts that test the desktop program test the page unchanged:
//
//   node qelmo-in-browser.mjs --content PACK --data DIR --seed 1 --headless --drive SCRIPT
//
// The pack and the script are copied into the page's file system, the page plays the script
// and prints what the program would print, and the player's files the page kept in the
// browser are copied out into DIR, where the native qelmo-cli reads them. Screenshots (`shot`) land in --screenshots. The exit code is the driver's.
//
// The environment chooses the rest: QELMO_WEB_PAGE (the folder of qelmo.html, build-web/ by
// default), QELMO_WEB_DEVICE=phone (a 390x844 touch screen at 3 device pixels per CSS pixel,
// the script's clicks arriving as taps; otherwise a 1280x720 desktop window),
// QELMO_WEB_RELOAD=SCRIPT (after the script passed, the page is loaded again, as a player
// coming back would, and plays this second script on what the browser kept),
// QELMO_WEB_KEYBOARD=TEXT (on the phone: a first touch, then TEXT typed on the on-screen
// keyboard as soon as the page gives its hidden input the focus),
// QELMO_WEB_MEASURE=FILE (the page's figures as JSON),
// QELMO_CHROMIUM (the browser; chromium on PATH by default).
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const pageFolder = path.resolve(process.env.QELMO_WEB_PAGE || path.join(here, "../../build-web"));
const phone = process.env.QELMO_WEB_DEVICE === "phone";

function parseCommandLine(argv) {
  const options = { content: null, data: null, drive: null, screenshots: null, rest: [] };
  for (let i = 0; i < argv.length; ++i) {
    const key = argv[i].replace(/^--/, "");
    if (key === "headless") continue; // the page always draws
    if (key in options && key !== "rest") {
      options[key] = argv[++i];
    } else if (i + 1 < argv.length && !argv[i + 1].startsWith("--")) {
      options.rest.push([key, argv[++i]]);
    } else {
      options.rest.push([key, ""]);
    }
  }
  return options;
}

// Every file under `folder`, as [path relative to it, contents in base64].
function filesUnder(folder) {
  const found = [];
  const walk = (relative) => {
    for (const entry of fs.readdirSync(path.join(folder, relative), { withFileTypes: true })) {
      const name = path.join(relative, entry.name);
      if (entry.isDirectory()) walk(name);
      else found.push([name, fs.readFileSync(path.join(folder, name)).toString("base64")]);
    }
  };
  walk("");
  return found;
}

function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
  const server = http.createServer((request, response) => {
    const name = path.normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = path.join(folder, name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromiumPath() {
  if (process.env.QELMO_CHROMIUM) return process.env.QELMO_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// Runs in the page before the game starts: writes the given files into its file system.
function installFiles(files) {
  window.qelmoBeforeStart = (FS) => {
    const bytes = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    for (const [name, text] of files) {
      let folder = "";
      for (const part of name.split("/").slice(1, -1)) {
        folder += "/" + part;
        try { FS.mkdir(folder); } catch (e) { /* already there */ }
      }
      FS.writeFile(name, bytes(text));
    }
  };
  window.qelmoRun = new Promise((resolve) => {
    addEventListener("qelmo-drive-ended", (event) => resolve(event.detail));
  });
  addEventListener("qelmo-first-frame", () => (window.qelmoFirstFrameAt = performance.now()));
}

// Loads the page once; resolves with the driver's exit code (null without a script).
async function playOnce(context, address, files, output) {
  const page = await context.newPage();
  page.on("console", (message) => {
    const line = message.text() + "\n";
    (message.type() === "error" ? process.stderr : process.stdout).write(line);
    output.push(line);
  });
  // A script error in the page ends the run at once, as a crash ends the program.
  page.crashed = new Promise((resolve) => page.on("pageerror", (error) => {
    process.stderr.write(`qelmo-in-browser: page error: ${error}\n`);
    resolve(2);
  }));
  await page.addInitScript(installFiles, files);
  await page.goto(address);
  return page;
}

// A phone's player typing: the page opens its keyboard only for a player who has touched it,
// so a touch first (in the corner, where no control is), then `text` on the keyboard once the
// game's text input gives the page's hidden input the focus.
async function typeOnPageKeyboard(page, text) {
  await page.touchscreen.tap(1, 1);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "keyboard",
    null, { timeout: 0, polling: 50 });
  await page.keyboard.type(text);
}

// The driver's exit code for the page's current load.
function driveEnd(page) {
  return Promise.race([page.evaluate(() => window.qelmoRun), page.crashed]);
}

// Waits until the page's copy of the data into the browser is done. The page copies after
// every write, but a load started meanwhile ends the copy half way, as closing a tab would.
function copiesDone(page) {
  return page.evaluate(() => new Promise((resolve) => {
    Module.qelmoSynced = resolve;
    Module.qelmoSync();
  }));
}

// The player's data as the page keeps it, once its last copy into the browser is done.
async function takeDataOut(page, dataFolder) {
  await copiesDone(page);
  // Folders too: the game keeps its replays and saves in folders of the data directory.
  const files = await page.evaluate(async () => {
    const out = [];
    const walk = (relative) => {
      for (const name of FS.readdir("/data" + relative)) {
        if (name === "." || name === "..") continue;
        const inside = relative + "/" + name;
        if (FS.isDir(FS.stat("/data" + inside).mode)) {
          walk(inside);
          continue;
        }
        const bytes = FS.readFile("/data" + inside);
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        out.push([inside.slice(1), btoa(text)]);
      }
    };
    walk("");
    return out;
  });
  fs.mkdirSync(dataFolder, { recursive: true, mode: 0o700 });
  for (const [name, text] of files) {
    fs.mkdirSync(path.dirname(path.join(dataFolder, name)), { recursive: true, mode: 0o700 });
    fs.writeFileSync(path.join(dataFolder, name), Buffer.from(text, "base64"));
  }
}

async function takeShotsOut(page, folder) {
  const shots = await page.evaluate(() => {
    const out = [];
    for (const name of FS.readdir("/shots")) {
      if (!name.endsWith(".png")) continue;
      const bytes = FS.readFile("/shots/" + name);
      let text = "";
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      out.push([name, btoa(text)]);
    }
    return out;
  }).catch(() => []);
  fs.mkdirSync(folder, { recursive: true });
  for (const [name, text] of shots) fs.writeFileSync(path.join(folder, name), Buffer.from(text, "base64"));
}

async function main() {
  const options = parseCommandLine(process.argv.slice(2));
  const files = [];
  if (options.content) {
    for (const [name, text] of filesUnder(options.content)) files.push(["/pack/" + name, text]);
  }
  if (options.drive) files.push(["/script.drive", fs.readFileSync(options.drive).toString("base64")]);
  const reload = process.env.QELMO_WEB_RELOAD;
  if (reload) files.push(["/reload.drive", fs.readFileSync(reload).toString("base64")]);
  const query = new URLSearchParams();
  if (options.content) query.set("content", "/pack");
  if (options.drive) {
    query.set("drive", "/script.drive");
    query.set("screenshots", "/shots");
  }
  if (phone) query.set("touch", "");
  if (options.screenshots) fs.mkdirSync(options.screenshots, { recursive: true });
  for (const [key, value] of options.rest) query.append(key, value);

  const server = await serve(pageFolder);
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run"],
  });
  const context = await browser.newContext(phone
    ? { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }
    : { viewport: { width: 1280, height: 720 } });
  const address = `http://127.0.0.1:${server.address().port}/qelmo.html?${query}`;
  let code = 1;
  try {
    const output = [];
    const page = await playOnce(context, address, files, output);
    if (phone && process.env.QELMO_WEB_KEYBOARD) {
      // Ends by itself when the page closes first; the script's own check tells what arrived.
      typeOnPageKeyboard(page, process.env.QELMO_WEB_KEYBOARD).catch(() => {});
    }
    code = options.drive ? await driveEnd(page) : 0;
    // What the page measured: the first frame after the page's start, the heap, each frame.
    const figures = await page.evaluate(() => ({
      firstFrameMs: window.qelmoFirstFrameAt,
      heapBytes: HEAP8.length,
      frameMs: Module.qelmoFrameMs,
    }));
    const shots = options.screenshots || process.env.QELMO_WEB_SHOTS;
    if (shots) await takeShotsOut(page, shots);
    if (code === 0 && reload) {
      await copiesDone(page);
      await page.goto(address.replace("drive=%2Fscript.drive", "drive=%2Freload.drive"));
      code = await driveEnd(page);
      if (code !== 0) process.stderr.write("qelmo-in-browser: the script after the reload failed\n");
    }
    if (options.data) await takeDataOut(page, options.data);
    if (process.env.QELMO_WEB_MEASURE) fs.writeFileSync(process.env.QELMO_WEB_MEASURE, JSON.stringify(figures));
  } finally {
    await browser.close();
    server.close();
  }
  process.exitCode = code;
}

main().catch((error) => {
  process.stderr.write(`qelmo-in-browser: ${error.stack || error}\n`);
  process.exitCode = 2;
});
