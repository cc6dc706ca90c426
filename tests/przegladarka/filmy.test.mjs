// SPDX-License-Identifier: MIT
// A gallery of a photo and two videos a phone would leave, made with --filmy for every kind of
// page and opened in headless Chromium: an H.264 MP4 with sound (remuxed) and an HEVC MOV turned
// a quarter (transcoded). The index marks the videos, every photo page of a video holds a player
// that loads nothing before it is started, and started, it plays: its duration, its picture's
// size as shown and its time going on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { HtmlValidate } from 'html-validate';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Stored size and turn; the picture as shown, the turned one upright; the player, of the large
// image's size: in the default box of 520 × 390, turned for an upright picture, or on the modern
// pages the still's own size, the largest they make of it.
const FILMY = [
  { plik: 'b.mp4', kodek: 'h264', kontener: 'mp4', szer: 320, wys: 240, obrot: 0, dzwiek: '1', widac: [320, 240],
    odtwarzacz: [520, 390] },
  { plik: 'c.mov', kodek: 'hevc', kontener: 'mov', szer: 320, wys: 240, obrot: 90, dzwiek: '0', widac: [240, 320],
    odtwarzacz: [390, 520] },
];
const RODZAJE = {
  klasyczne: { opcje: [], duzy: (f) => `duzy_${f.plik}.jpg`, odtwarzacz: (f) => f.odtwarzacz },
  telefony: { opcje: ['--strony-responsywne'], duzy: (f) => `duzy_${f.plik}.jpg`, odtwarzacz: (f) => f.odtwarzacz },
  nowoczesne: { opcje: ['--strony-nowoczesne'], duzy: (f) => `duzy320_${f.plik}.jpg`, odtwarzacz: (f) => f.widac },
};
const KLATEK = 75; // 3 seconds at 25 a second

let katalog, przegladarka, strona;
const galerie = {};

function kadrel(zrodla, nazwa, dodatkowe) {
  return execFileSync(process.env.KADREL_CLI, ['--cel', join(katalog, 'cel'), '--filmy', '--ustaw', `NazwaGalerii=${nazwa}`,
    ...dodatkowe, zrodla], { encoding: 'utf8', env: { ...process.env, HOME: katalog } }).trim();
}

before(async () => {
  katalog = mkdtempSync(join(tmpdir(), 'kadrel-filmy-'));
  const zrodla = join(katalog, 'zdjecia');
  mkdirSync(zrodla);
  execFileSync('convert', ['-size', '400x300', 'plasma:fractal', join(zrodla, 'a.jpg')]);
  for (const f of FILMY)
    execFileSync(process.env.KADREL_KODER_FILMU, [join(zrodla, f.plik), f.kodek, f.kontener, `${f.szer}`, `${f.wys}`,
      `${KLATEK}`, '0', `${f.obrot}`, f.dzwiek, '0', '0', '8']);
  for (const [rodzaj, r] of Object.entries(RODZAJE)) galerie[rodzaj] = kadrel(zrodla, `Filmy ${rodzaj}`, r.opcje);
  przegladarka = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
      '--autoplay-policy=no-user-gesture-required'] });
  strona = await przegladarka.newPage();
});

after(async () => {
  await przegladarka?.close();
  rmSync(katalog, { recursive: true, force: true });
});

for (const [rodzaj, r] of Object.entries(RODZAJE)) {
  const url = (plik) => pathToFileURL(join(galerie[rodzaj], plik)).href;

  test(`${rodzaj}: the index marks the videos among the photos, every thumbnail loads`, async () => {
    await strona.goto(url('index.html'));
    const komorki = await strona.$$eval('a[href^="zdj"]', (a) => a.map((x) => ({
      znak: x.querySelector('.znak-filmu')?.textContent ?? null,
      alt: x.querySelector('img').alt,
      szer: x.querySelector('img').naturalWidth,
    })));
    assert.deepEqual(komorki.map((k) => k.znak), [null, '▶ 0:03', '▶ 0:03']);
    assert.deepEqual(komorki.map((k) => k.alt.startsWith('film: ')), [false, true, true]);
    for (const k of komorki) assert.ok(k.szer > 0, `${k.alt} did not load`);
  });

  test(`${rodzaj}: a video's photo page plays it at its size as shown`, async () => {
    for (const [i, f] of FILMY.entries()) {
      await strona.goto(url(`zdj${i + 2}.htm`));
      await strona.waitForLoadState('load');
      const przed = await strona.$eval('video', (v) => ({
        plakat: v.poster.split('/').pop(), szer: v.width, wys: v.height, stan: v.readyState, preload: v.preload,
        zrodlo: v.querySelector('source').src.split('/').pop(),
      }));
      assert.equal(przed.preload, 'none');
      assert.equal(przed.stan, 0, `${f.plik}: nothing is loaded before the user starts it`);
      assert.equal(przed.zrodlo, `film_${f.plik}.mp4`);
      assert.equal(przed.plakat, r.duzy(f));
      assert.deepEqual([przed.szer, przed.wys], r.odtwarzacz(f), `${f.plik}: the player has the large image's size`);
      assert.ok((await strona.textContent('body')).includes('Długość filmu: 0:03'));
      const gra = await strona.$eval('video', async (v) => {
        v.muted = true;
        await v.play();
        const start = v.currentTime;
        await new Promise((gotowe) => setTimeout(gotowe, 1200));
        return { start, teraz: v.currentTime, dlugosc: v.duration, szer: v.videoWidth, wys: v.videoHeight,
          blad: v.error?.message ?? null };
      });
      assert.equal(gra.blad, null);
      assert.ok(Math.abs(gra.dlugosc - KLATEK / 25) < 0.1, `${f.plik}: duration ${gra.dlugosc}`);
      assert.deepEqual([gra.szer, gra.wys], f.widac, `${f.plik}: the picture upright`);
      assert.ok(gra.teraz > gra.start + 0.5, `${f.plik}: time went from ${gra.start} to ${gra.teraz}`);
    }
  });

  test(`${rodzaj}: the slideshow shows a video's still frame and moves on`, async () => {
    await strona.goto(url('ani2.htm'));
    const obraz = await strona.$eval('img', (o) => ({ src: o.src.split('/').pop(), szer: o.naturalWidth }));
    assert.equal(obraz.src, r.duzy(FILMY[0]));
    assert.ok(obraz.szer > 0);
    assert.equal(await strona.$('video'), null);
    await strona.waitForURL((u) => u.href.endsWith('ani3.htm'), { timeout: 10000 });
  });
}

// The modern pages hold to today's HTML and leave no serious accessibility fault with a player in them.
test('nowoczesne: the index and the videos\' pages pass the HTML validator and axe-core', async () => {
  const walidator = new HtmlValidate({ extends: ['html-validate:standard'] });
  for (const plik of ['index.html', 'zdj2.htm', 'zdj3.htm']) {
    const raport = await walidator.validateString(readFileSync(join(galerie.nowoczesne, plik), 'utf8'), plik);
    const bledy = raport.results.flatMap((w) => w.messages.filter((m) => m.severity === 2)
      .map((m) => `${m.line}:${m.column} ${m.ruleId} ${m.message}`));
    assert.deepEqual(bledy, [], plik);
    await strona.goto(pathToFileURL(join(galerie.nowoczesne, plik)).href);
    await strona.addScriptTag({ content: AXE });
    const wady = await strona.evaluate(async () => (await window.axe.run(document)).violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(wady, [], `${plik}: axe-core`);
  }
});
